#include "Classes/ui/item/RandomBagLayers.h"

#include "Classes/model/Item.h"
#include "Classes/ui/kit/Icons.h"

bool RandomBagItemsLayer::init() {
    const auto box = ItemFactory::instance()->sample<FixedBag>(_box_id);
    if (!box) throw engine::BuildError(concat("item ", _box_id, " is no fixed box"));

    Widget& root = add_layout("scene/main_ui/box.ExportJson");
    on_tap(root.get<Button>("Button_close"), &RandomBagItemsLayer::close, Feedback::none);
    int number = 0;
    for (const auto& [item, count] : box->item_contained())
        if (item) _fill_cell(++number, *item, count);
    return true;
}

void RandomBagItemsLayer::_fill_cell(int number, const MetaItem& item, int count) {
    Image& slot = root().get<Image>(concat("img", number));
    show_icon(slot, item);
    show_name(root().get<Text>(concat("LabelBMFont_item", number)), item.name, item.quality);
    show_name(slot.get<Text>("Label_item_number"), concat(count), item.quality);

    Button& button = root().get<Button>(concat("Button", number));
    button.set_tag(item.id);
    on_tap(
        button, [this, &item] { open_item_popup(*this, ItemOccasion::box_preview, item.id); },
        Feedback::none);
}

void RandomBagTreasureLayer::_init() {
    // The layout also serves the shop's offer of a box.
    Widget& root = _add_layout("treasure_box", {"Button_close_0"}, Feedback::none);
    root.get("Panel_offer").set_visible(false);
    root.get("Panel_opened").set_visible(true);
}

void RandomBagTreasureLayer::_fill(const MetaItem& item, int) {
    _show_item(item, "img_item", "LabelBMFont_item");
    root().get<DigitLabel>("LabelAtlas_item_quality").set_text(concat(item.quality));
}
