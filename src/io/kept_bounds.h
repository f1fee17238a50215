#pragma once
// The one bound of every file the program keeps between runs (the game, the solves, the
// settings): it reads none larger, and writes none larger, leaving out the oldest of what it
// keeps instead.

#include <cstddef>

inline constexpr std::size_t MaxKeptFileBytes = std::size_t(16) << 20;
