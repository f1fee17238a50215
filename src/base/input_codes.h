#pragma once
// Mouse buttons and key codes in the classic words, as the board's input takes them: plain
// values that the windows translate from their toolkit's.

enum class MouseButton { Left, Right, Middle };

// Key codes as key handlers receive them; digits are 48..57 and letters 65..90.
namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
} // namespace KeyCode
