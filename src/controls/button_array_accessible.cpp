/*
 * Presents the button array to assistive technology as a grouping with one child per grid
 * position, each made only when first asked for. QAccessible's cache owns the children, while the
 * group keeps their ids and deletes them with itself. A child stores just its index and reads
 * name, place and state from the array at each call, so nothing has to be kept in step. The
 * installed factory is how Qt comes to make the group.
 */
#include "controls/button_array_accessible.h"

#include "controls/button_array.h"
#include "platform/leaf_accessible.h"
#include "platform/zoom.h"

#include <utility>
#include <vector>

namespace {

// One button, known by its index in the array. Queries check isValid() before touching the array,
// since a client may still hold the interface when the widget is gone.
class ArrayButtonAccessible final : public LeafAccessible, public QAccessibleActionInterface
{
public:
    ArrayButtonAccessible(ButtonArray* array, std::uint8_t index)
        : LeafAccessible(array), index_(index)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return array()->buttonName(index_);
        if (kind == QAccessible::Accelerator)
            return array()->buttonToolTip(index_);
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Rect r = array()->buttonRect(index_);
        // buttonRect gives edges, while QRect wants a width and height; screenRect then places the
        // result relative to the array.
        return screenRect(*array(), QRect(r.left, r.top, r.width(), r.height()));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const ButtonState look = array()->buttonState(index_);
        state.disabled = !array()->isEnabled();
        state.invisible = look == ButtonState::Hidden || !array()->isVisible();
        state.checkable = true;
        // Down sets both checked and pressed, so a client that looks at just one of the two still
        // learns of it.
        state.checked = look == ButtonState::Down;
        state.pressed = look == ButtonState::Down;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is a second base at its own offset, and a void*
        // carries no type to correct the address later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            array()->click(index_);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString key = array() ? array()->buttonToolTip(index_) : QString();
        return action == pressAction() && !key.isEmpty() ? QStringList {key} : QStringList {};
    }

private:
    ButtonArray* array() const { return static_cast<ButtonArray*>(owner()); }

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
    // Grows the list to the present count, with 0 for children not made yet. This comes before the
    // reference below is taken, because a resize may move the elements.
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
    // Searches only children already made; any other interface gives -1.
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
        // Null leaves the object to the other installed factories.
        return nullptr;
    });
}
