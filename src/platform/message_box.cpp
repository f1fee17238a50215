/*
 * Shows an error text in a modal box and returns once it is closed, unless a hook is set, which
 * then takes the text.
 */
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

std::function<void(const std::string&)>& testHook()
{
    // Built on first use and returned by reference, so the setter can replace it.
    static std::function<void(const std::string&)> hook;
    return hook;
}

} // namespace

void showErrorBox(const std::string& text, QWidget* parent)
{
    if (testHook()) {
        testHook()(text);
        return;
    }
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(),
                          QString::fromStdString(text));
}

void setErrorBoxTestHook(std::function<void(const std::string& text)> hook)
{
    testHook() = std::move(hook);
}
