#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<void(const std::string&)>& TestHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

} // namespace

bool ShellOpen(const std::string& url)
{
    if (TestHook()) {
        TestHook()(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void SetShellOpenTestHook(std::function<void(const std::string& url)> hook)
{
    TestHook() = std::move(hook);
}
