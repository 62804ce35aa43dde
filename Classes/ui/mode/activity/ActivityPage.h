// The base of the activity hub's sub-screens. A page looks its activity up whenever it needs it, since every
// push of a new state replaces the instance.
#pragma once

#include <client_game.pb.h>

#include "Classes/model/Player.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

class ActivityPage : public Screen {
protected:
    // Adds the layout and brings its illustration to life.
    Widget& add_page(std::string_view file);

    static client_game::JoinActivity join_request(const Activity& activity);
    static void join(const Activity& activity, std::initializer_list<int> values = {});
    // Shows the notice if the player lacks that much gold.
    static bool check_gold(int price);

    // Begins `request`. After a refusal or a reconnect `resume` frees the page again.
    void await_answer(std::function<void()> resume);

    PendingRequest request{*this};
};
