// The friend list, and the two screens that open inside it: finding players, and answering their requests.
// All three show lists that the player holds, and are redrawn when the server replaces one.
#pragma once

#include "Classes/model/Records.h"
#include "Classes/ui/kit/Screen.h"
#include "Shared/Commands.h"

// A screen whose "ScrollView" holds a row for each of some players.
class PlayerListScreen : public Screen {
protected:
    using FinishRow = std::function<void(Widget& row, const RoleBriefInfo& player)>;

    // Each row shows its player's leader, name and last log-in; `finish` adds the rest.
    void draw_rows(const std::vector<RoleBriefInfo>& players, const FinishRow& finish);
    // `caption` is a friends_text.
    void bind_row_button(const Widget& row, std::string_view name, int caption, std::function<void()> tapped);
};

class FriendLayer : public PlayerListScreen {
public:
    bool init() override;
    // Redraws the screens inside it too.
    void refresh();

private:
    void draw_ui();
    // The tabs and a row's message button: the protocol has nothing behind them yet.
    void friend_clicked() {}
    void plunder() {}
    void arena() {}
    void system() {}
    void enemy() {}
    void friend_msg() {}
    void add_freind();
    void freind_apply();
    void delete_friend(const std::string& id);
    void _show_count(std::size_t friends);
};

// Shows the players found by name or, while there are none, those whom the server recommends.
class AddFriend : public PlayerListScreen {
public:
    bool init() override;
    void refresh();
    void close() override;

private:
    void draw_ui();
    void search_clicked();
    void friend_apply(const std::string& id);

    TextField* _name = nullptr;
};

class FriendApplyToMe : public PlayerListScreen {
public:
    bool init() override;
    void refresh();
    void close() override;

private:
    void draw_ui();
    void deny_apply(const std::string& id);
    void agree_apply(const std::string& id);
    void _answer(GameCommand answer, const std::string& id);
};
