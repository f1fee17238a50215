#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<void(const std::string&)>& testHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

} // namespace

bool shellOpen(const std::string& url)
{
    if (testHook()) {
        testHook()(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void setShellOpenTestHook(std::function<void(const std::string& url)> hook)
{
    testHook() = std::move(hook);
}
