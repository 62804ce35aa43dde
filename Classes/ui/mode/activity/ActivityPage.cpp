/*
 * Gives the activity pages their shared steps: loading an animated layout, checking gold, and
 * sending a join request. A page that waits calls await_answer before join, so that the request is
 * already pending when the answer comes.
 */
#include "Classes/ui/mode/activity/ActivityPage.h"

#include "Classes/data/Localization.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/net/Send.h"
#include "Engine/widgets/Layouts.h"

Widget& ActivityPage::add_page(std::string_view file) {
    Widget& page = add_layout(file);
    engine::Layouts::instance().play(page, "idle");
    return page;
}

client_game::JoinActivity ActivityPage::join_request(const Activity& activity) {
    client_game::JoinActivity message;
    message.set_id(activity.id);
    return message;
}

// The values go out in the order given, and their meaning is up to the activity: the experience
// page sends the kind of claim, others send none.
void ActivityPage::join(const Activity& activity, std::initializer_list<int> values) {
    client_game::JoinActivity message = join_request(activity);
    for (const int value : values) message.add_vs(value);
    send(GameCommand::join_activity, message);
}

void ActivityPage::await_answer(std::function<void()> resume) {
    // A reconnect gives the request up before it renews the player's state, which `resume` draws.
    request.begin([this, resume = std::move(resume)] { after("resume", 0, resume); });
}

bool ActivityPage::check_gold(int price) {
    // Gold equal to the price is enough. Nothing is set aside here; the check only decides whether
    // the page goes on.
    if (Player::instance()->gold >= price) return true;
    TipsMsg::instance()->show(tip::not_enough, Localization::instance()->gold_name);
    return false;
}
