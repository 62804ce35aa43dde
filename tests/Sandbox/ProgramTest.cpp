// ninefold-sandbox as a process of its own.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "tests/Sandbox/SandboxTest.h"
#include "tools/support/TempFolder.h"

namespace sandbox {
namespace {

using testing::HasSubstr;

// Runs the server as a child whose output and errors share one pipe. The constructor returns once
// the first line is in, which tells either the ports or the reason for giving up, so tests need no
// waiting of their own.
class Process {
public:
    explicit Process(const std::filesystem::path& database, const std::string& port = "0") {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        _id = fork();
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execl(NINEFOLD_SANDBOX_PROGRAM, "ninefold-sandbox", "--database", database.c_str(), "--port",
                  port.c_str(), nullptr);
            // Reached only if execl fails. _exit keeps the forked copy from running the test
            // program's own exit handlers.
            _exit(EXIT_FAILURE);
        }
        // With this end left open here, the read below would never see the end of output from a
        // child that died without a line.
        close(ends[1]);
        _output = ends[0];
        for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';) first_line += letter;
    }
    Process(const Process&) = delete;
    ~Process() {
        if (_id > 0) end(SIGKILL);
        close(_output);
    }

    Ports ports() const {
        Ports ports;
        EXPECT_EQ(std::sscanf(first_line.c_str(), "The sandbox is ready: channel %hu, account %hu, game %hu",
                              &ports.channel, &ports.account, &ports.game),
                  3)
            << first_line;
        return ports;
    }

    // Both give the exit status, or -1 if a signal ended it.
    int wait() {
        int status = 0;
        // Clearing _id keeps the destructor from signalling a process number that has been reaped
        // and may be in use again.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int end(int signal) {
        if (_id > 0) kill(_id, signal);
        return wait();
    }

    std::string first_line;

private:
    pid_t _id;
    int _output;
};

class Program : public SandboxTest {
protected:
    // Declared before database, whose path is built from it.
    TempFolder folder;
    std::filesystem::path database = folder.path() / "sandbox.db";
};

TEST_F(Program, AKillLosesNothingThatWasAnswered) {
    Process first(database);
    outside = first.ports();
    const auto client = sign_in("mei");
    const Answer gift = client->ask<Id>(get_gift, id_field("ninefold"));
    EXPECT_EQ(first.end(SIGKILL), -1);
    int gold = 0;
    // Values are totals, so the last gold push is what the role must own after the restart.
    for (const auto& change : gift.all<NumericalChangeInform>(numerical_change))
        if (change.type() == NumericalChangeInform::GOLD) gold = change.value();
    EXPECT_GT(gold, client->at_log_on.gold());
    EXPECT_TRUE(client->is_closed());

    Process second(database);
    outside = second.ports();
    const auto again = sign_in("mei");
    EXPECT_EQ(again->at_log_on.id(), client->at_log_on.id());
    EXPECT_EQ(again->at_log_on.gold(), gold);
    // The use of the gift code has survived the kill along with the gold.
    EXPECT_EQ(again->ask<Id>(get_gift, id_field("ninefold")).refusal(), Fail::gift_code_incorrect);
    EXPECT_EQ(second.end(SIGTERM), EXIT_SUCCESS);
}

TEST_F(Program, ASecondOneSaysWhatIsInUse) {
    const Process running(database);
    Process same_file(database);
    // ASSERT leaves the test if the second server did start; wait() would block on it, while the
    // destructor kills it.
    ASSERT_THAT(same_file.first_line, HasSubstr("sandbox.db is in use; is another sandbox running?"));
    EXPECT_EQ(same_file.wait(), EXIT_FAILURE);

    Process same_port(folder.path() / "other.db", std::to_string(running.ports().game));
    ASSERT_THAT(same_port.first_line, HasSubstr(" is in use; is another sandbox running?"));
    EXPECT_EQ(same_port.wait(), EXIT_FAILURE);
}

}  // namespace
}  // namespace sandbox
