/*
 * Drives one client connection against a scripted server and checks how it ends, how it recovers
 * from a failing handler and when its asynchronous work completes. CountingSession plugs into
 * ReadConnection and records the calls it gets, while the tests write frames from the server side.
 * The io_context is pumped by hand in run_until, so completions are handled only at points the
 * test chooses.
 */
#include <gmock/gmock.h>

#include "Classes/net/ClientNet.h"
#include "Classes/net/ReadConnection.h"
#include "Classes/net/SessionBase.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScriptedNetwork.h"

namespace {

// Counts what the connection tells it, and has a table that refuses two commands and fails on a third.
struct CountingSession : SessionBase {
    static constexpr std::uint16_t invalid_command = 1;
    static constexpr std::uint16_t fatal_command = 2;
    static constexpr std::uint16_t throwing_command = 3;

    struct Dispatcher {
        static const Dispatcher* instance() {
            static const Dispatcher table;
            return &table;
        }
        bool validate(std::uint16_t command) const { return command != invalid_command; }
        bool call(CountingSession&, std::uint16_t command, std::string_view) const {
            if (command == throwing_command) throw engine::BuildError("no such widget");
            return command != fatal_command;
        }
    };

    using SessionBase::SessionBase;
    void update() override { ++updates; }
    void _log_out() override {
        ++log_outs;
        // Writes while the link is going down. The tests expect a single log-out, so a write that
        // fails here must not lead to a second one.
        _write(PackageGen::create(KEEP_ALIVE_CMD));
    }

    static constexpr std::chrono::seconds update_period{1};
    // The tests hold only a Connection pointer, so the counts are static. They outlive each
    // session and must be zeroed before every case that reads them.
    static inline int updates = 0;
    static inline int log_outs = 0;
};

class ConnectionTest : public testing::Test {
protected:
    std::shared_ptr<Connection> connect() {
        return ClientNet<ReadConnection<CountingSession>>(service).make_connection(server.host,
                                                                                   server.port());
    }
    void run_until(const std::function<bool()>& done) {
        // An io_context that has run out of work stays stopped, and poll() would then return at
        // once, so each round restarts it first.
        pump_until([&] { return service.restart(), service.poll(), done(); }, "the connection");
    }

    ScriptedNetwork network;
    ScriptedServer& server = network.game;
    boost::asio::io_context service;
};

TEST_F(ConnectionTest, LogsOutOnceHoweverItEnds) {
    // In order: a local stop, an orderly close, a reset, a command that validate() refuses and one
    // for which call() returns false.
    const std::function<void(Connection&)> endings[] = {
        [](Connection& connection) { connection.stop(); },
        [&](Connection&) { server.close(); },
        [&](Connection&) { server.reset(); },
        [&](Connection&) { server.write(encode_frame(CountingSession::invalid_command)); },
        [&](Connection&) { server.write(encode_frame(CountingSession::fatal_command)); },
    };
    engine::Clock::take_over({});
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        CountingSession::updates = CountingSession::log_outs = 0;
        std::shared_ptr<Connection> connection = connect();
        connection->start_session_update();

        end(*connection);
        run_until([&] { return !connection->is_open(); });
        // Stopping a connection that has already ended must not log out again.
        connection->stop();
        EXPECT_TRUE(connection->write(PackageGen::create(KEEP_ALIVE_CMD)).failed());
        engine::Clock::advance(CountingSession::update_period);
        // A whole update period passes after the end, yet the total expected below stays at one
        // update.
        connection->poll_session_timer();

        EXPECT_EQ(CountingSession::log_outs, 1);
        EXPECT_EQ(CountingSession::updates, 1);
        // Drops the test's own reference. Were the connection part of a reference cycle, the weak
        // pointer would never expire.
        const std::weak_ptr<Connection> watched = std::exchange(connection, nullptr);
        run_until([&] { return watched.expired(); });
    }
}

TEST_F(ConnectionTest, ReadsOnAfterAHandlerHasFailedToBuildAScreen) {
    LogWatch log;
    const std::shared_ptr<Connection> connection = connect();
    // The fatal command ends the link, so seeing it closed proves that the frame behind the
    // throwing one was still read.
    server.write(encode_frame(CountingSession::throwing_command) +
                 encode_frame(CountingSession::fatal_command));

    run_until([&] { return !connection->is_open(); });
    EXPECT_TRUE(log.take("no such widget"));
}

TEST_F(ConnectionTest, CompletesAsynchronousWorkOnlyWhenPolled) {
    const std::shared_ptr<Connection> connection = connect();
    std::vector<std::string> done;
    connection->execute([&] { done.emplace_back("task"); });
    connection->async_write(PackageGen::create(GameCommand::sales),
                            [&](Connection::ErrorCode error, const PackagePtr&) {
                                done.emplace_back(error ? "failed" : "written");
                            });
    // Neither callback may run inside the call that queued it.
    EXPECT_TRUE(done.empty());

    run_until([&] { return done.size() == 2; });
    EXPECT_THAT(done, testing::UnorderedElementsAre("task", "written"));
    EXPECT_EQ(server.next_request().command, GameCommand::sales);
}

}  // namespace
