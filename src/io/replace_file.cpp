#include "io/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int NameAttempts = 100;
constexpr int MaxLinkHops = 40; // as the kernel allows before ELOOP

enum class TemporaryOutcome {
    Written,
    Failed,     // the temporary could not be written or renamed; nothing changed
    Unsuitable, // no temporary that the rename would leave with the old owner and group
};

// Saving through a link writes what it points at, even a file that is not there yet.
fs::path resolvedTarget(fs::path path)
{
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops && fs::is_symlink(path, error); ++hop) {
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// A new, empty file beside `target`; -1 when none can be made.
int createTemporary(const fs::path& target, mode_t mode, fs::path& temporary)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device random;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        temporary = folder
                / ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAllAt(int fd, const std::uint8_t* bytes, std::size_t count)
{
    off_t offset = 0;
    while (count > 0) {
        const ssize_t written = ::pwrite(fd, bytes, count, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= std::size_t(written);
        offset += written;
    }
    return true;
}

bool readAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t sizeHint)
{
    bytes.resize(sizeHint + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(2 * bytes.size());
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return true;
}

bool writeWhole(int fd, const std::uint8_t* bytes, std::size_t count)
{
    return writeAllAt(fd, bytes, count) && ::ftruncate(fd, off_t(count)) == 0 && ::fsync(fd) == 0;
}

// `old` is the file being replaced, or null for a new one.
TemporaryOutcome writeThroughTemporary(const fs::path& target, const struct stat* old,
                                       const std::uint8_t* bytes, std::size_t count)
{
    // Private until it has the old file's permissions.
    fs::path temporary;
    const int fd = createTemporary(target, old ? 0600 : 0666, temporary);
    if (fd < 0)
        return TemporaryOutcome::Unsuitable;

    if (old) {
        struct stat made
        { };
        const bool sameOwner =
                ::fstat(fd, &made) == 0 && made.st_uid == old->st_uid && made.st_gid == old->st_gid;
        // fchown clears the set-id bits, so the permissions come after it.
        if (!sameOwner && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return TemporaryOutcome::Unsuitable;
        }
    }
    bool ok = writeAllAt(fd, bytes, count) && (!old || ::fchmod(fd, old->st_mode & 07777) == 0)
            && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok ? TemporaryOutcome::Written : TemporaryOutcome::Failed;
}

bool writeInPlace(const fs::path& target, const struct stat& old, const std::uint8_t* bytes,
                  std::size_t count)
{
    // Read and write: without the old contents a failure could not be undone.
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat now
    { };
    std::vector<std::uint8_t> previous;
    bool ok = ::fstat(fd, &now) == 0 && now.st_dev == old.st_dev && now.st_ino == old.st_ino
            && readAll(fd, previous, std::size_t(now.st_size));
    if (ok && !writeWhole(fd, bytes, count)) {
        // Best effort: the cause of the failure (a full disk, a size limit, a failing device)
        // may defeat this write too, and the file then keeps part of the new contents. Nor is
        // the swap atomic: other readers, or the disk after a crash, may see it half done.
        writeWhole(fd, previous.data(), previous.size());
        ok = false;
    }
    // After a successful fsync the contents are on disk whatever close reports.
    ::close(fd);
    return ok;
}

} // namespace

bool replaceFileContents(const std::string& path, const std::uint8_t* bytes, std::size_t count)
{
    const fs::path target = resolvedTarget(path);
    struct stat old
    { };
    if (::stat(target.c_str(), &old) != 0)
        return errno == ENOENT
                && writeThroughTemporary(target, nullptr, bytes, count)
                == TemporaryOutcome::Written;
    if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)
        return false;

    // A rename would split off the other names of the file.
    if (old.st_nlink == 1) {
        const TemporaryOutcome outcome = writeThroughTemporary(target, &old, bytes, count);
        if (outcome != TemporaryOutcome::Unsuitable)
            return outcome == TemporaryOutcome::Written;
    }
    return writeInPlace(target, old, bytes, count);
}
