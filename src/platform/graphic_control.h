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
    const QImage& Surface();

    // The background: the colour of the window it sits on.
    TColor Color() const { return color_; }
    void SetColor(TColor colour);

    // Left, top in the parent's client coordinates; the surface takes the new size.
    void SetBounds(int left, int top, int width, int height);

    void Invalidate();
    void Update();
    bool PaintPending() const { return pending_; }

    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return cursor_; }

protected:
    // Draws the whole control on canvas(); the default fills it with Color().
    virtual void Paint();

    // x, y in control coordinates. While a button is held, moves keep coming also outside the
    // control (x, y may then be negative or beyond the size); the release comes to this control
    // too. A disabled control gets none of these.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RunPaint();
    void FitSurface();

    QImage surface_;
    ::Canvas canvas_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    bool pending_ = true;
    bool painting_ = false;
};
