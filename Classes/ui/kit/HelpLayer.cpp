#include "Classes/ui/kit/HelpLayer.h"

#include "Classes/data/HelpData.h"

namespace {

// The text stands on the row's lower edge, so the title and the row's top rise as it grows.
void fill_section(Widget& row, const HelpData::Section& section) {
    Text& content = row.get<Text>("Label_section_content");
    const float height_before = content.size().height;
    const float growth = content.set_text(section.content).size().height - height_before;

    Text& title = show_text(row, "Label_section_title", section.title);
    title.set_y(title.position().y + growth);
    row.set_size({row.size().width, row.size().height + growth});
}

}  // namespace

bool HelpLayer::init() {
    Widget& root = add_layout("scene/main_ui/help.ExportJson");
    on_tap(root.get<Button>("Button_close"), &HelpLayer::close, Feedback::sound);

    _chapters = &root.get<ListView>("ListView_chapter");
    _sections = &root.get<ListView>("ListView_section");
    _chapter_row = RowTemplate(*_chapters);
    _section_row = RowTemplate(*_sections);
    draw_ui();
    draw_section_content(0);
    return true;
}

void HelpLayer::draw_ui() {
    _chapters->remove_children();
    for (int index = 0; const HelpData::Chapter& chapter : HelpData::instance()->chapters) {
        Widget& row = _chapter_row.append_to(*_chapters);
        show_text(row, "Label_title", chapter.title);
        Image& title = row.get<Image>("img_title");
        title.set_tag(index++);
        on_tap(title, &HelpLayer::chapter_btn_click, Feedback::sound);
    }
}

void HelpLayer::draw_section_content(int chapter) {
    _sections->remove_children();
    const std::vector<HelpData::Chapter>& chapters = HelpData::instance()->chapters;
    if (chapter >= std::ssize(chapters)) return;

    for (int index = 0; index < _chapters->item_count(); ++index)
        _chapters->item(index)->get<Image>("img_chosen").set_visible(index == chapter);
    for (const HelpData::Section& section : chapters[chapter].sections)
        _section_row.append_to(*_sections, [&](Widget& row) { fill_section(row, section); });
    _sections->jump_to_start();
}
