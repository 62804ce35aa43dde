/*
 * Gives the hero screens their common pieces: a sorted list of ids, texts and pictures for cards
 * and sheets, and the use of experience books. The fill functions write into widgets that the
 * caller has already built and keep no state, so they have to be called again when a hero changes.
 * use_experience_book() applies the rule of can_gain_experience() before it sends anything.
 */
#include "Classes/ui/hero/HeroViews.h"

#include <client_game.pb.h>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Parse.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/kit/Icons.h"

std::vector<int> sorted_hero_ids(const std::function<bool(const Chess&)>& keep) {
    // This is a copy of the list, so filtering and sorting leave the player's own order alone; the
    // heroes themselves are shared.
    Heroes heroes = Player::instance()->get_all_chess();
    std::erase_if(heroes, [&keep](const auto& hero) { return !keep(*hero); });
    CommFunction::sort_chess(heroes);

    std::vector<int> ids;
    for (const auto& hero : heroes) ids.push_back(hero->id());
    return ids;
}

std::string skill_description(int skill_id, int attack) {
    const MetaActiveSkill* const skill = MetaData::instance()->get_active_skill(skill_id);
    if (!skill) return {};
    // With attack 250, ratio 1.5 and delta 20 the power is 395; a fraction is cut off, not
    // rounded, when it goes into the text.
    const float power = static_cast<float>(attack) * skill->ratio + static_cast<float>(skill->delta);
    return fill_in(skill->base->des, concat(static_cast<int>(power)));
}

void fill_hero_card(Widget& card, const Chess& hero) {
    show_name(card.get<Text>("LabelBMFont_chess_name"), hero.name(), hero.quality);
    card.get<Image>("img_chess").set_picture(hero_picture(hero.meta->faceId));
    card.get<DigitLabel>("LabelAtlas_chess_quality").set_text(concat(hero.quality));
    show_text(card, "LabelBMFont_chess_level", hero.level);
    show_text(card, "LabelBMFont_kind", Localization::instance()->attack_type_des(hero.meta->attackType));
    show_text(card, "LabelBMFont_price", hero.hire_money_cost);
}

void show_hero_sheet(Widget& sheet, const MetaChess& row, int quality, const MetaChess::Attr& attributes) {
    constexpr float figure_drop = 60;
    Image& figure = sheet.get<Image>("chess_icon");
    // The drop is taken from the figure's current height, so a second call on the same sheet would
    // leave it 120 below its place in the layout instead of 60.
    figure.set_picture(hero_picture(row.id)).set_anchor(row.anchor).set_y(figure.position().y - figure_drop);

    const Node& texts = sheet.get("Panel_chess");
    show_name(texts.get<Text>("LabelBMFont_chess_name"), row.name, quality);
    for (const auto& [index, label] : sheet_attribute_labels) show_text(texts, label, attributes[index]);
    // The skill as the hero is born with it, whatever upgrades it has had since.
    show_text(texts, "Label_des_skill",
              skill_description(row.powerfulSkillId, attributes[attribute::attack]));
    show_text(texts, "Label_change_des", row.transBuffText);
    show_text(texts, "Label_tibu_des", row.soulText);
}

void show_hero_level(Widget& parent, const Chess& hero) {
    const int limit = MetaData::instance()->get_xp_limit(hero.level);
    show_text(parent, "chess_level_label", hero.level);
    show_text(parent, "chess_exp_label", hero.xp, "/", limit);
    // The casts keep the division from being an integer one: 30 of 120 gives 25. A limit of 0 or
    // less shows a full bar and avoids dividing by zero.
    parent.get<LoadingBar>("LoadingBar_exp")
        .set_percent(limit > 0 ? 100 * static_cast<float>(hero.xp) / static_cast<float>(limit) : 100);
}

bool can_gain_experience(const Chess& hero) {
    const Player& player = *Player::instance();
    // The leader is exempt. Another hero must be strictly below the player's level: at player
    // level 30, a hero of level 29 may still gain and one of level 30 may not.
    return hero.id() == player.main_chess_id || hero.level < player.level();
}

void use_experience_book(int chess_id) {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(chess_id);
    // An unknown hero is passed over silently; only the level rule gives the player a message.
    if (!hero) return;
    if (!can_gain_experience(*hero)) return TipsMsg::instance()->show(tip::hero_at_leader_level);

    client_game::UseItemForChess request;
    request.set_chessid(chess_id);
    // The server is told the bag slot, not the item id, so the slot is looked up right before
    // sending.
    request.set_idx(Player::instance()->bag->first_slot_of_meta(item_id::xp_book));
    send(GameCommand::use_item_for_chess, request);
}
