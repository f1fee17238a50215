#pragma once
// Writing a file so that a failure never costs the previous one, and a success changes nothing
// but its contents.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes `path` hold exactly `count` bytes; a symbolic link is followed and its target written.
// A new file, or one with a single name in a folder that can take a temporary file with the
// same owner and group, is written to a temporary beside it and renamed over it once wholly
// written. Any other file (more hard links, a read-only folder, the file of another user) is
// written in place: its old contents are read first and put back when writing fails. Either
// way the file keeps its owner, group and permissions. False when anything fails; the old file
// is then as it was and no temporary is left. An existing file that may not be written, that
// must be written in place but cannot be read, or that is no regular file, is refused.
bool replaceFileContents(const std::string& path, const std::uint8_t* bytes, std::size_t count);
