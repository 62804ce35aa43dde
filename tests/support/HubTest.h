// The fixtures for screens that talk to a server: the launched game and a private sandbox. Whatever a frame
// sends is answered in the next frame, and a tap ends with one.
//
//     edit_role([](sandbox::Role& role) { role.info.set_gold(50); });  // needs Sandbox/rules/Role.h
//     refuse_next(GameCommand::buy);
//     tap("ShopUI/Button_buy");
//     EXPECT_EQ(last_request<client_game::Buy>(GameCommand::buy).count(), 1);
//     expect_state_equals_server();
#pragma once

#include <client_game.pb.h>
#include <common.pb.h>

#include <deque>
#include <mutex>
#include <set>

#include "tests/support/GameTest.h"
#include "tools/driver/PrivateSandbox.h"
#include "tools/driver/SignIn.h"

// Starts at the splash.
class SandboxTest : public GameTest {
public:
    using Message = google::protobuf::Message;

    SandboxTest() : SandboxTest(true) {}

    // ---- The role that is logged on

    // The client hears at once of changed numbers, souls, items, quests, experience and mail.
    void edit_role(const std::function<void(sandbox::Role&)>& change);
    // Brings it the rest too, by a reconnect, and shows a newly built hub.
    void log_on_again();
    // The client's heroes, bag, currencies, progress and tutorial step equal those of a fresh log-on.
    void expect_state_equals_server(Place place = Place::current());

    // ---- Scripted answers. Each takes the sandbox's place for one request of that command.

    void answer_next(GameCommand request, const Message& reply) { answer_next(request, request, reply); }
    void answer_next(GameCommand request, GameCommand reply_command, const Message& reply);
    void refuse_next(GameCommand request, common::Fail::Reason reason = common::Fail::no_reason);
    void ignore_next(GameCommand request) { _script(request, {}); }
    // The sandbox carries the next request of that command out, then the link fails before the answer leaves.
    void cut_before_answer(GameCommand request);

    // These return when the client has handled the frame.
    void push(GameCommand command, const Message& message);
    void push(GameCommand command);

    // ---- What the client has sent on the game link, keep-alives aside

    // The commands since the last call, or since the hub was entered.
    std::vector<GameCommand> take_requests();
    template <class Request>
    Request last_request(GameCommand command, Place place = Place::current()) {
        Request request;
        request.ParsePartialFromString(_last_body(command, place));
        return request;
    }

    // ---- The link

    void drop_link();
    // Through the hub's dialog.
    void reconnect();

    // ---- The way out

    // Backs out as a player would: by close and back buttons, the quit dialog's "no" and the reconnect
    // dialog, tapping on through the tutorial and a battle's dialogue, and waiting where a screen leaves by
    // itself. Fails on a screen that cannot be left.
    void leave_to_hub(Place place = Place::current());

protected:
    // Without `test_commands` the sandbox refuses the developers' panel, as a player's server would. The
    // profile holds `files` from before the launch.
    explicit SandboxTest(bool test_commands, const ProfileFiles& files = {});

private:
    void _script(GameCommand request, std::string frames);
    void _push(const std::string& frames);
    std::string _last_body(GameCommand command, Place place);
    std::optional<std::string> _intercept(GameCommand command, std::string_view body);
    bool _cut(GameCommand command);

    std::mutex _mutex;  // for the three below, which the sandbox's thread uses too
    std::map<GameCommand, std::deque<std::string>> _scripted;
    std::vector<GameCommand> _requests;
    std::map<GameCommand, std::string> _last_bodies;
    std::set<GameCommand> _to_cut;

public:
    driver::PrivateSandbox server;
};

// Starts in the hub, with the veteran role.
class HubTest : public SandboxTest {
protected:
    using SandboxTest::SandboxTest;
    // In a fixture's SetUp(), call this one first.
    void SetUp() override { enter_as(sandbox::veteran_account); }
    // Leaves no record of the way there: no sounds, host calls or requests.
    void enter_as(const std::string& account);
};

// Starts in the hub, with a role that has just been created.
class NewRoleTest : public HubTest {
protected:
    void SetUp() override { enter_as("newcomer"); }
};

// The touchable nodes of the running scene that a tap at their centre reaches, in drawing order, so that what
// lies on top comes last. What covers the whole screen hides all that came before it.
std::vector<engine::Node*> touch_targets();
