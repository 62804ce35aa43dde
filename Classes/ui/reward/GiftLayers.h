// The gift window. Each of its three tabs is a screen of its own, which gives way to the next.
#pragma once

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"
#include "Classes/ui/kit/Tabs.h"

namespace client_game {
class Gift;
}
struct MetaQuest;

class GiftWindow : public Screen {
protected:
    enum Tab : int { level_tab, sign_in_tab, code_tab };

    // Adds the layout, and binds its tabs and its close button.
    Widget& _add_window(std::string_view file, Tab tab);

private:
    void switch_btn_click(int tab);

    Tabs _tabs;
};

// A tab that lists gifts, each with a button to claim it.
class GiftList : public GiftWindow {
protected:
    enum class State { locked, claimable, claimed };

    // `row_template` is an item of the layout's list.
    void _add_list(Tab tab, int row_template);
    void draw_ui();
    // The button of the row at `index` stamps it as claimed, and the list is redrawn after the effect.
    void _celebrate(int index);
    void _refresh_hub_notice() const;

private:
    // Rebuilds the rows, and gives their number.
    virtual int init_resource() = 0;
    virtual void _fill(Widget& row, int index) const = 0;
    virtual State _state(int index) const = 0;
    virtual void get_btn_click(int index) = 0;

    void _fill_cell(TableCell& cell);

    TableView* _table = nullptr;
    RowTemplate _row;
    int _count = 0;
};

// A gift for each of certain player levels, claimed in order.
class GiftPlayerLevelLayer : public GiftList {
public:
    bool init() override;

private:
    int init_resource() override;
    void _fill(Widget& row, int index) const override;
    State _state(int index) const override;
    void get_btn_click(int index) override;
    void refresh();

    std::vector<const MetaQuest*> _gifts;
    PendingRequest _claim{*this};
    int _claimed_index = 0;
};

// A gift for each day of the week on which the player has signed in.
class GiftSignInLayer : public GiftList {
public:
    bool init() override;

private:
    int init_resource() override;
    void _fill(Widget& row, int day) const override;
    State _state(int day) const override;
    void get_btn_click(int day) override;

    std::vector<bool> _signed;  // by day
    // The claim has no answer, so it stays pending until it is refused or its link is replaced.
    PendingRequest _claim{*this};
};

// Redeems a promotional code.
class GiftActiveCodeLayer : public GiftWindow {
public:
    bool init() override;

private:
    void get_btn_click();
    void show_gift(const client_game::Gift& gift);

    TextField* _code = nullptr;
};
