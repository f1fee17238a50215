/*
 * Gives a game something to paint on even when nobody shows it: a private class answers the view
 * calls with empty bodies, and View() picks between it and the attached view, so callers need no
 * null check.
 */
#include "model/game.h"

#include "model/game_view.h"

namespace {

class NoView final : public GameView
{
public:
    void PaintGame() override { }
    void PaintCells() override { }
    void ClearCellInner(int, int) override { }
    void PaintOptions(int, int) override { }
    void PaintHintMarks() override { }
    void ShowCursorFrame() override { }
    void EraseCursorFrame() override { }
    void SizeBoard(int) override { }
    void ShowMessage(const std::string&) override { }
    void SetCaption(const std::string&) override { }
    void InvalidateWindow() override { }
    void ProcessMessages() override { }
    void ReleaseShowOptions() override { }
    void EnablePanels(bool, bool, bool) override { }
    void PressModeButton(int) override { }
    void AddDebugLine(const std::string&) override { }
};

} // namespace

GameView& TGame::View() const
{
    // Stateless, so one instance serves every game without a view.
    static NoView nowhere;
    // A null `view` selects the shared object, which lives until the program ends.
    return view ? *view : nowhere;
}
