#pragma once
// Mouse buttons, shift state, cursors and key codes in the classic words, and their Qt sources.

#include "base/input_codes.h"

#include <Qt>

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


MouseButton mouseButtonFromQt(Qt::MouseButton button);
ShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
Qt::CursorShape cursorShapeOf(PointerShape cursor);
// 0 for a key that has no classic code.
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
