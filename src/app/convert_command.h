#pragma once
// kelvaro --convert IN OUT [--to futo|block|id]

#include "app/command_line.h"

// Reads IN in whichever of the three forms it is, or a picture of a puzzle (PNG, JPEG, WebP:
// a photo, a scan, a screenshot), and writes it to OUT in the form --to names,
// else the one OUT's extension names (.futo, .txt for a block). "-" is standard input or
// output; standard output takes a block unless --to says otherwise.
int runConvert(const Arguments& arguments, Console& console);
