// The monkey test: a seeded random stream of clicks, keys, panel buttons, loads and saves on the
// real main window, with the game's invariants checked after every event.
//
//   monkey_test EVENTS SEED [--no-shrink]
//
// The events run in a child process, so that a crash or a sanitizer report is caught like a
// broken invariant. A failure is then shrunk by replaying prefixes of the same stream (same seed,
// same events): the report gives the seed, the event, the shortest prefix that still fails, and
// that prefix's last events (unless --no-shrink). Exit status 0 when every event passed, 1
// otherwise.

#include "monkey_run.h"

#include <QApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int BrokenStatus = 3; // a child found an invariant broken
constexpr std::size_t ProgressEvery = 100000;

// --- the child: runs the events

// Before each event its number goes to `progress`, so that a crash tells where it came.
int runEvents(int argc, char** argv, std::size_t events, std::uint64_t seed, int progress)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The run's own folders come with the run; the application needs a runtime folder before.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    MonkeyRun run(seed);
    for (std::size_t done = 0; done < events;) {
        const std::uint64_t at = done;
        if (::pwrite(progress, &at, sizeof at, 0) != sizeof at)
            return 2;
        // One event at a time only to keep the record; the run goes on where it stopped.
        const auto failure = run.run(1);
        ++done;
        if (failure) {
            std::printf("monkey: seed %llu, event %zu: %s\n", (unsigned long long)seed,
                        failure->event, failure->what.c_str());
            std::printf("the last events, each with what it led to and the message line:\n");
            for (const std::string& line : run.recent())
                std::printf("  %s\n", line.c_str());
            std::fflush(stdout);
            return BrokenStatus;
        }
        if (done % ProgressEvery == 0 && done < events) {
            std::printf("monkey: %zu events\n", done);
            std::fflush(stdout);
        }
    }
    std::printf("monkey: %zu events of seed %llu, no fault\n", events, (unsigned long long)seed);
    for (const auto& [what, count] : run.figures())
        std::printf("  %-40s %ld\n", what.c_str(), count);
    return 0;
}

// --- the parent: runs children and shrinks

struct ChildResult
{
    bool failed = false;
    std::size_t lastEvent = 0; // the event under way when it ended
    std::string how;
};

ChildResult runChild(std::size_t events, std::uint64_t seed, bool quiet)
{
    char progressName[] = "/tmp/kelvaro-monkey-progress-XXXXXX";
    const int progress = ::mkstemp(progressName);
    ::unlink(progressName);
    ChildResult result;
    if (progress < 0) {
        result = {true, 0, "no progress file"};
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        const std::string count = std::to_string(events);
        const std::string seedText = std::to_string(seed);
        const std::string fd = std::to_string(progress);
        const char* argv[] = {"monkey_test",    "--child",  count.c_str(),
                              seedText.c_str(), fd.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::uint64_t at = 0;
    if (::pread(progress, &at, sizeof at, 0) == sizeof at)
        result.lastEvent = std::size_t(at);
    ::close(progress);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return result;
    result.failed = true;
    result.how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
            : WEXITSTATUS(status) == BrokenStatus
            ? "an invariant broken"
            : "exit status " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report?)";
    return result;
}

// The shortest failing prefix, at most `failing` events long.
std::size_t shrink(std::size_t failing, std::uint64_t seed)
{
    // Deterministic replay makes the event that failed the last of the shortest prefix; only
    // when the one before fails too is the search wider.
    if (failing <= 1 || !runChild(failing - 1, seed, true).failed)
        return failing;
    std::size_t passes = 0;
    while (failing - passes > 1) {
        const std::size_t middle = passes + (failing - passes) / 2;
        if (runChild(middle, seed, true).failed)
            failing = middle;
        else
            passes = middle;
    }
    return failing;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--child")
        return runEvents(argc, argv, std::stoull(argv[2]), std::stoull(argv[3]),
                         std::stoi(argv[4]));
    const bool shrinks = !(argc == 4 && std::string(argv[3]) == "--no-shrink");
    if (argc != 3 && shrinks) {
        std::fprintf(stderr, "usage: %s EVENTS SEED [--no-shrink]\n", argv[0]);
        return 2;
    }
    const std::size_t events = std::stoull(argv[1]);
    const std::uint64_t seed = std::stoull(argv[2]);

    const ChildResult run = runChild(events, seed, false);
    if (!run.failed)
        return 0;
    if (!shrinks)
        return 1;
    std::printf("\nmonkey: seed %llu failed at event %zu: %s; shrinking by replaying prefixes\n",
                (unsigned long long)seed, run.lastEvent, run.how.c_str());
    std::fflush(stdout);
    if (!runChild(run.lastEvent + 1, seed, true).failed) {
        std::printf("monkey: the first %zu events pass on replay: the run is not deterministic\n",
                    run.lastEvent + 1);
        return 1;
    }
    const std::size_t shortest = shrink(run.lastEvent + 1, seed);
    std::printf("monkey: seed %llu, event %zu; the shortest failing prefix is %zu events "
                "(tests/monkey/run %zu %llu), replayed here:\n",
                (unsigned long long)seed, run.lastEvent, shortest, shortest,
                (unsigned long long)seed);
    std::fflush(stdout);
    runChild(shortest, seed, false);
    return 1;
}
