/*
 * Fills a panel's labels, bars and badge from the one Player instance. Nothing is kept between
 * calls, so a caller must call again to show a change. The two show functions are passed the label
 * names on which the layouts differ and look up the rest by fixed names, while leader_portrait
 * touches no panel and just builds a file name.
 */
#include "Classes/ui/hub/PlayerSummary.h"

#include "Classes/model/Player.h"

namespace {

constexpr int first_leader = 1900;
constexpr int last_leader = 1903;

void show_gauge(const Node& panel, std::string_view label, std::string_view bar, int amount) {
    // An amount of 15 shows as 15/20 with the bar at 75. More than full is not cut here: 30 shows
    // as 30/20 and passes 150 to the bar.
    show_text(panel, label, amount, "/", full_stamina);
    panel.get<LoadingBar>(bar).set_percent(static_cast<float>(amount) * 100 / full_stamina);
}

}  // namespace

void show_player_summary(const Node& panel, std::string_view money_label, std::string_view honor_label) {
    const Player& player = *Player::instance();
    // Without a leader, the name and level keep whatever the panel already showed.
    if (const auto leader = player.main_chess()) {
        show_text(panel, "LabelBMFont_player_name", leader->name());
        show_text(panel, "LabelBMFont_player_level", leader->level);
    }
    // In both layouts the label that is named after money holds the gold.
    show_text(panel, "LabelBMFont_money", player.gold);
    show_text(panel, money_label, player.money);
    show_text(panel, honor_label, player.honor);
    panel.get<Image>("img_vip").set_picture(concat("vip", player.vip_lv, ".png"));
}

void show_stamina(const Node& panel, std::string_view energy_label, std::string_view vigor_label) {
    show_gauge(panel, energy_label, "LoadingBar_energy", Player::instance()->energy);
    show_gauge(panel, vigor_label, "LoadingBar_power", Player::instance()->vigor);
}

std::string leader_portrait(int chess_id) {
    const bool is_leader = chess_id >= first_leader && chess_id <= last_leader;
    // 1900 gives player1.png, 1903 gives player4.png, and ids outside that range give player0.png.
    return concat("player", is_leader ? chess_id - first_leader + 1 : 0, ".png");
}
