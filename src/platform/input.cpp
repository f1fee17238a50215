#include "platform/input.h"

#include <array>
#include <utility>

TMouseButton MouseButtonFromQt(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

Qt::CursorShape CursorShapeOf(TCursor cursor)
{
    return cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

int KeyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Digits and letters share their codes with Qt; keypad digits have their own.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return modifiers & Qt::KeypadModifier ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    static constexpr std::array<std::pair<int, int>, 19> table {{
            {Qt::Key_Backspace, vkBack}, {Qt::Key_Tab, vkTab},      {Qt::Key_Backtab, vkTab},
            {Qt::Key_Return, vkReturn},  {Qt::Key_Enter, vkReturn}, {Qt::Key_Shift, 16},
            {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},         {Qt::Key_Escape, vkEscape},
            {Qt::Key_Space, vkSpace},    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
            {Qt::Key_End, 35},           {Qt::Key_Home, 36},        {Qt::Key_Left, vkLeft},
            {Qt::Key_Up, vkUp},          {Qt::Key_Right, vkRight},  {Qt::Key_Down, vkDown},
            {Qt::Key_Delete, vkDelete},
    }};
    for (const auto& [qt, code] : table)
        if (qt == qtKey)
            return code;
    if (qtKey == Qt::Key_Insert)
        return 45;
    return 0;
}
