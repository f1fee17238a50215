#pragma once
// The program's two web addresses: built in, nothing is read from or kept on the disk.

inline constexpr char helppage[] = "https://kelvaro.example.org/help.html";
inline constexpr char makerpage[] = "https://kelvaro.example.org/";
