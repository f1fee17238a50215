// The window's dialogs, opened and closed again and again, leave no memory behind. The toolkit
// itself keeps about a hundred bytes each time a window is activated (a connection it makes and
// does not take back), so the bound is a few hundred bytes a run; a dialog left alive costs tens
// of kilobytes.

#include "main_window_fixture.h"

#include <QAction>
#include <QDialog>
#include <QLoggingCategory>
#include <QTimer>

#include <malloc.h>

#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// Declared here because g++ ships the sanitizer runtime without its interface headers.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t allocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class WindowMemoryTest : public MainWindowTest
{
protected:
    // The debug log keeps its last lines, a bounded growth of its own that is not measured here.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QLoggingCategory::setFilterRules("kelvaro.trace=false");
    }
    void TearDown() override
    {
        QLoggingCategory::setFilterRules({});
        MainWindowTest::TearDown();
    }

    // The growth of the heap per run of `path`, after runs that fill the toolkit's caches.
    static double growthPerRun(const std::function<void()>& path)
    {
        for (int i = 0; i < 20; ++i)
            path();
        const std::size_t before = allocatedBytes();
        constexpr int Runs = 200;
        for (int i = 0; i < Runs; ++i)
            path();
        return (double(allocatedBytes()) - double(before)) / Runs;
    }

    // Chooses `item`; its modal dialog is closed by `answer` as soon as it shows.
    void chooseAndClose(MenuCommand item, void (QDialog::*answer)())
    {
        QTimer::singleShot(0, [answer] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                (dialog->*answer)();
        });
        form->menuItem(item)->trigger();
    }
};

TEST_F(WindowMemoryTest, DialogsOpenedAgainAndAgainLeaveNothingBehind)
{
    const struct
    {
        MenuCommand item;
        void (QDialog::*answer)();
    } paths[] = {
            {MenuCommand::NewPuzzle, &QDialog::reject},
            {MenuCommand::NewPuzzle, &QDialog::accept}, // and a new puzzle made and shown
            {MenuCommand::HowToPlay, &QDialog::accept},
            {MenuCommand::About, &QDialog::accept},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(menuItemName(path.item));
        // Each new puzzle is a step of the undo history, which grows up to its bound.
        const double growth = growthPerRun([&] {
            chooseAndClose(path.item, path.answer);
            change([](Game& game) { game.history.clear(); });
        });
        EXPECT_LT(growth, 512.0) << "bytes a run";
    }
}

} // namespace
