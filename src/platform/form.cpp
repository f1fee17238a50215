#include "platform/form.h"

#include "platform/graphic_control.h"
#include "platform/zoom.h"

#include <algorithm>
#include <cmath>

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
#include <QShowEvent>

namespace {

constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Smaller than this the numbers of a 9 x 9 board cannot be told apart.
constexpr double SmallestZoom = 0.4;
// A resize to just above a whole factor shows that factor: crisp pixels are worth a few spare.
constexpr double WholeSnap = 0.04;

double snapped(double zoom)
{
    const double whole = std::floor(zoom);
    return whole >= 1 && zoom - whole < WholeSnap ? whole : zoom;
}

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
    fitWindow();
}

void Form::setMenuBar(QMenuBar* bar)
{
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    fitWindow();
}

int Form::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

QSize Form::sizeAt(double zoom) const
{
    const QSize shown = zoomed(QRect(QPoint(), surface_.size()), zoom).size();
    return {shown.width(), menuHeight() + shown.height()};
}

void Form::fitWindow()
{
    setMinimumSize(sizeAt(std::min(zoom_, SmallestZoom)));
    asked_ = sizeAt(zoom_);
    resize(asked_);
    placeClient();
}

// The written picture at the window's top, centred in any room the user's size leaves.
void Form::placeClient()
{
    const int top = menuHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), top);
    const QSize shown = sizeAt(zoom_) - QSize(0, top);
    const QPoint at(std::max(0, (width() - shown.width()) / 2),
                    top + std::max(0, (height() - top - shown.height()) / 2));
    if (client_->geometry() == QRect(at, shown))
        return;
    const QList<QWidget*> placed = placedChildren();
    for (QWidget* child : placed)
        keepWrittenGeometry(*child);
    client_->setGeometry(QRect(at, shown));
    for (QWidget* child : placed)
        if (child->parentWidget() == this)
            placeChild(*child, writtenGeometry(*child));
}

void Form::placeChild(QWidget& child, const QRect& written) const
{
    QRect shown = zoomed(written, zoom_);
    if (child.parentWidget() == this) // placed in the client's pixels, shown beside the client
        shown.translate(client_->pos() - QPoint(0, menuHeight()));
    child.setGeometry(shown);
}

// The controls placed at written pixels: those of the client and of the form itself.
QList<QWidget*> Form::placedChildren() const
{
    QList<QWidget*> placed;
    for (QWidget* parent : {static_cast<QWidget*>(const_cast<Form*>(this)), client_})
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != client_ && child != menuBar_ && !child->isWindow())
                placed << child;
    return placed;
}

void Form::setZoom(double zoom)
{
    applyZoom(zoom);
    fitWindow();
}

void Form::applyZoom(double zoom)
{
    if (zoom == zoom_ || zoom <= 0)
        return;
    const QList<QWidget*> placed = placedChildren();
    for (QWidget* child : placed)
        keepWrittenGeometry(*child);
    zoom_ = zoom;
    for (QWidget* child : placed) {
        placeChild(*child, writtenGeometry(*child));
        zoomFont(*child, zoom);
    }
    client_->update();
}

double Form::zoomToFit() const
{
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target || surface_.isNull())
        return 1;
    const QSize room =
            target->availableGeometry().size() - frameExtra() - QSize(0, menuHeight());
    const double fit = std::min(double(room.width()) / surface_.width(),
                                double(room.height()) / surface_.height());
    return std::max(fit, 0.1);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (fitted_ || event->spontaneous())
        return;
    fitted_ = true;
    if (const double fit = zoomToFit(); fit < zoom_) {
        setZoom(fit);
        if (centred_)
            centerOnScreen();
        else
            setPosition(x(), y());
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size() != asked_ && size() != sizeAt(zoom_) && !surface_.isNull()) {
        const int top = menuHeight();
        const double fit = std::min(double(width()) / surface_.width(),
                                    double(height() - top) / surface_.height());
        const double zoom = snapped(std::max(fit, std::min(zoom_, SmallestZoom)));
        if (zoom != zoom_) {
            applyZoom(zoom);
            emit zoomChosen(zoom);
        }
    }
    placeClient();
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
    const QSize outer = size() + frameExtra();
    // The frame's top left corner on the screen, so that the title bar is never above it.
    moveFrame({std::max(area.left(), area.center().x() - outer.width() / 2),
               std::max(area.top(), area.center().y() - outer.height() / 2)});
    centred_ = true;
}

void Form::moveFrame(QPoint at)
{
    // Before the window manager has drawn the frame, a window is placed by its client area
    // (Qt cannot know the frame yet): the client goes where the frame's allowance leaves it.
    const bool drawn = isVisible() && frameGeometry().size() != size();
    const QPoint client = at
            + (drawn ? geometry().topLeft() - frameGeometry().topLeft()
                     : QPoint(FrameMarginsAllowed.left(), FrameMarginsAllowed.top()));
    move(client);
}

QSize Form::frameExtra() const
{
    return isVisible() && frameGeometry().size() != size() ? frameGeometry().size() - size()
                                                            : FrameAllowance;
}

void Form::setPosition(int left, int top)
{
    // A place chosen on a large screen may lie partly off a smaller one: the whole window, its
    // frame and title bar included, is moved onto it, its top left corner first when it is
    // larger than the screen. The position is the frame's, as a window's position is.
    centred_ = false;
    QPoint at(left, top);
    if (const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = target->availableGeometry();
        const QSize outer = size() + frameExtra();
        at.setX(std::max(area.left(), std::min(left, area.right() + 1 - outer.width())));
        at.setY(std::max(area.top(), std::min(top, area.bottom() + 1 - outer.height())));
    }
    moveFrame(at);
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
    drawZoomed(painter, client_->rect(), surface_);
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
