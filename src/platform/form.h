#pragma once
// A top-level window in the classic manner: a written client size, a caption, its own surface for
// paintForm, children at pixel positions, and key preview: the form sees every key of its window
// first, as a classic key code in keyDown and as a typed character in keyPress; a key that both
// leave alone then goes to the widget that has the focus (the form itself when none has).
// Tab and the arrow keys are not used for focus moves, and Escape closes nothing by itself.
//
// The written pixels may be shown at another factor (platform/zoom.h): the form opens scaled
// down just enough when it does not fit its screen, and the user may resize it, the aspect kept.

#include "platform/canvas.h"
#include "platform/input.h"

#include <QImage>
#include <QWidget>

#include <string>

class QEventLoop;
class QKeyEvent;
class QMenuBar;

enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void setClientSize(int width, int height); // written pixels; the surface follows
    // The client area: the form's surface is shown here, and children that must keep their
    // place below a menu bar belong here. Without a menu bar it covers the whole form, so a
    // child of the form itself stands at the same place.
    QWidget* client() const { return client_; }
    // A menu bar above the client area; the window grows by the bar's height. The form owns it.
    void setMenuBar(QMenuBar* bar);
    void setCaption(const std::string& caption); // UTF-8
    std::string caption() const;
    void setColour(Colour colour); // what the surface is cleared to
    Colour colour() const { return colour_; }
    void setWindowFont(const Font& font); // inherited by the children
    void setMinimizeButton(bool shown);   // the close button is always there

    // The factor the written pixels are shown at; the window takes the size that shows them.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The largest factor at which the whole window with its frame fits the screen; a factor kept
    // from a larger screen comes down to it at the first show.
    double zoomToFit() const;
    // Places a child at a written rectangle of the client area (platform/zoom.h).
    void placeChild(QWidget& child, const QRect& written) const;

    void centerOnScreen();
    // The frame's top left corner at (left, top), or as near as keeps the window wholly on the
    // screen's available area.
    void setPosition(int left, int top);

    // The form's surface; paintForm draws here and the canvas keeps its settings between
    // paints. Drawing outside paintForm is shown at once and lasts until the next full paint.
    ::Canvas& canvas() { return canvas_; }
    const QImage& surface() const { return surface_; }
    // A full paint of the form (clear with Color(), paintForm) at the next paint event, and a
    // full paint of every graphic control on it.
    void invalidate();
    // Runs the pending paints of the form and its graphic controls now.
    void repaintNow();

    // Shows the form modal to the application and returns when it closes: the modal result,
    // or ModalResult::Cancel when it was closed otherwise.
    ModalResult showModal();
    // A result other than ModalResult::None closes a modal form.
    void setModalResult(ModalResult result);
    ModalResult modalResult() const { return modalResult_; }

signals:
    // The user resized the window to show the written pixels at `zoom`.
    void zoomChosen(double zoom);

protected:
    virtual void paintForm() { }
    // Setting the key (or the character) to 0 keeps it from the focused widget. A Qt key event
    // carries both, so the widget gets neither when either handler took it.
    virtual void keyDown(int& key, ShiftState shift) { (void)key, (void)shift; }
    virtual void keyPress(char& ch) { (void)ch; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the frame adds to the window's size: as the window manager drew it, or an allowance
    // for a title bar and borders before the window is first shown.
    QSize frameExtra() const;
    // Puts the frame's top left corner at `at`.
    void moveFrame(QPoint at);
    friend class FormClient;
    void paintClient();
    void runPaint();
    void placeClient();
    void fitWindow();
    void applyZoom(double zoom);
    QList<QWidget*> placedChildren() const;
    int menuHeight() const;
    QSize sizeAt(double zoom) const; // of the whole window, menu bar included
    // A key that a shortcut of one of the window's actions (a menu's) stands for.
    bool isActionShortcut(const QKeyEvent& event) const;
    bool isMenuBarKey(const QKeyEvent& event) const;
    // Runs the key handlers; false when one of them took the key.
    bool previewKey(const QKeyEvent& event);

    QImage surface_;
    ::Canvas canvas_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    Colour colour_ = Colours::ButtonFace;
    bool pending_ = true;
    bool painting_ = false;
    double zoom_ = 1;
    QSize asked_;          // the size last asked of the window system for zoom_
    bool fitted_ = false;  // to the screen, at the first show
    bool centred_ = false; // and kept so when fitted
    ModalResult modalResult_ = ModalResult::None;
    QEventLoop* modalLoop_ = nullptr;
    const QEvent* passing_ = nullptr; // the key on its way past the preview to the widget
};
