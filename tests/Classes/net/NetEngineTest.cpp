/*
 * Drives the NetEngine singleton against scripted servers and checks framing, keep-alives, lost
 * links and the routing of requests. The fixture connects to the game server, and the tests write
 * raw frames from the server's side. Flag frames that get through come back as strings in flags,
 * by way of a signal, so their order and number show which frames were handled. Time is moved by
 * hand, which lets the keep-alive test count in milliseconds.
 */
#include "Classes/net/NetEngine.h"

#include <client_gate.pb.h>
#include <gmock/gmock.h>

#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Engine/io/Clock.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScriptedNetwork.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Any reply would do: this one carries a string to a signal and touches nothing else.
std::string flag_frame(const std::string& flag) {
    client_game::ShopModifyFlag message;
    message.set_flag(flag);
    return encode_frame(GameCommand::shop_modify_flag, message.SerializeAsString());
}

auto IsKeepAlive() {
    return testing::AllOf(Field(&Request::command, KEEP_ALIVE_CMD), Field(&Request::body, IsEmpty()));
}

class NetEngineTest : public testing::Test {
protected:
    NetEngineTest() {
        // The clock must be in the test's hands before the link is made, because the keep-alive
        // test counts its twelve seconds from the connect.
        engine::Clock::take_over({});
        network.connect_game();
    }

    void await_flags(std::size_t count) {
        // Waits for at least this many, so a surplus reply also ends the wait and is then caught
        // by the test's own comparison.
        pump_until([&] { return flags.size() >= count; }, "replies");
    }
    void await_disconnect() {
        pump_until([&] { return !net.game_server_connected(); }, "the link to stop");
    }
    // Moves the clock, gives the engine one update in which to act on it, and returns the frames
    // that the game server got. These include keep-alives, which game_requests() leaves out.
    std::vector<Request> frames_after(engine::Clock::duration time) {
        engine::Clock::advance(time);
        net.update();
        return network.game_frames();
    }

    LogWatch log;
    ScriptedNetwork network;
    NetEngine& net = *NetEngine::instance();
    std::vector<std::string> flags;
    // Declared after flags so that it is destroyed first, while the vector its slot writes to
    // still exists.
    engine::Subscription listening = GameSession::shop_data_version_sig.connect(
        [this](const client_game::ShopModifyFlag& message) { flags.push_back(message.flag()); });
};

TEST_F(NetEngineTest, JoinsFramesThatArriveByteByByte) {
    const std::string first = flag_frame("first");
    const std::string stream = first + flag_frame("second");
    for (std::size_t sent = 0; sent < stream.size(); ++sent) {
        net.update();
        // Runs before the next byte is written, so exactly "sent" bytes are out. Up to
        // first.size() - 1 of them no flag may have arrived, and from first.size() on at most one.
        // It is an upper bound because bytes already written may not have been read yet.
        ASSERT_LE(flags.size(), sent < first.size() ? 0u : 1u) << "a frame was handled before it was whole";
        network.game.write(stream.substr(sent, 1));
    }
    await_flags(2);
    EXPECT_THAT(flags, ElementsAre("first", "second"));
}

TEST_F(NetEngineTest, SeparatesFramesThatRunTogether) {
    int bodiless = 0;
    const engine::Subscription counting = GameSession::gold_activity_sig.connect([&] { ++bodiless; });
    constexpr std::uint16_t unknown_command = 999;

    // Eight frames in one write. The two keep-alives are not dispatched, which leaves six. Of the
    // three flag frames between the long and the short one's ends, the one without a body and the
    // one with a broken body must raise no signal, and the unknown command must not upset the
    // frames behind it.
    network.game.write(flag_frame("a long one") + encode_frame(KEEP_ALIVE_CMD) +
                       encode_frame(KEEP_ALIVE_CMD, "with a body") +
                       encode_frame(GameCommand::shop_modify_flag) +
                       encode_frame(unknown_command, "ignored") + encode_frame(GameCommand::gold_activity) +
                       encode_frame(GameCommand::shop_modify_flag, "\xff broken") + flag_frame("short"));
    // The second flag is in the last frame, so once it is here everything before it has been
    // handled.
    await_flags(2);

    EXPECT_THAT(flags, ElementsAre("a long one", "short"));
    EXPECT_EQ(bodiless, 1);
    EXPECT_EQ(network.dispatched(), 6) << "all but the keep-alives";
    EXPECT_TRUE(log.take("ShopModifyFlag"));
}

TEST_F(NetEngineTest, TakesTheLargestBodyAndStopsAtALargerOne) {
    // The flag frame behind the large body shows that the body was consumed to its exact end and
    // that the link survived it.
    network.game.write(encode_frame(KEEP_ALIVE_CMD, std::string(max_body_length, 'x')) +
                       flag_frame("still up"));
    await_flags(1);

    // Only a header is sent. The link must stop on the announced length alone, without waiting for
    // a body. The limit is 8388608 bytes, so one more gives the 8388609 in the log.
    const FrameHeader::Bytes oversized = FrameHeader{.body_length = max_body_length + 1}.encode();
    network.game.write({oversized.data(), oversized.size()});
    await_disconnect();
    EXPECT_TRUE(log.take("announces 8388609 bytes"));
}

TEST_F(NetEngineTest, HandlesWhatCameBeforeACloseButNotHalfAFrame) {
    // The second frame ends two bytes into its body, so it can never be completed.
    network.game.write(flag_frame("last words") + flag_frame("cut off").substr(0, FrameHeader::size + 2));
    network.game.close();
    await_disconnect();
    send(GameCommand::sales);

    // The two bytes and the header left from the old link must not be put in front of the new
    // stream, or "afresh" would be misread.
    network.connect_game();
    network.game.write(flag_frame("afresh"));
    await_flags(2);
    EXPECT_THAT(flags, ElementsAre("last words", "afresh"));
    EXPECT_THAT(network.game_requests(), IsEmpty()) << "what was sent while the link was down is dropped";
}

TEST_F(NetEngineTest, NoticesAResetWhileReading) {
    network.game.reset();
    await_disconnect();
}

TEST_F(NetEngineTest, NoticesAResetWhileWriting) {
    network.game.reset();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // A write just after the reset may still appear to succeed, so requests are sent until one of
    // them brings the link down or twenty seconds have passed.
    while (net.game_server_connected() && std::chrono::steady_clock::now() < deadline)
        send(GameCommand::sales);
    EXPECT_FALSE(net.game_server_connected());
}

TEST_F(NetEngineTest, AHandlerMayStopItsOwnConnectionAndMakeAnother) {
    ScriptedServer other;
    // The slot runs while the old connection is still handling a frame, so that connection has to
    // survive being dropped and replaced from within its own call.
    const engine::Subscription moving = GameSession::gold_activity_sig.connect([&] {
        net.disconnect_gs();
        net.connect_game_server(other.host, other.port());
    });
    // Both frames go out together, so the second may already be in the read buffer when the
    // handler leaves. It must be discarded all the same.
    network.game.write(encode_frame(GameCommand::gold_activity) + flag_frame("from the old server"));

    other.write(flag_frame("from the new server"));
    await_flags(1);
    EXPECT_THAT(flags, ElementsAre("from the new server"));
}

TEST_F(NetEngineTest, KeepsTheGameLinkAliveEveryTwelveSeconds) {
    EXPECT_THAT(network.game_frames(), ElementsAre(IsKeepAlive())) << "the first goes out with the connect";
    EXPECT_THAT(frames_after(12s - 1ms), IsEmpty());
    EXPECT_THAT(frames_after(1ms), ElementsAre(IsKeepAlive()));

    // The last one went out at 12s and the clock now reaches 112s. Eight periods have gone by, but
    // one frame is sent. The next is due at 124s, twelve seconds after this one, and not at 120s
    // as a fixed rhythm would have it.
    EXPECT_THAT(frames_after(100s), ElementsAre(IsKeepAlive())) << "an overdue timer fires once";
    EXPECT_THAT(frames_after(12s - 1ms), IsEmpty()) << "and counts from then";
    EXPECT_THAT(frames_after(1ms), ElementsAre(IsKeepAlive()));
}

TEST_F(NetEngineTest, KeepsALinkToTheSameGameServerAndLeavesItForAnother) {
    // Takes out the keep-alive of the first connect, so that an empty result below means the
    // second connect sent nothing.
    network.game_frames();
    network.connect_game();
    EXPECT_THAT(network.game_frames(), IsEmpty());
    EXPECT_EQ(network.game.connection_count(), 1);

    ScriptedServer other;
    ASSERT_TRUE(net.connect_game_server(other.host, other.port()));
    EXPECT_THAT(other.next_request(), IsKeepAlive());
    // Asking the old server for another request throws, because the client has closed that link.
    EXPECT_THAT([&] { network.game.next_request(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("closed")));
}

TEST_F(NetEngineTest, ReportsAServerThatCannotBeReached) {
    ScriptedServer gone;
    gone.stop_listening();
    network.account.stop_listening();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(net.connect_game_server(gone.host, gone.port()));
    EXPECT_FALSE(net.connect_game_server("localhost", network.game.port())) << "names are not resolved";
    EXPECT_FALSE(net.connect_account_server());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(engine::concat("fail connect to: 127.0.0.1:", gone.port(), "\n")));

    // The fixture's working link was given up for the failed attempts. Sending, disconnecting and
    // updating must all cope with having none.
    EXPECT_FALSE(net.game_server_connected());
    send(GameCommand::sales);
    net.disconnect_gs();
    net.update();
}

TEST_F(NetEngineTest, SendsEachRequestToItsOwnServer) {
    // The second round must keep the links of the first, which is why the connection counts below
    // add up to two.
    for (int twice = 0; twice < 2; ++twice)
        ASSERT_TRUE(net.connect_account_py_server() && net.connect_account_server());
    client_gate::Login login;
    login.set_id("session");
    client_game::ChatReq line;
    line.set_str("hello");

    send(GateCommand::login, login);
    send(AccountCommand::server_list);
    send(GameCommand::set_tactics, client_game::SetTactics());
    send(GameCommand::chat, line);

    EXPECT_EQ(network.gate.next_request().as<client_gate::Login>().id(), "session");
    EXPECT_EQ(network.account.next_request().command, AccountCommand::server_list);
    const std::vector<Request> requests = network.game_requests();
    ASSERT_EQ(requests.size(), 1u) << "an empty formation serializes to nothing and is not sent";
    EXPECT_EQ(requests[0].command, GameCommand::chat);
    EXPECT_EQ(requests[0].as<client_game::ChatReq>().str(), "hello");
    EXPECT_EQ(network.gate.connection_count() + network.account.connection_count(), 2);

    // Each disconnect may take down its own link only, and the game link outlasts both.
    net.disconnect_acc_py();
    EXPECT_FALSE(net.account_py_server_connected());
    EXPECT_TRUE(net.account_server_connected());
    net.disconnect_acc();
    EXPECT_FALSE(net.account_server_connected());
    EXPECT_TRUE(net.game_server_connected());
}

}  // namespace
