// What came while the player was elsewhere: plunder records, mail and arena records. Each tab is a screen of
// its own, and lists the newest first.
#pragma once

#include "Classes/model/Records.h"
#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Tabs.h"

// The frame that the three share.
class RecordsScreen : public Screen {
protected:
    enum Tab : int { plunder_tab, mail_tab, arena_tab };

    // The tabs' notices tell what was unread at this moment, and are not redrawn.
    void build(std::string_view layout, std::string_view list, Tab current);
    // Empties the list for a redraw, and counts this tab's entries as read.
    void begin_list(bool is_empty);

    ListView* _list = nullptr;

private:
    static int& _unread(int tab);
    // Each tab gives way to another on the hub.
    void plunder_btn_click();
    void mail_btn_click();
    void rankpvp_btn_click();
    void close_btn_click();

    Tabs _tabs;
};

// Drawn once: a record that arrives meanwhile shows at the next opening.
class RobRecordLayer : public RecordsScreen {
public:
    // The record whose counterattack awaits its reply, which uses that counterattack up. Empty for none.
    static inline std::string record_id;

    bool init() override;

protected:
    void onExit() override { record_id.clear(); }

private:
    void refresh();
    void _fill(const Widget& row, const RobInfo& record);
    void playback(const RobInfo& record);
    void rob_back(const RobInfo& record);

    RowTemplate _ordinary;
    RowTemplate _revenge;
    FightRequest _fight{*this};
};

class MailLayer : public RecordsScreen {
public:
    bool init() override;

private:
    void refresh();
    void draw_ui();
    void _redraw_in_place();
    void check_btn_click(const std::string& mail_id);
    // None for a kind of mail that this client does not know.
    Widget* _append_row(const Mail& mail);

    RowTemplate _letter;
    RowTemplate _one_item;
    RowTemplate _items;
};

class RankPvpRecordLayer : public RecordsScreen {
public:
    bool init() override;

private:
    void refresh();
    void draw_ui();
    void playback_btn_click(const RankPvpInfo& record);

    RowTemplate _row;
    FightRequest _fight{*this};
};
