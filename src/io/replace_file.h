#pragma once
// Writing a file so that a failure never costs the previous one, a kill at any moment leaves the
// old or the new contents, and a success changes nothing but its contents.

#include "base/write_result.h"

#include <functional>
#include <string>
#include <string_view>

// Makes `path` hold exactly `bytes`; a symbolic link is followed and its target written.
// A new file, or one with a single name in a folder that can take a temporary file with the
// same owner and group, is written to a temporary beside it (unnamed where the file system
// allows, so that a kill leaves nothing behind) and put in its place once wholly written. Any
// other file (more hard links, a read-only folder, the file of another user) is written in
// place: its old contents are read first and put back when writing fails, and new contents
// shorter than the old are padded with line ends until the file is cut to them, so that a kill
// leaves a file that reads as the old or the new. Either way the file keeps its owner, group and
// permissions. On failure the old file is as it was and no temporary is left. An existing file
// that may not be written, that must be written in place but cannot be read, or that is no
// regular file, is refused.
WriteResult replaceFileContents(const std::string& path, std::string_view bytes);

// An output that a command names: a device, a pipe, or the file that standard output already
// writes to (/dev/stdout redirected to a file), is written through as a stream, at its
// position, and never replaced; any other path as replaceFileContents. "-" is the caller's:
// its standard output.
WriteResult writeOutput(const std::string& path, std::string_view bytes);

// Why `path` can make no file to write, or an empty string when it can: an empty name, one that
// names a folder ("out/", ".", an existing folder), or one that is only the `ending` its files
// take (".futo").
std::string unusableOutputName(const std::string& path, std::string_view ending = {});

// The steps of a write, for tests that make one of them fail or stop there.
enum class FileStep { Open, Write, Sync, Truncate, Read, Owner, Permissions, Link, Rename };

// Every step of a write asks `hook` first; true makes the step fail as on a full disk. Tests
// only; an empty function takes the hook away.
void setFileStepHook(std::function<bool(FileStep)> hook);
