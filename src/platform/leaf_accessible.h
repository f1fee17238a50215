#pragma once
// What assistive technology sees of a part that a widget draws itself (a button of an array, a
// cell of the board): no object and no children of its own, the widget's interface its parent.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class LeafAccessible : public QAccessibleInterface
{
public:
    explicit LeafAccessible(QWidget* owner) : owner_(owner) { }

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* up = parent();
        return up ? up->window() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QWidget* owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};
