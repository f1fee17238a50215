#include "ui/debug_window.h"

#include "platform/message_box.h"
#include "platform/widgets.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>

void AddDebugLine(const std::string& line)
{
    (void)line; // tracing is off
}

DebugWindow::DebugWindow(QWidget* parent) : Form(parent)
{
    SetCaption("debugform");
    SetClientSize(715, 858);
    SetPosition(192, 107);
    SetWindowFont({"sans-serif", -11, 0, clBlack});

    Memo1 = MakeMemo(this, QRect(8, 8, 593, 817));
    BitBtn1 = MakeBitButton(this, QRect(616, 16, 75, 25), "save");
    SetFont(BitBtn1, {"arial", -16, fsBold, clBlue});
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    SaveDialog1.Title = "save debug info";
    SaveDialog1.DefaultExt = "txt";
}

void DebugWindow::BitBtn1Click()
{
    if (!SaveDialog1.Execute(this))
        return;
    const QString path = QString::fromStdString(SaveDialog1.FileName);
    QByteArray text = Memo1->toPlainText().toUtf8();
    if (!text.isEmpty())
        text += '\n';
    // Written beside the target and renamed over it at the end, so a failed save keeps the
    // old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowErrorBox("Cannot create file \"" + SaveDialog1.FileName + "\".", this);
        return;
    }
    if (file.write(text) != text.size() || !file.commit())
        ShowErrorBox("Cannot write file \"" + SaveDialog1.FileName + "\".", this);
}
