#pragma once
// A windowless control's stand-in: a child widget that keeps its picture in a surface image.
//
// Invalidate() asks for a full Paint(); between paints, drawing on canvas() goes straight onto
// the surface and is shown, so it lasts until the next full paint. The widget's paint event
// only runs a pending Paint() and copies the surface to the screen. Update() runs a pending
// Paint() at once, which is how tests paint without a display.

#include "platform/canvas.h"
#include "platform/input.h"

#include <QImage>
#include <QWidget>

class GraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit GraphicControl(QWidget* parent);

    ::Canvas& canvas();
    const QImage& surface();

    // The background: the colour of the window it sits on.
    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    // Left, top in the parent's client coordinates, in written pixels; the surface takes the
    // new size. The control is shown at its form's factor (platform/zoom.h).
    void setBounds(int left, int top, int width, int height);
    QRect bounds() const; // in written pixels, whatever the factor it is shown at

    void invalidate();
    void repaintNow();
    bool paintPending() const { return pending_; }

    void setPointer(PointerShape cursor);
    PointerShape pointer() const { return cursor_; }

protected:
    // Draws the whole control on canvas(); the default fills it with Color().
    virtual void paint();

    // x, y in control coordinates. While a button is held, moves keep coming also outside the
    // control (x, y may then be negative or beyond the size); the release comes to this control
    // too. A disabled control gets none of these.
    virtual void mouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void mouseMove(ShiftState shift, int x, int y);
    virtual void mouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void mouseEnter();
    virtual void mouseLeave();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void runPaint();
    void fitSurface();

    QImage surface_;
    ::Canvas canvas_;
    Colour colour_ = Colours::ButtonFace;
    PointerShape cursor_ = PointerShape::Default;
    bool pending_ = true;
    bool painting_ = false;
};
