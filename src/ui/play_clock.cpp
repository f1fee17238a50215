// The play clock: the time spent in mode play with the window active and shown, until the
// player solves the puzzle. Kept with the game; shown in the caption after the written text.

#include "ui/main_window.h"

#include "io/file_results.h"
#include "io/solve_records.h"
#include "model/undo_history.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int TickMs = 1000;

} // namespace

void MainWindow::startClock()
{
    clockSource = [] {
        static QElapsedTimer monotonic;
        if (!monotonic.isValid())
            monotonic.start();
        return std::int64_t(monotonic.elapsed());
    };
    connect(clockTimer_, &QTimer::timeout, this, [this] { updateClock(); });
    clockTimer_->start(TickMs);
}

bool MainWindow::clockShouldRun() const
{
    return game.play.mode == GameMode::Play && !game.clock.stopped && isActiveWindow()
            && !isMinimized() && isVisible();
}

void MainWindow::updateClock()
{
    const std::int64_t now = clockSource();
    if (clockMark_)
        game.clock.playedMs += std::max<std::int64_t>(0, now - *clockMark_);
    clockMark_.reset();
    if (clockShouldRun())
        clockMark_ = now;
    setCaption(captionText());
}

std::string MainWindow::captionText() const
{
    std::string caption = game.name ? puzzleCaption(*game.name) : "Kelvaro";
    if (game.source.asSaved && !sameGrid(*game.source.asSaved, game.puzzle))
        caption += "*";
    // Shown once it has counted a second: until then the caption is the written one.
    if (game.clock.playedMs >= 1000)
        caption +=
                " \u2014 " + clockText(game.clock.playedMs) + (game.clock.stopped ? " solved" : "");
    return caption;
}

void MainWindow::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
        updateClock();
        keepSoon();
    }
}
