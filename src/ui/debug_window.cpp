/*
 * Carries trace lines to a log window and saves that log as text. addDebugLine sends a line
 * through Qt's logging, where the handler collect picks out the trace category and passes other
 * messages to the handler installed before it. The static collector is the state they share: it
 * queues lines until a DebugWindow registers itself and takes them over, oldest first.
 */
#include "ui/debug_window.h"

#include "platform/message_box.h"
#include "platform/widgets.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>

#include <deque>
#include <string_view>

Q_LOGGING_CATEGORY(traceLog, "kelvaro.trace")

namespace {

// Trace lines wait here while no debug window exists, as many as a window keeps.
struct TraceCollector
{
    DebugWindow* window = nullptr;
    std::deque<QString> waiting;
    QtMessageHandler otherMessages = nullptr;
    bool installed = false;
};

TraceCollector& collector()
{
    static TraceCollector instance;
    return instance;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    TraceCollector& c = collector();
    // The null test comes first because a string_view must not be built from a null pointer. Names
    // are compared as text, not by address.
    if (context.category && std::string_view(context.category) == traceLog().categoryName()) {
        if (c.window) {
            c.window->log->appendPlainText(text);
        } else {
            c.waiting.push_back(text);
            if (c.waiting.size() > std::size_t(DebugWindow::MaxLogLines))
                c.waiting.pop_front();
        }
        return;
    }
    if (c.otherMessages)
        c.otherMessages(type, context, text);
}

// The trace goes to the debug window and nowhere else, from the first line on.
void collectTraceLines()
{
    TraceCollector& c = collector();
    // Installing twice would return collect itself as the earlier handler, and the next foreign
    // message would then call it without end.
    if (!c.installed) {
        c.otherMessages = qInstallMessageHandler(collect);
        c.installed = true;
    }
}

} // namespace

void addDebugLine(const std::string& line)
{
    collectTraceLines();
    // Without noquote a QString is printed in quotation marks with its special characters escaped.
    qCDebug(traceLog).noquote() << QString::fromStdString(line);
}

void showDebugLog()
{
    DebugWindow* window = collector().window;
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

DebugWindow::DebugWindow(QWidget* parent) : Form(parent)
{
    setCaption("debugform");
    setClientSize(715, 858);
    setPosition(192, 107);
    setWindowFont({"sans-serif", -11, 0, Colours::Black});

    log = makeMemo(this, QRect(8, 8, 593, 817));
    saveButton = makeBitButton(this, QRect(616, 16, 75, 25), "save");
    setWidgetFont(saveButton, {"arial", -16, FontStyle::Bold, Colours::Blue});
    QObject::connect(saveButton, &QPushButton::clicked, this, [this] { saveClicked(); });

    saveDialog.title = "save debug info";
    saveDialog.defaultExtension = "txt";

    // The limit is set before the waiting lines arrive, so it holds for them too.
    log->setMaximumBlockCount(MaxLogLines);
    collectTraceLines();
    TraceCollector& c = collector();
    c.window = this;
    for (const QString& line : c.waiting)
        log->appendPlainText(line);
    c.waiting.clear();
}

DebugWindow::~DebugWindow()
{
    // Only the registered window clears the pointer; if a later window has taken over, it goes on
    // collecting.
    if (collector().window == this)
        collector().window = nullptr;
}

void DebugWindow::saveClicked()
{
    if (!saveDialog.execute(this))
        return;
    const QString path = QString::fromStdString(saveDialog.fileName);
    // toPlainText puts line ends between the lines but none after the last, so one is added; an
    // empty log gives an empty file.
    QByteArray text = log->toPlainText().toUtf8();
    if (!text.isEmpty())
        text += '\n';
    // Written beside the target and renamed over it at the end, so a failed save keeps the
    // old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showErrorBox("Cannot create file \"" + saveDialog.fileName + "\".", this);
        return;
    }
    // A short write skips commit, and the unfinished file is then dropped when file goes out of
    // scope.
    if (file.write(text) != text.size() || !file.commit())
        showErrorBox("Cannot write file \"" + saveDialog.fileName + "\".", this);
}
