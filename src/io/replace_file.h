#pragma once
// Writing a file so that a failure never costs the previous one.

#include <cstddef>
#include <cstdint>
#include <string>

// Makes `path` hold exactly `count` bytes: written to a temporary file in the same folder and
// renamed over the old file only once wholly written. False when anything fails; the old file
// is then as it was and the temporary is gone. An existing file that may not be written, or
// that is no regular file, is refused.
bool ReplaceFileContents(const std::string& path, const std::uint8_t* bytes, std::size_t count);
