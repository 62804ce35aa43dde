// Finding or founding a guild, and the home of the player's own.
#pragma once

#include <client_game.pb.h>

#include "Classes/model/Records.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

// A screen for a player without a guild. It gives way to the guild's home once the player has one.
class GuildlessScreen : public Screen {
protected:
    using GuildInfo = client_game::SearchGuildACK::Info;
    enum class Tab { join, create, neither };

    // Binds the menu, and gives the field for a guild's name.
    TextField& build(std::string_view layout, Tab current);
    // Fills a row or panel with a guild and the button that joins it.
    void offer_guild(const Widget& row, const GuildInfo& guild);
    void join_guild_ack();

private:
    void close_btn_click();
    // The menu's tags: 0 joins, 1 founds.
    void switch_btn_click(const Widget& tab);
    void join_btn_click(const std::string& id);
};

class GuildJoinLayer : public GuildlessScreen {
public:
    bool init() override;

private:
    void draw_ui();
    void search_btn_click();
    void search_guild_ack(const client_game::SearchGuildACK& ack);

    TextField* _wanted = nullptr;
    TableView* _table = nullptr;
    RowTemplate _row;
    client_game::SearchGuildACK _found;
};

// Shows only the first guild of a search's answer. No button leads here, and it asks for nothing itself.
class GuildSearchLayer : public GuildlessScreen {
public:
    bool init() override;

private:
    void search_btn_click();
    void goto_btn_click();
    void search_guild_ack(const client_game::SearchGuildACK& ack);

    Widget* _search = nullptr;
    Widget* _result = nullptr;
};

class GuildCreateLayer : public GuildlessScreen {
public:
    bool init() override;

private:
    void create_btn_click();
    void create_guild_ack();

    TextField* _name = nullptr;
};

// Shows the members as they were when it opened.
class GuildHomeLayer : public Screen {
public:
    bool init() override;

private:
    void init_resource();
    void draw_ui();
    void close_btn_click();
    // The doors that lead to places still being built.
    void mobai_btn_click();
    void fuben_btn_click();
    void zhanchang_btn_click();
    void chat_btn_click();
    // A salute is a gesture only: the protocol has no request for it.
    void cell_mobai_btn_click() {}
    void _fill_member(TableCell& cell);

    RowTemplate _row;
    TableView* _table = nullptr;
    std::vector<MetaGuildMember> _members;
};

// The notice behind the guild's doors that are not open yet.
class BuildLayer : public Popup {
public:
    bool init() override;
    void close() override;
};
