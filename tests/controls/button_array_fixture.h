#pragma once
// A 1 x 4 button array on a window, already painted once, that logs its paint and change
// events in the order they come: "paint 2 down", "change 2 down left".

#include "controls/button_array.h"
#include "mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Log = std::vector<std::string>;

// The arrays count and size in bytes; the tests count in ints.
inline std::uint8_t U8(int value) { return static_cast<std::uint8_t>(value); }

class ButtonArrayFixture : public ::testing::Test
{
protected:
    QWidget window;
    TKorArrayBtn array {&window};
    Mouse mouse {array};
    Log log;

    void SetUp() override
    {
        array.SetRows(1);
        array.SetColumns(4);
        array.onBtnPaint = [this](TKorArrayBtn* sender, std::uint8_t nr, TBtnStatus look) {
            EXPECT_EQ(sender, &array);
            log.push_back("paint " + std::to_string(nr) + " " + Name(look));
        };
        array.onBtnChange = [this](TKorArrayBtn* sender, std::uint8_t nr, TBtnStatus status,
                                   TMouseButton button) {
            EXPECT_EQ(sender, &array);
            static const char* const buttons[] = {"left", "right", "middle"};
            log.push_back("change " + std::to_string(nr) + " " + Name(status) + " "
                          + buttons[button]);
        };
        array.Update();
        log.clear();
    }

    static std::string Name(TBtnStatus status)
    {
        static const char* const names[] = {"hidden", "flat", "down", "hi"};
        return names[status];
    }

    // What happened since the last call.
    Log Take() { return std::exchange(log, {}); }

    TPoint Middle(int nr) const
    {
        const TRect r = array.BtnRect(U8(nr));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void MoveOnto(int nr) { mouse.Move(Middle(nr).x, Middle(nr).y); }
    void Press(int nr, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse.Press(Middle(nr).x, Middle(nr).y, button);
    }
    void Release(int nr, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse.Release(Middle(nr).x, Middle(nr).y, button);
    }
    TColor SurfaceAt(int x, int y) { return FromQColor(array.Surface().pixelColor(x, y)); }
};
