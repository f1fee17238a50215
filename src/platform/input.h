#pragma once
// Mouse buttons, shift state, cursors and key codes in the classic words, and their Qt sources.

#include <Qt>

enum class MouseButton { Left, Right, Middle };

using ShiftState = unsigned;
namespace Shift {
inline constexpr ShiftState ShiftKey = 1;
inline constexpr ShiftState AltKey = 2;
inline constexpr ShiftState CtrlKey = 4;
inline constexpr ShiftState LeftButton = 8; // mouse buttons held
inline constexpr ShiftState RightButton = 16;
inline constexpr ShiftState MiddleButton = 32;
} // namespace Shift

enum class PointerShape { Default, Arrow, HandPoint };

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

MouseButton mouseButtonFromQt(Qt::MouseButton button);
ShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
Qt::CursorShape cursorShapeOf(PointerShape cursor);
// 0 for a key that has no classic code.
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
