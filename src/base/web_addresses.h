#pragma once
// The program's two web addresses: built in, nothing is read from or kept on the disk.

// How to play: the rules of the puzzle.
inline constexpr char HelpPage[] = "https://en.wikipedia.org/wiki/Futoshiki";
// The maker's page, behind the logo and at the end of a printed page's credit line.
inline constexpr char MakerPage[] = "https://kelvaro.example.org/";
