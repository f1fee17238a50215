#pragma once
// What writing a file came to: done, or why not, in the system's words ("No space left on
// device") or in ours ("is a folder").

#include <string>

struct WriteResult
{
    bool written = false;
    std::string reason;

    explicit operator bool() const { return written; }
};
