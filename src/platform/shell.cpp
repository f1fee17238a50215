/*
 * Opens a web address with the desktop's handler, unless a test hook is set, which then gets the
 * address and supplies the answer instead.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const std::string&)>& testHook()
{
    static std::function<bool(const std::string&)> hook;
    return hook;
}

} // namespace

bool shellOpen(const std::string& url)
{
    if (testHook())
        return testHook()(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void setShellOpenTestHook(std::function<bool(const std::string& url)> hook)
{
    testHook() = std::move(hook);
}
