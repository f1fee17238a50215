#pragma once
// Synthetic mouse events sent through the application, as the toolkit would deliver them: a
// disabled widget does not get them.

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

class Mouse
{
public:
    explicit Mouse(QWidget& target) : target_(target) { }

    void move(int x, int y) { send(QEvent::MouseMove, x, y, Qt::NoButton); }
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        held_ |= button;
        send(QEvent::MouseButtonPress, x, y, button);
    }
    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        held_ &= ~button;
        send(QEvent::MouseButtonRelease, x, y, button);
    }
    void enter()
    {
        QEnterEvent event(QPointF(0, 0), QPointF(0, 0), target_.mapToGlobal(QPointF(0, 0)));
        QApplication::sendEvent(&target_, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&target_, &event);
    }

private:
    void send(QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const QPointF local(x + 0.5, y + 0.5); // the middle of pixel (x, y)
        QMouseEvent event(type, local, target_.mapToGlobal(local), button, held_, Qt::NoModifier);
        QApplication::sendEvent(&target_, &event);
    }

    QWidget& target_;
    Qt::MouseButtons held_;
};
