// "GO" in the classic window: the search of a press runs in slices from the event loop.

#include "ui/main_window.h"

#include "controls/button_array.h"
#include "platform/message_pump.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace {

bool isPointerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return false;
    }
}

// While a press searches, the mouse does nothing in the window but a press on "clear", which
// stops the search. Releases come through, so that a button pressed before comes up again. The
// window's own key handling sees Escape.
class SearchInputFilter final : public QObject
{
public:
    SearchInputFilter(QWidget* window, QWidget* clear, std::function<void()> stop)
        : window_(window), clear_(clear), stop_(std::move(stop))
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!isPointerInput(event->type()) || !widget || widget->window() != window_)
            return false;
        if (event->type() == QEvent::MouseButtonPress && widget == clear_)
            stop_();
        return true;
    }

private:
    QWidget* window_;
    QWidget* clear_;
    std::function<void()> stop_;
};

} // namespace

void MainWindow::beginSearch()
{
    run(command::BeginSearch {});
    if (!searching())
        return;
    // Paints only: a mouse release handled in the middle of a button's own handler would reach
    // the button before it knows it is pressed, and leave it down.
    processMessages(PumpMode::PaintsOnly);
    searchInputFilter_ =
            std::make_unique<SearchInputFilter>(this, clearButton_, [this] { stopSearch(); });
    qApp->installEventFilter(searchInputFilter_.get());
    searchClock_.start();
    progressShownAt_ = 0;
    searchTimer_->start(0);
    updateMenu();
    // The first slice runs at once: most presses end within it, before anything repaints.
    searchSlice();
}

void MainWindow::searchSlice()
{
    const Outcome outcome = session_.run(command::SearchSlice {hooks_.searchSliceSteps()});
    const bool ended = outcome.searchEnded;
    if (ended)
        endSearch();
    present(outcome);
    if (ended)
        return;
    const qint64 elapsed = searchClock_.elapsed();
    if (elapsed - progressShownAt_ >= hooks_.progressEveryMs()) {
        progressShownAt_ = elapsed;
        run(command::ShowSearchProgress {});
    }
}

void MainWindow::stopSearch()
{
    const Outcome outcome = session_.run(command::StopSearch {});
    endSearch();
    present(outcome);
}

void MainWindow::endSearch()
{
    searchTimer_->stop();
    updateMenu();
    // Not deleted here: the filter may be the caller.
    if (searchInputFilter_) {
        qApp->removeEventFilter(searchInputFilter_.get());
        searchInputFilter_.release()->deleteLater();
    }
}
