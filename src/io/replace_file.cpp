#include "io/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int NameAttempts = 100;
constexpr int MaxLinkHops = 40; // as the kernel allows before ELOOP

std::function<bool(FileStep)>& stepHook()
{
    static std::function<bool(FileStep)> hook;
    return hook;
}

// False, with errno set as a full disk sets it, when a test makes this step fail.
bool allowed(FileStep step)
{
    if (stepHook() && stepHook()(step)) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// 0, or the error of the call that failed.
int lastError() { return errno != 0 ? errno : EIO; }

WriteResult outcome(int error)
{
    if (error == 0)
        return {true, {}};
    return {false, std::generic_category().message(error)};
}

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

fs::path folderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A name of the folder that no file has yet; short, so that the longest legal name of a
// target still leaves room.
fs::path freshName(const fs::path& folder)
{
    static std::mt19937 random {std::random_device {}()};
    char name[32];
    std::snprintf(name, sizeof name, ".kelvaro-%08x.tmp", unsigned(random()));
    return folder / name;
}

int writeAllAt(int fd, std::string_view bytes)
{
    off_t offset = 0;
    while (!bytes.empty()) {
        if (!allowed(FileStep::Write))
            return lastError();
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? lastError() : EIO;
        bytes.remove_prefix(std::size_t(written));
        offset += written;
    }
    return 0;
}

// For pipes and devices, which have no positions.
int writeStream(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        if (!allowed(FileStep::Write))
            return lastError();
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? lastError() : EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

int readAll(int fd, std::string& bytes, std::size_t sizeHint)
{
    bytes.resize(sizeHint + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(2 * bytes.size());
        if (!allowed(FileStep::Read))
            return lastError();
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastError();
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return 0;
}

int syncFile(int fd)
{
    if (!allowed(FileStep::Sync) || ::fsync(fd) != 0)
        return lastError();
    return 0;
}

int truncateFile(int fd, std::size_t size)
{
    if (!allowed(FileStep::Truncate) || ::ftruncate(fd, off_t(size)) != 0)
        return lastError();
    return 0;
}

// A rename is on the disk once its folder is; a crash may otherwise lose it. Best effort.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A file being written beside its target: unnamed (O_TMPFILE) where the file system allows it,
// so that a kill leaves nothing behind, else under a fresh name.
class Temporary
{
public:
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }

    // 0, or the error that left no temporary in `folder`.
    int open(const fs::path& folder, mode_t mode)
    {
        if (!allowed(FileStep::Open))
            return lastError();
        static const bool procMounted = fs::exists("/proc/self/fd");
        if (procMounted) {
            fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0)
                return 0;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return lastError();
        }
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const fs::path name = freshName(folder);
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST)
                return lastError();
        }
        return EEXIST;
    }

    int fd() const { return fd_; }

    // Puts the temporary in the place of `target`: over an old file by a rename, or as a new
    // file by a link that makes the unnamed one appear whole at once.
    int publish(const fs::path& target, bool replacing)
    {
        if (name_.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (!replacing) {
                if (!allowed(FileStep::Link)
                    || ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW)
                            != 0)
                    return lastError();
                return 0;
            }
            // No link replaces a file: a name of its own first, then the rename.
            for (int attempt = 0;; ++attempt) {
                const fs::path name = freshName(folderOf(target));
                if (!allowed(FileStep::Link))
                    return lastError();
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW)
                    == 0) {
                    name_ = name;
                    break;
                }
                if (errno != EEXIST || attempt == NameAttempts)
                    return lastError();
            }
        }
        if (!allowed(FileStep::Rename) || ::rename(name_.c_str(), target.c_str()) != 0)
            return lastError();
        name_.clear();
        return 0;
    }

private:
    int fd_ = -1;
    fs::path name_; // empty while unnamed, and once it has its target's name
};

// No temporary that the rename would leave with the old owner and group, or none at all: the
// file must be written in place, or, when new, cannot be.
constexpr int Unsuitable = -1;

// `old` is the file being replaced, or null for a new one. 0, Unsuitable, or the error that
// left everything as it was.
int writeThroughTemporary(const fs::path& target, const struct stat* old, std::string_view bytes)
{
    // Private until it has the old file's permissions.
    Temporary temporary;
    if (const int error = temporary.open(folderOf(target), old ? 0600 : 0666))
        return old ? Unsuitable : error;
    const int fd = temporary.fd();
    if (old) {
        struct stat now
        { };
        const bool sameOwner =
                ::fstat(fd, &now) == 0 && now.st_uid == old->st_uid && now.st_gid == old->st_gid;
        // fchown clears the set-id bits, so the permissions come after it.
        if (!sameOwner
            && (!allowed(FileStep::Owner) || ::fchown(fd, old->st_uid, old->st_gid) != 0))
            return Unsuitable;
    }
    if (const int error = writeAllAt(fd, bytes))
        return error;
    if (old && (!allowed(FileStep::Permissions) || ::fchmod(fd, old->st_mode & 07777) != 0))
        return lastError();
    if (const int error = syncFile(fd))
        return error;
    if (const int error = temporary.publish(target, old != nullptr))
        return error;
    syncFolder(folderOf(target));
    return 0;
}

int writeInPlace(const fs::path& target, const struct stat& old, std::string_view bytes)
{
    // Read and write: without the old contents a failure could not be undone.
    if (!allowed(FileStep::Open))
        return lastError();
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    struct stat now
    { };
    std::string previous;
    int error = 0;
    if (::fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        error = EBUSY; // another file took the name meanwhile
    else
        error = readAll(fd, previous, std::size_t(now.st_size));
    if (error == 0) {
        // Until the file is cut to the new length, line ends stand where the old tail was: a
        // kill in between leaves the new contents and blank lines, not the old tail.
        std::string padded(bytes);
        if (padded.size() < previous.size())
            padded.resize(previous.size(), '\n');
        error = writeAllAt(fd, padded);
        if (error == 0)
            error = syncFile(fd);
        if (error == 0 && padded.size() != bytes.size())
            error = truncateFile(fd, bytes.size());
        if (error == 0 && padded.size() != bytes.size())
            error = syncFile(fd);
        if (error != 0) {
            // Best effort: the cause of the failure (a full disk, a size limit, a failing
            // device) may defeat this write too. Nor is the swap atomic: other readers, or the
            // disk after a crash, may see it half done.
            if (writeAllAt(fd, previous) == 0 && truncateFile(fd, previous.size()) == 0)
                syncFile(fd);
        }
    }
    // After a successful fsync the contents are on disk whatever close reports.
    ::close(fd);
    return error;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

WriteResult replaceFileContents(const std::string& path, std::string_view bytes)
{
    const fs::path target = resolvedTarget(path);
    struct stat old
    { };
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return outcome(lastError());
        const int error = writeThroughTemporary(target, nullptr, bytes);
        return outcome(error == Unsuitable ? EACCES : error);
    }
    if (S_ISDIR(old.st_mode))
        return {false, "is a folder"};
    if (!S_ISREG(old.st_mode))
        return {false, "is not a regular file"};
    if (::access(target.c_str(), W_OK) != 0)
        return outcome(lastError());

    // A rename would split off the other names of the file.
    if (old.st_nlink == 1) {
        const int error = writeThroughTemporary(target, &old, bytes);
        if (error != Unsuitable)
            return outcome(error);
    }
    return outcome(writeInPlace(target, old, bytes));
}

WriteResult writeOutput(const std::string& path, std::string_view bytes)
{
    if (const std::string reason = unusableOutputName(path); !reason.empty())
        return {false, reason};
    struct stat target
    { };
    struct stat standardOutput
    { };
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISREG(target.st_mode) && ::fstat(STDOUT_FILENO, &standardOutput) == 0
        && sameFile(target, standardOutput))
        return outcome(writeStream(STDOUT_FILENO, bytes));
    if (!exists || S_ISREG(target.st_mode))
        return replaceFileContents(path, bytes);
    if (!allowed(FileStep::Open))
        return outcome(lastError());
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return outcome(lastError());
    const int error = writeStream(fd, bytes);
    ::close(fd);
    return outcome(error);
}

std::string unusableOutputName(const std::string& path, std::string_view ending)
{
    if (path.empty())
        return "an empty name names no file";
    const fs::path name(path);
    const std::string last = name.filename().string();
    std::error_code error;
    if (last.empty() || last == "." || last == ".." || fs::is_directory(name, error))
        return "is a folder";
    if (!ending.empty() && last == ending)
        return "needs a name before " + std::string(ending);
    return {};
}

void setFileStepHook(std::function<bool(FileStep)> hook) { stepHook() = std::move(hook); }
