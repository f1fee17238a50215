#pragma once
// A top-level window in the classic manner: fixed client size, a caption, its own surface for
// FormPaint, children at pixel positions, and key preview: the form sees every key of its window
// first, as a classic key code in KeyDown and as a typed character in KeyPress; a key that both
// leave alone then goes to the widget that has the focus (the form itself when none has).
// Tab and the arrow keys are not used for focus moves, and Escape closes nothing by itself.

#include "platform/canvas.h"
#include "platform/input.h"

#include <QImage>
#include <QWidget>

#include <string>

class QEventLoop;
class QKeyEvent;
class QMenuBar;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void SetClientSize(int width, int height); // fixed; the surface follows
    // The client area: the form's surface is shown here, and children that must keep their
    // place below a menu bar belong here. Without a menu bar it covers the whole form, so a
    // child of the form itself stands at the same place.
    QWidget* Client() const { return client_; }
    // A menu bar above the client area; the window grows by the bar's height. The form owns it.
    void SetMenuBar(QMenuBar* bar);
    void SetCaption(const std::string& caption); // UTF-8
    std::string Caption() const;
    void SetColor(TColor colour); // what the surface is cleared to
    TColor Color() const { return color_; }
    void SetWindowFont(const TFont& font); // inherited by the children
    void SetMinimizeButton(bool shown);    // the close button is always there

    void CenterOnScreen();
    void SetPosition(int left, int top);

    // The form's surface; FormPaint draws here and the canvas keeps its settings between
    // paints. Drawing outside FormPaint is shown at once and lasts until the next full paint.
    ::Canvas& canvas() { return canvas_; }
    const QImage& Surface() const { return surface_; }
    // A full paint of the form (clear with Color(), FormPaint) at the next paint event, and a
    // full paint of every graphic control on it.
    void Invalidate();
    // Runs the pending paints of the form and its graphic controls now.
    void Update();

    // Shows the form modal to the application and returns when it closes: the modal result,
    // or mrCancel when it was closed otherwise.
    int ShowModal();
    // A result other than mrNone closes a modal form.
    void SetModalResult(int result);
    int ModalResult() const { return modalResult_; }
    void Close();

protected:
    virtual void FormPaint() { }
    // Setting the key (or the character) to 0 keeps it from the focused widget. A Qt key event
    // carries both, so the widget gets neither when either handler took it.
    virtual void KeyDown(int& key, TShiftState shift) { (void)key, (void)shift; }
    virtual void KeyPress(char& ch) { (void)ch; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormClient;
    void PaintClient();
    void RunPaint();
    void PlaceClient();
    // A key that a shortcut of one of the window's actions (a menu's) stands for.
    bool IsActionShortcut(const QKeyEvent& event) const;
    // Runs the key handlers; false when one of them took the key.
    bool PreviewKey(const QKeyEvent& event);

    QImage surface_;
    ::Canvas canvas_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    TColor color_ = clBtnFace;
    bool pending_ = true;
    bool painting_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    const QEvent* passing_ = nullptr; // the key on its way past the preview to the widget
};
