/*
 * Fills a book of heroes or of equipment and shows it as a table. BookLayer::init asks the derived
 * class once for its sorted entries, and from then on the table reads that list, cut into rows of
 * five. A tap goes the other way, from the cell to the slot under the finger, whose tag is the id
 * that open_card receives. The last class is the card that the equipment book opens.
 */
#include "Classes/ui/hero/CollectionBooks.h"

#include <algorithm>
#include <span>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hero/RecruitCards.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr int slots_per_row = 5;
constexpr const char* row_name = "slots";
constexpr Size table_size{960, 545};
constexpr Color not_owned{112, 112, 112};
// The leaders come after these.
constexpr int first_listed_hero = 1000;
constexpr int last_listed_hero = 1899;

// Highest first; entries that rank equal keep the order of their ids.
void put_in_book_order(std::vector<BookLayer::Entry>& entries) {
    std::ranges::stable_sort(entries, std::greater{}, &BookLayer::Entry::rank);
}

// What a row of either book holds: five slots side by side, each tagged with its entry's id.
class ChessBookTableViewCell : public Node {
public:
    // Puts the first slot's centre at the middle of its own size and each next one a width
    // further: a slot 180 wide gives 90, 270, 450 and so on.
    explicit ChessBookTableViewCell(const Widget& slot_template) {
        const Size size = slot_template.size();
        for (int i = 0; i < slots_per_row; ++i)
            add_child(slot_template.clone()).set_position(size.center() + Vec2{size.width, 0} * i);
    }

    // Shows the first five entries, and hides the slots that are left over.
    void show(std::span<const BookLayer::Entry> entries) {
        // i moves on only past a visible slot, so once the entries run out the rest stay hidden.
        // With 7 entries in the book the second row gets 2 and shows slots 0 and 1.
        for (std::size_t i = 0; const auto& slot : children()) {
            slot->set_visible(i < entries.size());
            if (slot->is_visible()) _draw_slot(*slot, entries[i++]);
        }
    }

    std::optional<int> id_at(Vec2 point) const {
        // A hidden slot in a reused row still has the tag of an earlier entry, so it must not
        // count as hit.
        for (const auto& slot : children())
            if (slot->is_visible() && slot->hit_test(point)) return slot->tag();
        return std::nullopt;
    }

private:
    static void _draw_slot(Node& slot, const BookLayer::Entry& entry) {
        slot.set_tag(entry.id);
        slot.get<Image>("img_quality").set_picture(quality_picture(entry.quality));
        Image& icon = slot.get<Image>("img_icon");
        // White has to be set too, as a reused slot may still be grey.
        icon.set_picture(icon_picture(entry.icon)).set_color(entry.owned ? colors::white : not_owned);
        show_text(slot, "Label_name", entry.name);
    }
};

}  // namespace

bool BookLayer::init() {
    Widget& root = add_layout("scene/main_ui/chess_book.ExportJson");
    bind_menu(_tab, Feedback::sound);
    _slot_template = &root.get<Widget>("chess1");

    // Called here and not in the constructor, where a virtual call would not reach the derived
    // class. The table below needs the entries as soon as it loads.
    _entries = init_resource();

    // The count rounds up, so a part row gets a cell: 11 entries give (11 + 4) / 5 = 3 rows, and
    // none give 0.
    const TableView::Source rows{
        .cell_size = root.get("Panel_chess").size(),
        .count = [this] { return (static_cast<int>(_entries.size()) + slots_per_row - 1) / slots_per_row; },
        .fill = [this](TableCell& cell) { _fill_row(cell); },
        .touched =
            [this](const TableCell& cell, TouchPhase phase, Vec2 point) {
                if (phase == TouchPhase::ended) _row_tapped(cell, point);
            },
    };
    TableView& table = root.add<TableView>(table_size, Direction::vertical, rows);
    table.set_z(2);
    table.reload();
    return true;
}

void BookLayer::_fill_row(TableCell& cell) const {
    engine::log::debug("idx:", cell.index());
    if (cell.children().empty()) cell.add<ChessBookTableViewCell>(*_slot_template).set_name(row_name);
    // The span runs to the end of the book, and show() takes what fits. Its start stays in range
    // because the index is below the count: with 11 entries row 2 starts at 10.
    cell.get<ChessBookTableViewCell>(row_name).show(
        std::span(_entries).subspan(cell.index() * slots_per_row));
}

void BookLayer::_row_tapped(const TableCell& cell, Vec2 point) {
    engine::log::debug("cell touched at index: ", cell.index(), " x:", point.x, " y:", point.y);
    const std::optional<int> id = cell.get<ChessBookTableViewCell>(row_name).id_at(point);
    if (!id) return;
    play_click();
    open_card(*id);
}

std::vector<BookLayer::Entry> ChessBookLayer::init_resource() const {
    std::vector<Entry> entries;
    for (const auto& [id, row] : MetaData::instance()->_all_chess) {
        if (id < first_listed_hero || id > last_listed_hero) continue;
        // The frame shows the quality a hero begins with, while the order goes by the limit he can
        // reach: one from 2 to 6 stands before one from 3 to 5.
        entries.push_back({.id = id,
                           .name = row->name,
                           .icon = row->faceId,
                           .quality = row->qualityBegin,
                           .rank = row->qualityLimit,
                           .owned = Player::instance()->get_chess(id) != nullptr});
    }
    put_in_book_order(entries);
    return entries;
}

void ChessBookLayer::open_card(int chess_id) {
    engine::log::debug("chess id:", chess_id);
    open<RecruitChessInfoUI>(chess_id, true);
}

std::vector<BookLayer::Entry> EquipBookLayer::init_resource() const {
    std::vector<Entry> entries;
    for (const auto& [id, row] : MetaData::instance()->_all_item) {
        if (row->type != item_type::equipment || row->quality <= quality::green) continue;
        engine::log::debug("id:", id, " quality:", row->quality);
        // Owned means that at least one is in the bag.
        entries.push_back({.id = id,
                           .name = row->name,
                           .icon = row->icon,
                           .quality = row->quality,
                           .rank = row->quality,
                           .owned = Player::instance()->bag->count(id) > 0});
    }
    engine::log::debug("--------------------------------");
    put_in_book_order(entries);
    for (const Entry& entry : entries) engine::log::debug("id:", entry.id, " quality:", entry.quality);
    return entries;
}

void EquipBookLayer::open_card(int item_id) {
    open<EquipInfoLayer>(item_id);
}

bool EquipInfoLayer::init() {
    const auto piece = ItemFactory::instance()->sample<Equipment>(_item_id);
    // An id of another kind of item stops the build here, before the null piece is used below.
    if (!piece) throw engine::BuildError(concat("item ", _item_id, " is no equipment"));

    Widget& root = add_layout("scene/main_ui/equip_book.ExportJson");
    on_tap(root.get<Button>("button_ok"), &EquipInfoLayer::close, Feedback::sound);

    const Node& info = root.get("Panel_info");
    const MetaItem& row = *piece->meta;
    show_icon(info.get<Image>("ImageView_equip"), row);
    show_text(info, "LabelBMFont_equip_name", row.name);
    info.get<Image>("img_attr").set_picture(CommFunction::get_img_name(piece->attr_index()));
    show_text(info, "Label_equip_attr", piece->attr_value());
    show_text(info, "Label_equip_des", row.des);
    info.get<DigitLabel>("LabelAtlas_equip_quality").set_text(concat(row.quality));
    return true;
}
