// The hub: the town in which the player spends the time between battles, and the parent of nearly every other
// screen. Each battle ends in a new hub, through one of the scene entry points.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/hub/HubMenus.h"
#include "Classes/ui/hub/HubTags.h"

class MainUI : public Screen {
public:
    // None while a log-in, loading or battle scene runs.
    static inline MainUI* this_layer = nullptr;
    static constexpr std::string_view SOUND_BG = "sounds/main_bk_sound.ogg";

    ~MainUI() override;
    bool init() override;

    // Opens a screen as the child with that hub_tag.
    template <class T, class... Args>
    T* open_child(int tag, Args&&... args) {
        return open_screen<T>(*this, hub_placement(tag), std::forward<Args>(args)...);
    }

    // A button's handler does the same whoever calls it, with its sound and its gate. A relay passes a reply
    // on to the screens that it concerns, if they are open.

    // ---- Entry points: MainUIScenes.cpp
    static std::shared_ptr<Scene> scene();
    static std::shared_ptr<Scene> scene_pve(int stage);
    static std::shared_ptr<Scene> scene_pve(int item_id, int count, int stage);
    static std::shared_ptr<Scene> scene_recruit();
    static std::shared_ptr<Scene> scene_strenthen();
    static std::shared_ptr<Scene> scene_rank_pve();
    static std::shared_ptr<Scene> scene_world_boss();
    static std::shared_ptr<Scene> scene_rob();
    static std::shared_ptr<Scene> scene_rank();
    static std::shared_ptr<Scene> scene_rob_record();
    static std::shared_ptr<Scene> scene_rank_record();

    // ---- The hub's own panel and popups: MainUI.cpp
    void draw_mainui();
    void team_button_click();
    void add_gold_btn_click();
    void profit_button_click();
    void get_hire_money_ack(int money);
    void show_reconnect();
    void reconnect_ok();
    // Offers a guide_trigger to the tutorial.
    void trigger_guide(int trigger, int value);

    // ---- Red dots: MainUIDots.cpp
    void reset_coner_text();
    void refresh_gift_button_corner_icon();
    void refresh_new_record_num();
    static int get_achieve_complted_num();
    static int get_gift_not_get_num();

    // ---- Heroes: MainUIHeroes.cpp
    void chess_button_click();
    void tactics_button_click();
    void recruit_button_click();
    void baby_btn();
    void refresh_tactic_ui();

    // ---- Items: MainUIItems.cpp
    void bag_button_click();
    void equip_button_click();
    void make_equip_button_click();
    void refresh_bag();
    void compose_gem_success(bool ok, int lose);
    void make_equip_ack();

    // ---- The stage map: MainUIStages.cpp
    void pve_button_click();
    void show_pve_with_loot(int item_id, int count);
    // Closes the stage map.
    void show_self();
    void refresh_pve_ui();
    void refresh_player_attributes();

    // ---- The arena and plunder: MainUIRivals.cpp
    void rank_button_click();
    void rob_button_click();
    void rank_detail_info_ack(const client_game::PlayerDetailInfoACK& ack);

    // ---- Activities, quests, gifts and the shop: MainUIRewards.cpp
    void activity_button_click();
    void add_money_btn_click();
    void achieve_button_click();
    void daily_gift_button_click();
    void shop_button_click();
    void refresh_achieve_ui();

    // ---- Chat, friends, guilds and records: MainUISocial.cpp
    void chat_button_click();
    void friend_button_click();
    void guild_button_click();
    void msg_button_click();
    void show_rankpvp_record();
    void sc_chat_ack(const client_game::Chat& chat);
    void refresh_friend_ui();

    // ---- The way into a battle: MainUIBattles.cpp
    void fight_ack(const client_game::PveACK& ack);
    void fight_ack(const client_game::RankPveACK& ack);
    void fight_ack(const client_game::RankPvpACK& ack);
    void fight_ack(const client_game::RobPvpACK& ack);

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    // Calls a member of the screen that a path of child tags leads to, if it is there and of that class:
    // _relay({hub_tag::stage_map, stage_map_tag::hero_detail}, &ChessInfo::refresh).
    template <class T, class... Parameters, class... Args>
    void _relay(std::initializer_list<int> path, void (T::*member)(Parameters...), const Args&... args) {
        Node* node = this;
        for (const int tag : path) node = node ? node->child(tag) : nullptr;
        if (T* const screen = dynamic_cast<T*>(node)) (screen->*member)(args...);
    }

    void _bind_buttons();
    // Whether the player has passed the gate's stage. If not, the gate's notice shows.
    bool _pass_gate(int stage);
    void show_notice(Text& text);

    void show_broadcast();
    void _offer_hire_income();
    void _refresh_achievement_dot();
    void _open_stage_map();

    HubMenus _menus;
    Armature* _gift_glow = nullptr;
};
