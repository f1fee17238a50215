#pragma once
// The name a puzzle is shown under.

#include <string>

// The path without its folder and without its ending: "dir/easy1.futo" gives "easy1",
// "abc123.txt" gives "abc123". A name ending in ".futo" loses its last five characters, as
// they always did, counted as UTF-8 characters; any other name loses its own extension.
std::string shortFileName(const std::string& path);
