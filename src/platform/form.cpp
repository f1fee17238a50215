#include "platform/form.h"

#include "platform/graphic_control.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

// Shows the form's surface.
class FormClient final : public QWidget
{
public:
    explicit FormClient(Form* form) : QWidget(form), form_(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { form_->PaintClient(); }

private:
    Form* form_;
};

Form::Form(QWidget* parent)
    : QWidget(parent, FixedWindow),
      surface_(size(), QImage::Format_RGB32),
      canvas_(surface_),
      client_(new FormClient(this))
{
    surface_.fill(ToQColor(color_));
    setFocusPolicy(Qt::StrongFocus);
    PlaceClient();
    canvas_.SetChangeHandler([this] {
        if (!painting_)
            client_->update();
    });
    // Key preview: the form sees the keys of every widget of its window before they do.
    qApp->installEventFilter(this);
}

Form::~Form() { qApp->removeEventFilter(this); }

void Form::SetClientSize(int width, int height)
{
    if (surface_.size() != QSize(width, height)) {
        canvas_.Flush();
        surface_ = QImage(width, height, QImage::Format_RGB32);
        surface_.fill(ToQColor(color_));
        pending_ = true;
        client_->update();
    }
    PlaceClient();
}

void Form::SetMenuBar(QMenuBar* bar)
{
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    PlaceClient();
}

void Form::PlaceClient()
{
    const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, surface_.width(), top);
    client_->setGeometry(0, top, surface_.width(), surface_.height());
    setFixedSize(surface_.width(), top + surface_.height());
}

void Form::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::SetColor(TColor colour)
{
    color_ = colour;
    Invalidate();
}

void Form::SetWindowFont(const TFont& font)
{
    setFont(MakeFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(font.Color));
    colours.setColor(QPalette::ButtonText, ToQColor(font.Color));
    colours.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colours);
}

void Form::SetMinimizeButton(bool shown) { setWindowFlag(Qt::WindowMinimizeButtonHint, shown); }

void Form::CenterOnScreen()
{
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect area = target->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::SetPosition(int left, int top)
{
    // A place chosen on a large screen may lie partly off a smaller one; keep the window on it,
    // its top left corner first when it is larger than the screen.
    QPoint at(left, top);
    if (const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = target->availableGeometry();
        at.setX(std::max(area.left(), std::min(left, area.right() + 1 - width())));
        at.setY(std::max(area.top(), std::min(top, area.bottom() + 1 - height())));
    }
    move(at);
}

void Form::Invalidate()
{
    pending_ = true;
    client_->update();
    for (GraphicControl* control : findChildren<GraphicControl*>())
        control->Invalidate();
}

void Form::Update()
{
    if (pending_)
        RunPaint();
    client_->update();
    for (GraphicControl* control : findChildren<GraphicControl*>())
        control->Update();
}

void Form::RunPaint()
{
    pending_ = false;
    painting_ = true;
    surface_.fill(ToQColor(color_));
    {
        ::Canvas::Batch batch(canvas_);
        FormPaint();
    }
    painting_ = false;
}

int Form::ShowModal()
{
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_)
        Close();
}

void Form::Close() { close(); }

void Form::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        modalLoop_->quit();
    }
    event->accept();
}

void Form::PaintClient()
{
    if (pending_)
        RunPaint();
    QPainter painter(client_);
    painter.drawImage(0, 0, surface_);
}

bool Form::focusNextPrevChild(bool)
{
    return false; // Tab is a key like the others
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (event == passing_ || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // No shortcut takes a key from the form, but those of its own menus.
        if (IsActionShortcut(static_cast<const QKeyEvent&>(*event)))
            return false;
        event->accept();
        return true;
    }
    const QPointer<QWidget> target = widget; // a handler may take the widget away
    if (isEnabled() && PreviewKey(static_cast<const QKeyEvent&>(*event)) && target) {
        // On to the widget, and from there to its parents while they ignore it, as Qt would
        // have done; without this detour the form would see the key again at every parent.
        passing_ = event;
        QCoreApplication::instance()->notify(target, event);
        passing_ = nullptr;
    }
    event->accept();
    return true;
}

bool Form::IsActionShortcut(const QKeyEvent& event) const
{
    const QKeySequence pressed(event.keyCombination());
    for (const QAction* action : findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

bool Form::PreviewKey(const QKeyEvent& event)
{
    bool passOn = true;
    int key = KeyCodeFromQt(event.key(), event.modifiers());
    if (key != 0) {
        KeyDown(key, ShiftStateFromQt(event.modifiers(), Qt::NoButton));
        passOn = key != 0;
    }
    const QString text = event.text();
    if (text.size() == 1) {
        const char16_t typed = text.front().unicode();
        if (typed < 256 && typed != 127) { // Delete types nothing
            char ch = char(typed);
            KeyPress(ch);
            passOn = passOn && ch != 0;
        }
    }
    return passOn;
}
