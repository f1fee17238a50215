#pragma once
// The name a puzzle is shown under.

#include <string>

// The path without its folder and without its last five characters, the length of ".futo",
// whatever the name really ends in: "dir/easy1.futo" gives "easy1", "abc.txt" gives "ab".
// Characters, not bytes: the name is UTF-8 and is never cut inside a character.
std::string shortFileName(const std::string& path);
