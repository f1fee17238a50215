#pragma once
// Reading the start of a file through one descriptor: a pipe without a writer cannot hold a
// window, and a device that never ends gives no more than asked for.

#include <cstddef>
#include <string>

struct FileStart
{
    std::string bytes;    // at most limit + 1 bytes: more than `limit` tells a longer file
    std::string error;    // empty when read; else why not, in the system's words or ours
    bool missing = false; // no file of that name
};

// Up to limit + 1 bytes of the file at `path`. A file that is not a regular one (a pipe, a
// device) is refused with "is not a regular file", without waiting for it, unless `streams`
// allows it; then it is read as it comes, a pipe waiting for its writer as a command's input
// does.
FileStart readFileStart(const std::string& path, std::size_t limit, bool streams);
