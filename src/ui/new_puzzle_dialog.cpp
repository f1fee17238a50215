/*
 * Asks for the size, level and optional seed of a new puzzle in a modal dialog that a parent
 * window keeps for reuse. askNewPuzzle prefers a registered test answer; otherwise it finds or
 * makes the dialog, and ask() fills the fields, runs it and reads them back. The order of the
 * combo box items ties them to their values, so filling and reading must agree.
 */
#include "ui/new_puzzle_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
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

namespace {

// One dialog per window, made on the first request and asked again after: a new dialog each
// time would leave a little of the toolkit's memory behind every time.
class NewPuzzleDialog final : public QDialog
{
public:
    explicit NewPuzzleDialog(QWidget* parent)
        : QDialog(parent),
          sizes_(new QComboBox(this)),
          levels_(new QComboBox(this)),
          seed_(new QLineEdit(this))
    {
        // askNewPuzzle finds the dialog again by this name, so the two strings must match.
        setObjectName("newPuzzleDialog");
        setWindowTitle("New puzzle");
        // Item 0 is MinGameSize, which ask() relies on to select a size; the number itself travels
        // as item data.
        for (int n = MinGameSize; n <= MaxGameSize; ++n)
            sizes_->addItem(QString("%1 x %1").arg(n), n);
        for (Level level : AllLevels)
            levels_->addItem(
                    QString::fromUtf8(levelName(level).data(), qsizetype(levelName(level).size())));
        seed_->setPlaceholderText("any");
        // Eighteen digits at most, so even 999999999999999999 fits in 64 bits and the conversion
        // in ask() cannot overflow. Empty input is accepted too and means no seed.
        seed_->setValidator(
                new QRegularExpressionValidator(QRegularExpression("[0-9]{0,18}"), seed_));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Enter makes the puzzle, from whichever field has the focus.
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        auto* form = new QFormLayout(this);
        form->addRow("Size", sizes_);
        form->addRow("Level", levels_);
        form->addRow("Seed", seed_);
        form->addRow(buttons);
    }

    std::optional<NewPuzzleChoice> ask(const NewPuzzleChoice& last)
    {
        sizes_->setCurrentIndex(last.size - MinGameSize);
        // Selected by the enum's value but read back through AllLevels, so that array must list
        // the levels in the order of their values, from 0.
        levels_->setCurrentIndex(int(last.level));
        // The dialog is reused, so the seed typed last time would still be there.
        seed_->clear();
        sizes_->setFocus();
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        NewPuzzleChoice choice;
        choice.size = static_cast<std::uint8_t>(sizes_->currentData().toInt());
        choice.level = AllLevels[levels_->currentIndex()];
        // An empty field leaves the seed unset, which differs from typing 0.
        if (!seed_->text().isEmpty())
            choice.seed = seed_->text().toULongLong();
        return choice;
    }

private:
    QComboBox* sizes_;
    QComboBox* levels_;
    QLineEdit* seed_;
};

} // namespace

std::optional<NewPuzzleChoice> askNewPuzzle(QWidget* parent, const NewPuzzleChoice& last)
{
    // Checked before any widget is touched, so a test needs no parent.
    if (testAnswer())
        return testAnswer()();
    auto* dialog = parent ? parent->findChild<NewPuzzleDialog*>("newPuzzleDialog") : nullptr;
    if (!dialog)
        dialog = new NewPuzzleDialog(parent);
    return dialog->ask(last);
}
