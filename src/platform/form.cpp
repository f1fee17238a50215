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
    void paintEvent(QPaintEvent*) override { form_->paintClient(); }

private:
    Form* form_;
};

Form::Form(QWidget* parent)
    : QWidget(parent, FixedWindow),
      surface_(size(), QImage::Format_RGB32),
      canvas_(surface_),
      client_(new FormClient(this))
{
    surface_.fill(toQColor(colour_));
    setFocusPolicy(Qt::StrongFocus);
    placeClient();
    canvas_.setChangeHandler([this] {
        if (!painting_)
            client_->update();
    });
    // Key preview: the form sees the keys of every widget of its window before they do.
    qApp->installEventFilter(this);
}

Form::~Form() { qApp->removeEventFilter(this); }

void Form::setClientSize(int width, int height)
{
    if (surface_.size() != QSize(width, height)) {
        canvas_.flush();
        surface_ = QImage(width, height, QImage::Format_RGB32);
        surface_.fill(toQColor(colour_));
        pending_ = true;
        client_->update();
    }
    placeClient();
}

void Form::setMenuBar(QMenuBar* bar)
{
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    placeClient();
}

void Form::placeClient()
{
    const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, surface_.width(), top);
    client_->setGeometry(0, top, surface_.width(), surface_.height());
    setFixedSize(surface_.width(), top + surface_.height());
}

void Form::setCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string Form::caption() const { return windowTitle().toStdString(); }

void Form::setColour(Colour colour)
{
    colour_ = colour;
    invalidate();
}

void Form::setWindowFont(const Font& font)
{
    setFont(makeFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(font.colour));
    colours.setColor(QPalette::ButtonText, toQColor(font.colour));
    colours.setColor(QPalette::Text, toQColor(font.colour));
    setPalette(colours);
}

void Form::setMinimizeButton(bool shown) { setWindowFlag(Qt::WindowMinimizeButtonHint, shown); }

void Form::centerOnScreen()
{
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect area = target->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::setPosition(int left, int top)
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

void Form::invalidate()
{
    pending_ = true;
    client_->update();
    for (GraphicControl* control : findChildren<GraphicControl*>())
        control->invalidate();
}

void Form::repaintNow()
{
    if (pending_)
        runPaint();
    client_->update();
    for (GraphicControl* control : findChildren<GraphicControl*>())
        control->repaintNow();
}

void Form::runPaint()
{
    pending_ = false;
    painting_ = true;
    surface_.fill(toQColor(colour_));
    {
        ::Canvas::Batch batch(canvas_);
        paintForm();
    }
    painting_ = false;
}

ModalResult Form::showModal()
{
    modalResult_ = ModalResult::None;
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

void Form::setModalResult(ModalResult result)
{
    modalResult_ = result;
    if (result != ModalResult::None && modalLoop_)
        close();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        if (modalResult_ == ModalResult::None)
            modalResult_ = ModalResult::Cancel;
        modalLoop_->quit();
    }
    event->accept();
}

void Form::paintClient()
{
    if (pending_)
        runPaint();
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
        // No shortcut takes a key from the form, but those of its own actions and the menu
        // bar's letters (Alt+F opens "File").
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isActionShortcut(key) || isMenuBarKey(key))
            return false;
        event->accept();
        return true;
    }
    const QPointer<QWidget> target = widget; // a handler may take the widget away
    if (isEnabled() && previewKey(static_cast<const QKeyEvent&>(*event)) && target) {
        // On to the widget, and from there to its parents while they ignore it, as Qt would
        // have done; without this detour the form would see the key again at every parent.
        passing_ = event;
        QCoreApplication::instance()->notify(target, event);
        passing_ = nullptr;
    }
    event->accept();
    return true;
}

bool Form::isActionShortcut(const QKeyEvent& event) const
{
    const QKeySequence pressed(event.keyCombination());
    for (const QAction* action : findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

bool Form::isMenuBarKey(const QKeyEvent& event) const
{
    if (!menuBar_ || event.modifiers() != Qt::AltModifier)
        return false;
    for (const QAction* menu : menuBar_->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(menu->text());
        if (!letter.isEmpty()
            && letter.matches(QKeySequence(event.keyCombination())) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool Form::previewKey(const QKeyEvent& event)
{
    bool passOn = true;
    int key = keyCodeFromQt(event.key(), event.modifiers());
    if (key != 0) {
        keyDown(key, shiftStateFromQt(event.modifiers(), Qt::NoButton));
        passOn = key != 0;
    }
    const QString text = event.text();
    if (text.size() == 1) {
        const char16_t typed = text.front().unicode();
        if (typed < 256 && typed != 127) { // Delete types nothing
            char ch = char(typed);
            keyPress(ch);
            passOn = passOn && ch != 0;
        }
    }
    return passOn;
}
