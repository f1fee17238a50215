#pragma once
// Cases that need a user whom the file system holds to permissions. Root may read and write
// any file, so when the tests run as root these cases run in a forked child that has become
// nobody; otherwise they run directly, as the tests' own user.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace iotest {

constexpr uid_t NobodyUid = 65534;
constexpr gid_t NobodyGid = 65534;

bool runningAsRoot();

// A fresh folder that the user of asUnprivileged owns. Removed with everything in it, also
// when a case took away its write permission.
class UnprivilegedFolder
{
public:
    UnprivilegedFolder();
    ~UnprivilegedFolder();
    UnprivilegedFolder(const UnprivilegedFolder&) = delete;
    UnprivilegedFolder& operator=(const UnprivilegedFolder&) = delete;

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    const std::filesystem::path& folder() const { return folder_; }
    // The names in the folder, sorted: a temporary left behind shows here.
    std::vector<std::string> names() const;

private:
    std::filesystem::path folder_;
};

// Runs `body` as nobody (or directly, see above). Its EXPECTs and ASSERTs report as usual;
// from a child they are printed there, and the child's failure fails the calling test.
void asUnprivileged(const std::function<void()>& body);

} // namespace iotest
