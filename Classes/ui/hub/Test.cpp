/*
 * Sends numbers typed into the panel to the server as test commands, or plays a battle from a
 * local file. init binds the buttons to the methods, and _number_in turns a field's text into an
 * optional number, so a field without one stops its request. test_charge also changes the local
 * player and redraws the hub at once, without waiting for a reply.
 */
#include "Classes/ui/hub/Test.h"

#include <client_game.pb.h>

#include "Classes/data/Parse.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/shop/ShopTab.h"
#include "Engine/io/Files.h"

bool Test::init() {
    Widget& root = add_layout("scene/main_ui/gm.ExportJson");
    on_tap(root.get<Button>("ok"), &Test::get_item, Feedback::press_and_sound);
    on_tap(root.get<Button>("ok_0"), &Test::reset_rob_cd, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_echarge"), &Test::test_charge, Feedback::press_and_sound);
    on_tap(root.get<Button>("pass_pve"), &Test::pass_pve, Feedback::none);
    on_tap(root.get<Button>("playback_local_fight_file"), &Test::playback_local_file, Feedback::none);
    on_tap(root.get<Button>("close"), &Test::close, Feedback::sound);
    return true;
}

std::optional<int> Test::_number_in(std::string_view input) const {
    return parse_int(root().get(input).get<TextField>("TextField").text());
}

void Test::get_item() {
    // The two pairs are independent: one tap sends the item request, the hero request, both or
    // neither, depending on which pairs are complete.
    if (const auto id = _number_in("item_id"), count = _number_in("item_num"); id && count) {
        client_game::TestGetItem request;
        request.set_itemid(*id);
        request.set_num(*count);
        send(GameCommand::test_get_item, request);
    }
    if (const auto id = _number_in("chess_id"), quality = _number_in("chess_quality"); id && quality) {
        client_game::TestGetChess request;
        request.set_chessid(*id);
        request.set_quality(*quality);
        send(GameCommand::test_get_chess, request);
    }
}

void Test::reset_rob_cd() {
    send(GameCommand::test_reset_rob_cd);
}

void Test::pass_pve() {
    send(GameCommand::test_pass_pve);
}

void Test::test_charge() {
    // Shares its field with get_item, where the same number is an item count.
    const auto gold = _number_in("item_num");
    if (!gold) return;
    client_game::TestCharge request;
    request.set_gold(*gold);
    send(GameCommand::test_charge, request);

    Player& player = *Player::instance();
    // Read before set_sum_charge, which may raise vip_lv; afterwards a rise could no longer be
    // told.
    const int earlier_level = player.vip_lv;
    player.set_sum_charge(*gold);
    if (player.vip_lv > earlier_level) {
        TipsMsg::instance()->show(tip::vip_level_up, concat(player.vip_lv));
        forget_shop_lists();
    }
    // The panel may be up without a hub, so this_layer is tested first.
    if (MainUI::this_layer) MainUI::this_layer->draw_mainui();
}

void Test::playback_local_file() {
    // From the folder that the game was started in.
    const auto bytes = engine::read_file("fight_playback");
    client_game::FightProcess record;
    // The file is tested before it is parsed, so a missing one is not dereferenced. A missing and
    // a malformed file end in the same warning, and the current scene stays.
    if (!bytes || !PackageGen::parse(record, *bytes))
        return engine::log::warning("no battle in fight_playback");
    Director::instance().replace_scene(ToFightUILoading::scene(record));
}
