/*
 * Runs a test body without root's rights, which would override file permissions and make checks on
 * read-only files pointless. As root it forks, turns the child into nobody and learns the result
 * from the exit status; otherwise the body runs in place. The scratch folder is given to nobody
 * when root creates it, so that the body can write there, and is removed with its object.
 */
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace iotest {

namespace fs = std::filesystem;

namespace {

// Exit statuses of the child, and what the parent makes of them.
constexpr int ChildPassed = 0;
constexpr int ChildFailed = 1;
constexpr int ChildNotNobody = 2;
constexpr int ChildThrew = 3;
// Indexed by the exit status, so the order must follow the constants above.
const char* const ChildOutcomes[] = {
        "passed",
        "failed as nobody (the failures are printed above)",
        "could not become nobody",
        "threw as nobody",
};

} // namespace

bool runningAsRoot() { return ::geteuid() == 0; }

UnprivilegedFolder::UnprivilegedFolder()
{
    std::string pattern = (fs::temp_directory_path() / "kelvaro-user-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    folder_ = pattern;
    if (runningAsRoot() && ::chown(folder_.c_str(), NobodyUid, NobodyGid) != 0)
        throw std::runtime_error("cannot give the scratch folder to nobody");
}

UnprivilegedFolder::~UnprivilegedFolder()
{
    std::error_code error;
    // A test may have taken away the rights needed to empty the folder. Errors are dropped, as a
    // destructor must not throw.
    fs::permissions(folder_, fs::perms::owner_all, error);
    fs::remove_all(folder_, error);
}

std::vector<std::string> UnprivilegedFolder::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void asUnprivileged(const std::function<void()>& body)
{
    if (!runningAsRoot()) {
        body();
        return;
    }

    // Whatever is buffered would otherwise be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) {
        int outcome = ChildNotNobody;
        // The user comes last: after setuid the process may no longer change its groups.
        if (::setgroups(1, &NobodyGid) == 0 && ::setgid(NobodyGid) == 0
            && ::setuid(NobodyUid) == 0) {
            try {
                body();
                // Failures are recorded in the child's own memory, which the parent does not see;
                // only the exit status carries them over.
                outcome = ::testing::Test::HasFailure() ? ChildFailed : ChildPassed;
            } catch (...) {
                outcome = ChildThrew;
            }
        }
        std::fflush(stdout);
        std::fflush(stderr);
        // No exit handlers: they belong to the parent's test run.
        ::_exit(outcome);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    ASSERT_TRUE(WIFEXITED(status)) << "the child as nobody died";
    const int outcome = WEXITSTATUS(status);
    EXPECT_EQ(outcome, ChildPassed)
            << (outcome < int(std::size(ChildOutcomes)) ? ChildOutcomes[outcome] : "unknown");
}

} // namespace iotest
