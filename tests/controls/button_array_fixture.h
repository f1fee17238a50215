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
inline std::uint8_t u8(int value) { return static_cast<std::uint8_t>(value); }

class ButtonArrayFixture : public ::testing::Test
{
protected:
    QWidget window;
    ButtonArray array {&window};
    Mouse mouse {array};
    Log log;

    void SetUp() override
    {
        array.setRows(1);
        array.setColumns(4);
        array.onButtonPaint = [this](ButtonArray* sender, std::uint8_t nr, ButtonState look) {
            EXPECT_EQ(sender, &array);
            log.push_back("paint " + std::to_string(nr) + " " + name(look));
        };
        array.onButtonChange = [this](ButtonArray* sender, std::uint8_t nr, ButtonState status,
                                      MouseButton button) {
            EXPECT_EQ(sender, &array);
            static const char* const buttons[] = {"left", "right", "middle"};
            log.push_back("change " + std::to_string(nr) + " " + name(status) + " "
                          + buttons[static_cast<int>(button)]);
        };
        array.repaintNow();
        log.clear();
    }

    static std::string name(ButtonState status)
    {
        static const char* const names[] = {"hidden", "flat", "down", "hi"};
        return names[static_cast<int>(status)];
    }

    // What happened since the last call.
    Log take() { return std::exchange(log, {}); }

    Point middle(int nr) const
    {
        const Rect r = array.buttonRect(u8(nr));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void moveOnto(int nr) { mouse.move(middle(nr).x, middle(nr).y); }
    void press(int nr, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse.press(middle(nr).x, middle(nr).y, button);
    }
    void release(int nr, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse.release(middle(nr).x, middle(nr).y, button);
    }
    Colour surfaceAt(int x, int y) { return fromQColor(array.surface().pixelColor(x, y)); }
};
