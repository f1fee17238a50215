#pragma once
// Mouse buttons, shift state, cursors and key codes in the classic words, and their Qt sources.

#include <Qt>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8; // mouse buttons held
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;

enum TCursor { crDefault, crArrow, crHandPoint };

// Key codes as key handlers receive them; digits are 48..57 and letters 65..90.
inline constexpr int vkBack = 8;
inline constexpr int vkTab = 9;
inline constexpr int vkReturn = 13;
inline constexpr int vkEscape = 27;
inline constexpr int vkSpace = 32;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vkDelete = 46;

TMouseButton MouseButtonFromQt(Qt::MouseButton button);
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
Qt::CursorShape CursorShapeOf(TCursor cursor);
// 0 for a key that has no classic code.
int KeyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
