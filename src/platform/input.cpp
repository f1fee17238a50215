/*
 * Translates Qt's buttons, modifiers, cursors and keys into the program's own codes. The functions
 * keep no state, and input without a counterpart falls back to a fixed value instead of failing.
 */
#include "platform/input.h"

#include <array>
#include <utility>

MouseButton mouseButtonFromQt(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Any other button, such as a side button, counts as the left one.
    default:
        return MouseButton::Left;
    }
}

ShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Modifiers and held buttons share one set of bits: Shift with the left button down gives 1 |
    // 8 = 9.
    ShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= Shift::ShiftKey;
    if (modifiers & Qt::AltModifier)
        shift |= Shift::AltKey;
    if (modifiers & Qt::ControlModifier)
        shift |= Shift::CtrlKey;
    if (buttons & Qt::LeftButton)
        shift |= Shift::LeftButton;
    if (buttons & Qt::RightButton)
        shift |= Shift::RightButton;
    if (buttons & Qt::MiddleButton)
        shift |= Shift::MiddleButton;
    return shift;
}

Qt::CursorShape cursorShapeOf(PointerShape cursor)
{
    return cursor == PointerShape::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

// Ranges are tested first, then the table. Key_5 stays 53 on the main keys but becomes 96 + 5 =
// 101 with the keypad modifier.
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Digits and letters share their codes with Qt; keypad digits have their own.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return modifiers & Qt::KeypadModifier ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    // The twelve codes are consecutive on both sides, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    // Several Qt keys may share a code: Backtab, which Qt sends for Shift+Tab, is Tab again, and
    // the keypad's Enter is Return.
    static constexpr std::array<std::pair<int, int>, 19> table {{
            {Qt::Key_Backspace, KeyCode::Backspace},
            {Qt::Key_Tab, KeyCode::Tab},
            {Qt::Key_Backtab, KeyCode::Tab},
            {Qt::Key_Return, KeyCode::Return},
            {Qt::Key_Enter, KeyCode::Return},
            {Qt::Key_Shift, 16},
            {Qt::Key_Control, 17},
            {Qt::Key_Alt, 18},
            {Qt::Key_Escape, KeyCode::Escape},
            {Qt::Key_Space, KeyCode::Space},
            {Qt::Key_PageUp, 33},
            {Qt::Key_PageDown, 34},
            {Qt::Key_End, 35},
            {Qt::Key_Home, 36},
            {Qt::Key_Left, KeyCode::Left},
            {Qt::Key_Up, KeyCode::Up},
            {Qt::Key_Right, KeyCode::Right},
            {Qt::Key_Down, KeyCode::Down},
            {Qt::Key_Delete, KeyCode::Delete},
    }};
    for (const auto& [qt, code] : table)
        if (qt == qtKey)
            return code;
    if (qtKey == Qt::Key_Insert)
        return 45;
    return 0;
}
