/*
 * Reads a bounded start of a file and reports failures as text. One descriptor serves the type
 * check and the reading, so the file that was checked is the one read, even if its name is given
 * to another meanwhile.
 */
#include "io/read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Must be called right after the failed call, before another one can change errno.
std::string systemReason() { return std::generic_category().message(errno); }

} // namespace

FileStart readFileStart(const std::string& path, std::size_t limit, bool streams)
{
    FileStart start;
    // Without streams nothing may wait: opening a pipe for reading would wait for a writer.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (streams ? 0 : O_NONBLOCK);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        start.missing = errno == ENOENT;
        start.error = systemReason();
        return start;
    }
    struct stat status
    { };
    if (::fstat(fd, &status) != 0) {
        start.error = systemReason();
    } else if (S_ISDIR(status.st_mode)) {
        start.error = "is a folder";
    } else if (!S_ISREG(status.st_mode) && !streams) {
        start.error = "is not a regular file";
    } else {
        // One byte beyond the limit is asked for, so that a caller can tell a longer file from one
        // that just fits.
        start.bytes.resize(limit + 1);
        std::size_t done = 0;
        // A read may deliver less than asked, as pipes often do, so it repeats until the buffer is
        // full or a read of 0 marks the end.
        while (done < start.bytes.size()) {
            const ssize_t got = ::read(fd, start.bytes.data() + done, start.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                start.error = systemReason();
                break;
            }
            if (got == 0)
                break;
            done += std::size_t(got);
        }
        start.bytes.resize(done);
    }
    ::close(fd);
    // An error after some bytes had arrived drops them, so no partial contents accompany an error.
    if (!start.error.empty())
        start.bytes.clear();
    return start;
}
