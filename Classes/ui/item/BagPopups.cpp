/*
 * Shows one kind of bag item with its count, sells a stack of it, and runs the synthesis of gems.
 * The information popups listen for changes of the bag and close once the count is zero. A gem's
 * popup can hand over to GemBagLayer, which first plays the meeting of the images, then sends the
 * request, and stays locked until the answer or the end of the pending request returns it to idle.
 * The player's bag is the shared state, and the synthesis popup reads its count anew at every
 * draw.
 */
#include "Classes/ui/item/BagPopups.h"

#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

constexpr std::string_view synthesis_sound = "ZBHC";
constexpr float meeting_seconds = 0.5f;
constexpr float fusing_seconds = 0.5f;

int held(int meta_id) {
    return Player::instance()->bag->count(meta_id);
}

}  // namespace

// Slots come in ascending order. An item in slots 2, 5 and 9 gives {2, 5, 9}, so Stack::first
// sells from slot 2 and Stack::last from slot 9. The bound keeps the index below the capacity even
// if the bag reports a larger size, and an empty slot is skipped before its meta is read.
std::vector<int> stacks_of(int meta_id) {
    const PlayerBag& bag = *Player::instance()->bag;
    std::vector<int> slots;
    for (int slot = 0; slot < std::min(bag.size, PlayerBag::capacity); ++slot)
        if (bag.slots[slot] && bag.slots[slot]->meta->id == meta_id) slots.push_back(slot);
    return slots;
}

// ---- Information and selling

BagItemInfo::BagItemInfo(int meta_id) : ItemPopup(meta_id, held(meta_id)), _meta_id(meta_id) {}

bool BagItemInfo::init() {
    // Checked before the listener is set and the layout built, so a refused popup leaves nothing
    // behind.
    if (held(_meta_id) == 0) {
        engine::log::debug("summary has no this item!");
        return false;
    }
    listen(GameSession::bag_content_change_sig, [this] {
        if (held(_meta_id) == 0) close();
    });
    return ItemPopup::init();
}

void BagItemInfo::_sell(Stack which) {
    // The slots are read at the tap, since the bag may have changed while the popup was open. With
    // no stack left nothing is sent, but the popup still closes.
    const std::vector<int> slots = stacks_of(_meta_id);
    if (!slots.empty()) {
        client_game::EquipIdx request;
        request.set_bagidx(which == Stack::first ? slots.front() : slots.back());
        send(GameCommand::sell, request);
    }
    close();
}

void BagGemInfo::_init() {
    Widget& root = _add_layout("gems_info", {"Button_close"}, Feedback::sound);
    on_tap(root.get<Button>("Button_sell"), &BagGemInfo::sell_btn_click, Feedback::press);
    on_tap(root.get<Button>("Button_synthesis"), &BagGemInfo::compose_gem, Feedback::press);
}

void BagGemInfo::_fill(const MetaItem& gem, int count) {
    engine::log::debug(gem.des);
    _show_gem(gem, count);
    set_available(root().get<Button>("Button_synthesis"), GemBagLayer::can_compose(gem.id, count));
}

void BagGemInfo::compose_gem() {
    play_sound(synthesis_sound);
    // The synthesis popup hangs on this popup's parent, so it outlives the close() that follows.
    // Closing comes last because the parent and the id are still needed here.
    GemBagLayer::open_in(*parent(), _meta_id);
    close();
}

void OneBagLayer::_init() {
    Widget& root = _add_layout("goods_info", {"Button_close"}, Feedback::sound);
    Button& sell = root.get<Button>("Button_sell");
    sell.set_visible(true);
    on_tap(sell, &OneBagLayer::sell_btn, Feedback::sound);
}

void OneBagLayer::_fill(const MetaItem& item, int count) {
    engine::log::debug(item.des);
    _show_goods_info(item, count);
}

// ---- Synthesis

bool GemBagLayer::can_compose(int gem_id, int count) {
    // A target id of 0 means that there is no next grade. Two gems are too few, and five gems of
    // the highest grade fail as well.
    return count >= gems_needed && Gem::compose_target_id(gem_id) != 0;
}

void GemBagLayer::open_in(Node& bag_screen, int gem_id) {
    engine::log::debug("compose");
    open_screen<GemBagLayer>(bag_screen, placement, gem_id);
}

bool GemBagLayer::init() {
    const MetaItem* const gem = MetaData::instance()->get_item(_gem_id);
    _target = MetaData::instance()->get_item(Gem::compose_target_id(_gem_id));
    // Both rows are dereferenced from here on, _target even when the answer comes, so the popup is
    // not built without them.
    if (!gem || !_target) throw engine::BuildError(concat("nothing to compose from the gem ", _gem_id));

    Widget& root = add_layout("scene/main_ui/gem_synthesis.ExportJson");
    _compose = &root.get<Button>("Button");
    _close = &root.get<Button>("Button_close");
    _failure = &root.get("img_sucess");
    on_tap(*_compose, &GemBagLayer::conpose_btn_click, Feedback::press);
    on_tap(*_close, &GemBagLayer::close, Feedback::sound);
    on_tap(
        _failure->get<Button>("Button_continue"), [this] { _failure->set_visible(false); }, Feedback::press);

    for (int index = 0; index < gems_needed; ++index) {
        _gems[index] = &root.get<Image>(concat("img", index + 1));
        // Remembered because the animation moves the outer two images, and _return_to_idle() has
        // to put them back.
        _places[index] = _gems[index]->position();
        show_icon(*_gems[index], *gem);
    }
    show_icon(root.get<Image>("img_gem"), *gem);
    show_name(root.get<Text>("name_now"), gem->name, gem->quality);
    show_name(root.get<Text>("name_next"), _target->name, _target->quality);
    // The row holds the chance per mille, so 650 is shown as 65%.
    show_text(root, "LabelBMFont_rrate", gem->vs[gem_vs::success_per_mille] / 10, "%");
    listen(GameSession::bag_content_change_sig, [this] {
        // The bag may change before the answer arrives. Drawing then would hide gems in the middle
        // of the animation, so it waits for _return_to_idle().
        if (!_composing) draw_ui();
    });
    draw_ui();
    return true;
}

void GemBagLayer::draw_ui() {
    const int count = held(_gem_id);
    show_text(root(), "Label_gem_left", count);
    for (int index = 0; index < gems_needed; ++index) _gems[index]->set_visible(index < count);
    set_available(*_compose, count >= gems_needed);
}

void GemBagLayer::conpose_btn_click() {
    play_sound(synthesis_sound);
    engine::log::debug("conpose");
    // The flag and both locks are set before anything moves, so a second tap cannot start another
    // run.
    _composing = true;
    _compose->set_touchable(false);
    _close->set_touchable(false);

    const auto [left, middle, right] = _gems;
    left->run(act::move_to(meeting_seconds, middle->position()));
    // The whole timing hangs on the right gem: half a second to meet the middle one, the flash,
    // another half second, then the request.
    right->run(act::sequence(
        act::move_to(meeting_seconds, middle->position()),
        [at = middle] { flash_armature(*at->parent(), "BSHC", at->position()); }, act::delay(fusing_seconds),
        [this] { _send_request(); }));
}

void GemBagLayer::_send_request() {
    // Begun before sending, so that the answer finds a request pending. The callback unlocks the
    // popup without showing any outcome.
    _synthesis.begin([this] { _return_to_idle(); });
    client_game::ComposeGem request;
    request.set_gemmetaid(_gem_id);
    send(GameCommand::compose_gem, request);
}

void GemBagLayer::_return_to_idle() {
    _composing = false;
    _close->set_touchable(true);
    for (int index = 0; index < gems_needed; ++index) _gems[index]->set_position(_places[index]);
    draw_ui();
}

void GemBagLayer::conpose_gem_ack(bool ok, int lose) {
    // An answer that no pending request claims is dropped, so it can neither open a result nor
    // disturb a new run.
    if (!_synthesis.end()) return;
    _return_to_idle();
    if (!ok) return show_fail_info(lose);

    open<LootGemLayer>(_target->id, held(_target->id));
    // Strictly above blue: a blue gem is shown to the player but not broadcast.
    if (_target->quality > quality::blue)
        BroadcastData::instance()->insert_broadcast(broadcast_type::gem_composed, _target->id);
}

void GemBagLayer::show_fail_info(int lose) {
    show_text(*_failure, "LabelBMFont_lose_number", lose);
    _failure->set_visible(true);
}
