#include "controls/button_array_accessible.h"

#include "controls/button_array.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace {

class ArrayButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ArrayButtonAccessible(ButtonArray* array, std::uint8_t index) : array_(array), index_(index) { }

    bool isValid() const override { return !array_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(array_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return array_->buttonName(index_);
        if (kind == QAccessible::Accelerator)
            return array_->buttonToolTip(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Rect r = array_->buttonRect(index_);
        return {array_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height())};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const ButtonState look = array_->buttonState(index_);
        state.disabled = !array_->isEnabled();
        state.invisible = look == ButtonState::Hidden || !array_->isVisible();
        state.checkable = true;
        state.checked = look == ButtonState::Down;
        state.pressed = look == ButtonState::Down;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            array_->click(index_);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString key = array_ ? array_->buttonToolTip(index_) : QString();
        return action == pressAction() && !key.isEmpty() ? QStringList {key} : QStringList {};
    }

private:
    QPointer<ButtonArray> array_;
    std::uint8_t index_;
};

int buttonCount(const ButtonArray* array) { return array->rows() * array->columns(); }

} // namespace

ButtonArrayAccessible::ButtonArrayAccessible(ButtonArray* array)
    : QAccessibleWidget(array, QAccessible::Grouping)
{ }

ButtonArrayAccessible::~ButtonArrayAccessible()
{
    for (const QAccessible::Id id : children_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

ButtonArray* ButtonArrayAccessible::array() const { return static_cast<ButtonArray*>(widget()); }

int ButtonArrayAccessible::childCount() const { return buttonCount(array()); }

QAccessibleInterface* ButtonArrayAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (children_.size() < std::size_t(childCount()))
        children_.resize(std::size_t(childCount()), 0);
    QAccessible::Id& id = children_[std::size_t(index)];
    if (!id) {
        auto* button = new ArrayButtonAccessible(array(), std::uint8_t(index));
        id = QAccessible::registerAccessibleInterface(button);
    }
    return QAccessible::accessibleInterface(id);
}

int ButtonArrayAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < int(children_.size()); ++i)
        if (children_[std::size_t(i)]
            && QAccessible::accessibleInterface(children_[std::size_t(i)]) == child)
            return i;
    return -1;
}

QAccessibleInterface* ButtonArrayAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* button = child(i); button->rect().contains(x, y))
            return button;
    return nullptr;
}

void installButtonArrayAccessibility()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* array = dynamic_cast<ButtonArray*>(object))
            return new ButtonArrayAccessible(array);
        return nullptr;
    });
}
