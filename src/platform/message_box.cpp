#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

std::function<void(const std::string&)>& TestHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

} // namespace

void ShowErrorBox(const std::string& text, QWidget* parent)
{
    if (TestHook()) {
        TestHook()(text);
        return;
    }
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(),
                          QString::fromStdString(text));
}

void SetErrorBoxTestHook(std::function<void(const std::string& text)> hook)
{
    TestHook() = std::move(hook);
}
