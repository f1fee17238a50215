#include "ui/new_puzzle_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

std::function<std::optional<NewPuzzleChoice>()>& testAnswer()
{
    static std::function<std::optional<NewPuzzleChoice>()> answer;
    return answer;
}

} // namespace

void setNewPuzzleTestAnswer(std::function<std::optional<NewPuzzleChoice>()> answer)
{
    testAnswer() = std::move(answer);
}

std::optional<NewPuzzleChoice> askNewPuzzle(QWidget* parent, const NewPuzzleChoice& last)
{
    if (testAnswer())
        return testAnswer()();

    QDialog dialog(parent);
    dialog.setWindowTitle("New puzzle");
    auto* sizes = new QComboBox(&dialog);
    for (int n = MinGameSize; n <= MaxGameSize; ++n)
        sizes->addItem(QString("%1 x %1").arg(n), n);
    sizes->setCurrentIndex(last.size - MinGameSize);
    auto* levels = new QComboBox(&dialog);
    for (Level level : AllLevels)
        levels->addItem(
                QString::fromUtf8(levelName(level).data(), qsizetype(levelName(level).size())));
    levels->setCurrentIndex(int(last.level));
    auto* seed = new QLineEdit(&dialog);
    seed->setPlaceholderText("any");
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,18}"), seed));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow("Size", sizes);
    form->addRow("Level", levels);
    form->addRow("Seed", seed);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    NewPuzzleChoice choice;
    choice.size = static_cast<std::uint8_t>(sizes->currentData().toInt());
    choice.level = AllLevels[levels->currentIndex()];
    if (!seed->text().isEmpty())
        choice.seed = seed->text().toULongLong();
    return choice;
}
