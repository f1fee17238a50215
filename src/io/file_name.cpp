/*
 * Shortens a path to a display name: first the folder goes, then the ending, which is cut by hand
 * for ".futo" and by stem() otherwise.
 */
#include "io/file_name.h"

#include <filesystem>

namespace {

constexpr int DroppedCharacters = 5;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string shortFileName(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::path(path).filename();
    std::string name = file.string();
    if (!name.ends_with(".futo"))
        return file.stem().string();
    for (int i = 0; i < DroppedCharacters && !name.empty(); ++i) {
        // In UTF-8 the bytes 10xxxxxx follow a character's first byte, so they are removed before
        // it and count as one character with it.
        while (!name.empty() && isContinuationByte(name.back()))
            name.pop_back();
        if (!name.empty())
            name.pop_back();
    }
    return name;
}
