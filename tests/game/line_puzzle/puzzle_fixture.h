#pragma once
// Scene 6 opened on a save folder, with ways to reach its manager, its board and its
// cells on screen, and to draw a level's stored solution with the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "app/scene_table.h"
#include "engine/ui/rect_transform.h"
#include "game/baby_home/game_switcher.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/game_grid_zm.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "game/line_puzzle/line_puzzle_scene.h"
#include "tests/game/line_puzzle/saveable_fixture.h"

namespace game {

class PuzzleFixture : public SaveFolder {
 protected:
  using Names = LinePuzzleNames;

  engine::TestRuntime& Open() {
    own_ = std::make_unique<engine::TestRuntime>(Options());
    app::RegisterScenes();
    own_->LoadScene(GameSwitcher::SCENE_DOTS);
    own_->Step();
    play_ = own_.get();
    return *play_;
  }
  void Close() { own_.reset(); }

  GameManagerZM& Manager() const { return *GameManagerZM::Instance(); }
  GameGridZM& Grid() const { return *Manager().gameGrid.get(); }
  std::string Screen() const { return ScreenManagerZM::Instance()->CurrentScreenId(); }
  PopupZM* Popup(const std::string& id) const {
    for (const PopupInfo& info : PopupManagerZM::Instance()->popupInfos)
      if (info.popupId == id) return info.popup.get();
    return nullptr;
  }
  bool PopupShown(const std::string& id) const {
    PopupZM* p = Popup(id);
    return p && (p->state == PopupZM::State::Shown || p->state == PopupZM::State::Showing);
  }

  // The screen point of a cell's centre on the board.
  engine::Vector2 CellPoint(const CellPosZM& cell) const {
    const engine::Vector2 centre = *play_->ScreenPointOf(Names::BOARD);
    const float cs = Grid().CellSize();
    const BoardModel& board = Grid().Model();
    return {centre.x + (static_cast<float>(cell.col) - static_cast<float>(board.Cols()) / 2 + 0.5f) * cs,
            centre.y + (static_cast<float>(board.Rows()) / 2 - static_cast<float>(cell.row) - 0.5f) * cs};
  }
  // Each line of the active level drawn along its solution, one straight run per drag.
  void DrawSolution() {
    for (const LinePathZM& path : Manager().ActiveLevelData->LinePaths()) {
      std::size_t start = 0;
      while (start + 1 < path.size()) {
        std::size_t end = start + 1;
        const bool rows = path[end].row != path[start].row;
        while (end + 1 < path.size() && (path[end + 1].row != path[end].row) == rows) ++end;
        play_->Drag(CellPoint(path[start]), CellPoint(path[end]));
        start = end;
      }
    }
  }

  engine::TestRuntime* play_ = nullptr;

 private:
  std::unique_ptr<engine::TestRuntime> own_;
};

}  // namespace game
