// The play clock as the window sees it: the session's clock runs while the window is active and
// shown, and the caption shows the time played.

#include "ui/main_window.h"

#include <QEvent>

void MainWindow::followShown()
{
    session_.setShown(isActiveWindow() && !isMinimized() && isVisible());
    setCaption(session_.caption());
}

void MainWindow::updateClock()
{
    session_.tick();
    setCaption(session_.caption());
}

void MainWindow::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
        followShown();
        keepSoon();
    }
}
