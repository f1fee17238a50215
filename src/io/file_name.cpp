#include "io/file_name.h"

#include <filesystem>

namespace {

constexpr int DroppedCharacters = 5;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string shortFileName(const std::string& path)
{
    std::string name = std::filesystem::path(path).filename().string();
    for (int i = 0; i < DroppedCharacters && !name.empty(); ++i) {
        while (!name.empty() && isContinuationByte(name.back()))
            name.pop_back();
        if (!name.empty())
            name.pop_back();
    }
    return name;
}
