/*
 * Composes the gallery page from live controls. Each control is created under a window that is
 * never shown, brought into its look by its setters, and its surface is copied onto the page by
 * one painter. Arrays are stacked down the left side, drums stand to their right.
 */
#include "gallery_picture.h"

#include "controls/button_array.h"
#include "controls/rotary_drum.h"

#include <QPainter>
#include <QWidget>

#include <string>

namespace {

constexpr int kMargin = 10;

// Captions as the main window draws them: centred, larger and bold when hovered.
void drawCaption(ButtonArray* sender, std::uint8_t nr, ButtonState look)
{
    // Indexed by button number, so the callback suits arrays of at most three buttons.
    static const char* const captions[] = {"up", "down", "hover"};
    Canvas& c = sender->canvas();
    c.font = {"arial", look == ButtonState::Hover ? 22 : 20,
              FontStyles(look == ButtonState::Hover ? FontStyle::Bold : 0), Colours::Blue};
    c.brush.style = BrushStyle::Clear;
    const Rect r = sender->buttonRect(nr);
    const std::string text = captions[nr];
    // The text is measured after the font is set, since the hovered caption is larger and bold.
    c.textOut(r.left + (sender->buttonWidth() - c.textWidth(text)) / 2,
              r.top + (sender->buttonHeight() - c.textHeight(text)) / 2, text);
}

} // namespace

QImage galleryPicture()
{
    QImage page(420, 330, QImage::Format_RGB32);
    page.fill(toQColor(Colours::ButtonFace));
    QPainter painter(&page);
    // Declared before the controls so that it outlives them; each child is destroyed first and
    // leaves its parent.
    QWidget window;
    int y = kMargin;
    for (ButtonShape shape : {ButtonShape::Raised, ButtonShape::Flat}) {
        for (int edge : {1, 2}) {
            ButtonArray array(&window);
            array.setRows(1);
            array.setColumns(3);
            array.setButtonWidth(85);
            array.setButtonHeight(36);
            array.setButtonSpacing(5);
            array.setBorder(4);
            array.setButtonShape(shape);
            array.setButtonEdge(std::uint8_t(edge));
            array.onButtonPaint = drawCaption;
            array.repaintNow();
            array.setButtonDown(1);
            // Draws the hover look without a mouse, over the picture that repaintNow has
            // completed.
            array.paintButton(2, ButtonState::Hover);
            painter.drawImage(kMargin, y, array.surface());
            y += array.height() + kMargin;
        }
    }

    // Three drums 30 wide at 300, 340 and 380 end at 410, a margin short of the page's 420.
    int x = 300;
    for (int position : {0, 10, 15}) {
        RotaryDrum drum(&window);
        drum.setBounds(0, 0, 30, 100);
        // Position 15 exceeds the default maximum of 10, but setPosition keeps it until setMaximum
        // makes room.
        drum.setPosition(std::uint8_t(position));
        drum.setMaximum(15);
        painter.drawImage(x, kMargin, drum.surface());
        x += 40;
    }
    RotaryDrum lying(&window);
    lying.setOrientation(Orientation::Horizontal);
    lying.setPosition(5);
    painter.drawImage(300, 130, lying.surface());
    // Ends painting before the image is handed out, as `page` must not be returned with a painter
    // active on it.
    painter.end();
    return page;
}
