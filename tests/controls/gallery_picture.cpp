#include "gallery_picture.h"

#include "controls/button_array.h"
#include "controls/rotary_drum.h"

#include <QPainter>
#include <QWidget>

#include <string>

namespace {

constexpr int kMargin = 10;

// Captions as the main window draws them: centred, larger and bold when hovered.
void DrawCaption(TKorArrayBtn* sender, std::uint8_t nr, TBtnStatus look)
{
    static const char* const captions[] = {"up", "down", "hover"};
    Canvas& c = sender->canvas();
    c.Font = {"arial", look == stHI ? 22 : 20, TFontStyles(look == stHI ? fsBold : 0), clBlue};
    c.Brush.Style = bsClear;
    const TRect r = sender->BtnRect(nr);
    const std::string text = captions[nr];
    c.TextOut(r.left + (sender->BtnWidth() - c.TextWidth(text)) / 2,
              r.top + (sender->BtnHeight() - c.TextHeight(text)) / 2, text);
}

} // namespace

QImage GalleryPicture()
{
    QImage page(420, 330, QImage::Format_RGB32);
    page.fill(ToQColor(clBtnFace));
    QPainter painter(&page);
    QWidget window;
    int y = kMargin;
    for (TBtnShape shape : {bs3D, bsFlat}) {
        for (int edge : {1, 2}) {
            TKorArrayBtn array(&window);
            array.SetRows(1);
            array.SetColumns(3);
            array.SetBtnWidth(85);
            array.SetBtnHeight(36);
            array.SetBtnSpacing(5);
            array.SetBorder(4);
            array.SetBtnShape(shape);
            array.SetBtnEdge(std::uint8_t(edge));
            array.onBtnPaint = DrawCaption;
            array.Update();
            array.BtnDown(1);
            array.PaintBtn(2, stHI);
            painter.drawImage(kMargin, y, array.Surface());
            y += array.height() + kMargin;
        }
    }

    int x = 300;
    for (int position : {0, 10, 15}) {
        TKor7RotationBtn drum(&window);
        drum.SetBounds(0, 0, 30, 100);
        drum.SetPosition(std::uint8_t(position));
        drum.SetMaximum(15);
        painter.drawImage(x, kMargin, drum.Surface());
        x += 40;
    }
    TKor7RotationBtn lying(&window);
    lying.SetOrientation(orHorizontal);
    lying.SetPosition(5);
    painter.drawImage(300, 130, lying.Surface());
    painter.end();
    return page;
}
