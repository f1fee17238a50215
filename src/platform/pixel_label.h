#pragma once
// A label drawn as at one device pixel per pixel, and shown on a screen that scales the window
// by a whole factor with every pixel enlarged: its text, frame and picture look exactly as they
// do at their written size, beside the forms' own surfaces, which are enlarged the same way.

#include <QLabel>

class PixelLabel : public QLabel
{
public:
    explicit PixelLabel(QWidget* parent = nullptr);
    PixelLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
