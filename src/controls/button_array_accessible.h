#pragma once
// What assistive technology sees of a button array: a group of buttons, each with its name and
// its state (pressed, disabled, hidden), and a press action that clicks it.

#include <QAccessibleWidget>

#include <vector>

class ButtonArray;

class ButtonArrayAccessible final : public QAccessibleWidget
{
public:
    explicit ButtonArrayAccessible(ButtonArray* array);
    ~ButtonArrayAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    ButtonArray* array() const;

private:
    mutable std::vector<QAccessible::Id> children_; // 0: not made yet
};

// Makes ButtonArrayAccessible the interface of every button array.
void installButtonArrayAccessibility();
