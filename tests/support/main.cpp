// The tests' main(). The game lives in singletons, so when several tests are selected each gets a process.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The parent process runs no test itself when several are selected: it starts this program again
// for each one, with a filter that selects just that test. The child then counts one test and goes
// the ordinary way, which is what ends the recursion.
class ProcessForEachTest : public testing::EmptyTestEventListener {
public:
    explicit ProcessForEachTest(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

    void OnTestProgramStart(const testing::UnitTest& program) override {
        if (program.test_to_run_count() <= 1) return;
        std::vector<std::string> failed;
        for (int suite_index = 0; suite_index < program.total_test_suite_count(); ++suite_index) {
            const testing::TestSuite& suite = *program.GetTestSuite(suite_index);
            for (int index = 0; index < suite.total_test_count(); ++index) {
                const testing::TestInfo& test = *suite.GetTestInfo(index);
                const std::string name = std::string(suite.name()) + "." + test.name();
                // should_run() respects the filter given to the parent, so tests that it leaves
                // out start no process.
                if (test.should_run() && !_passes_alone(name)) failed.push_back(name);
            }
        }
        std::cout << "\n" << program.test_to_run_count() << " tests, " << failed.size() << " failed\n";
        for (const std::string& name : failed) std::cout << "  " << name << "\n";
        // Exits before the framework reaches its first test, which would otherwise run all of them
        // here, in one process.
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    bool _passes_alone(const std::string& name) const {
        // The flush puts the name ahead of what the child prints to the same output.
        std::cout << name << std::endl;
        std::vector<std::string> arguments = _arguments;
        // These come after the caller's own flags, and the last --gtest_filter wins.
        arguments.insert(arguments.end(), {"--gtest_brief=1", "--gtest_filter=" + name});
        std::vector<char*> pointers;
        // The pointers are taken once the vector has stopped growing, since growth could move the
        // strings. The null ends the list, as posix_spawn requires.
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        pid_t child = 0;
        int status = 0;
        // The link names this very program, whatever argv[0] says. A status of zero means a normal
        // exit with code 0, so a crash counts as a failure too.
        return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) == 0 &&
               waitpid(child, &status, 0) == child && status == 0;
    }

    std::vector<std::string> _arguments;
};

// Beside the commands that cross the game link, the tests that ran, so that a check can tell the whole suite.
class NameInCommandLog : public testing::EmptyTestEventListener {
public:
    // Each test may run in its own process, so the file is opened to append. Without the variable
    // nothing is written.
    void OnTestEnd(const testing::TestInfo& test) override {
        if (const char* const log = std::getenv("NINEFOLD_COMMAND_LOG"))
            std::ofstream(log, std::ios::app)
                << "test " << test.test_suite_name() << "." << test.name() << "\n"
                << std::flush;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Copies the arguments before InitGoogleMock, which removes the flags it knows from argv; the
    // children need them too. The listener list takes ownership of what is appended.
    auto listener = std::make_unique<ProcessForEachTest>(std::vector<std::string>(argv, argv + argc));
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(listener.release());
    testing::UnitTest::GetInstance()->listeners().Append(new NameInCommandLog);
    return RUN_ALL_TESTS();
}
