// The world chat and the guild chat, each a tab of the other.
#pragma once

#include <client_game.pb.h>

#include <boost/circular_buffer.hpp>

#include "Classes/model/Records.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Tabs.h"

struct ChatLine {
    std::string name;
    std::string text;
};

// What the two have in common: the tabs, the rows' template and the box to type in.
class ChatScreen : public Screen {
protected:
    enum Channel : int { world_channel, guild_channel };

    // Gives the layout's list of lines.
    ListView& build(std::string_view layout, Channel channel);
    // The server does not send a speaker's line back, so this shows it too.
    virtual void say(const ChatLine& line) = 0;
    virtual void switch_btn_click() = 0;

    RowTemplate _row;

private:
    void send_word();

    Tabs _tabs;
    TextField* _word = nullptr;
};

// Keeps nothing between openings: each asks the server for the recent lines.
class ChatLayer : public ChatScreen {
public:
    bool init() override;
    // A line that the server has pushed.
    void refresh(const client_game::Chat& chat);

protected:
    void onEnter() override;

private:
    static constexpr int history_capacity = 50;

    void say(const ChatLine& line) override;
    void switch_btn_click() override;
    void draw_ui();
    void _refresh(const ChatLine& line);
    void _insert_history(const client_game::ChatHistory& history);

    ListView* _list = nullptr;
    boost::circular_buffer<ChatLine> _history{history_capacity};
};

// Shows the guild's messages that the player holds: its members' lines, and who came, went or changed rank.
class ChatGuildLayer : public ChatScreen {
public:
    bool init() override;

private:
    void say(const ChatLine& line) override;
    void switch_btn_click() override;
    // The pushes have put their messages in the player's state already.
    void guild_member_add() { draw_ui(); }
    void guild_member_del() { draw_ui(); }
    void guild_member_lv_change() { draw_ui(); }
    void guild_message_flood() { draw_ui(); }
    void init_resource();
    void draw_ui();

    TableView* _table = nullptr;
    std::vector<MetaGuildMessage> _messages;
};
