/*
 * Keeps one view for the whole program behind a pointer that starts at a view with empty bodies.
 * View() returns the current one; AttachView replaces it, and null brings the empty one back, so
 * the pointer is never null.
 */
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
    void DrawCursorFrame(std::uint32_t) override { }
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

NoView noView;
GameView* current = &noView;

} // namespace

GameView& View() { return *current; }

// Takes no ownership: an attached view must be detached before it is destroyed.
void AttachView(GameView* view) { current = view ? view : &noView; }
