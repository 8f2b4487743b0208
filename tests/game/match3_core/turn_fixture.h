#pragma once
// A painted board in play for the turn loop and boost tests: a field of flows, its items
// given colours by letter ('A' is colour 0), the destroy queue, the economy object, a
// camera over the board, and the level in the Playing state.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_meta/init_script_m3.h"
#include "tests/game/match3_core/board_fixture.h"

// Boards of plain downward flows, 4 x 4 and 3 x 3.
inline const std::vector<std::string> FLOWS_4X4 = {"v v v v", "v v v v", "v v v v", "v v v v"};
inline const std::vector<std::string> FLOWS_3X3 = {"v v v", "v v v", "v v v"};
// Colours for FLOWS_4X4 with no match and no move.
inline const std::vector<std::string> NO_MOVE_4X4 = {"ABCD", "BCDE", "CDEA", "DEAB"};

// Counts the raises of one of the level's static events while it lives.
class EventCount {
 public:
  explicit EventCount(engine::Event<>& event) : subscription_(event.Add([this] { ++count; })) {}
  int count = 0;

 private:
  engine::Subscription subscription_;
};

class TurnWorld {
 public:
  // `flows` as for FieldFromRows; `colours` one letter per square, rows as written.
  TurnWorld(const std::vector<std::string>& flows, const std::vector<std::string>& colours, unsigned seed = 7) {
    engine::Random::InitState(seed);
    board = world.Build(FieldFromRows(flows));
    // The board is ready once its first lines are cleared.
    world.rt.RunUntil([this] { return manager()->gameStatus() == GameStateM3::WaitForPopup; }, 5);
    // and the camera has flown to it.
    world.rt.RunUntil([this] { return !manager()->animStarted && manager()->gameStatus() != GameStateM3::WaitForPopup; }, 5);
    Paint(colours);
    AddDestroyingPipeline();
    engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>();
    manager()->levelData->limitType = LIMIT::MOVES;
    manager()->levelData->limit = 20;
    // A goal that stays open, so a settled turn decides nothing.
    TargetContainer collect;
    collect.name = "CollectItems";
    manager()->levelData->TargetCounters = {
        std::make_shared<TargetCounter>("", 99, std::vector<std::string>{}, -1, collect, false, TargetObject{})};
    auto* camera = manager()->gameObject()->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6;
    manager()->gameObject()->tag = "MainCamera";
    const engine::Vector2 centre = board->GetPosition();
    manager()->transform()->SetPosition({centre.x, centre.y, -10});
    manager()->SetGameStatus(GameStateM3::Playing);
  }

  void Paint(const std::vector<std::string>& colours) {
    for (int row = 0; row < static_cast<int>(colours.size()); ++row)
      for (int col = 0; col < static_cast<int>(colours[row].size()); ++col)
        if (ItemM3* item = At(col, row)) item->SetColor(colours[row][col] - 'A');
  }

  // Turns the item at (col, row) into `kind` and waits out the new bonus's protection.
  ItemM3* Make(int col, int row, ItemsTypesM3 kind) {
    At(col, row)->SetNextType(kind);
    At(col, row)->ChangeType(nullptr, true, false);
    world.rt.Advance(1);
    return At(col, row);
  }

  LevelManagerM3* manager() const { return world.manager; }
  ItemM3* At(int col, int row) const { return board->GetSquare(col, row)->Item(); }
  engine::Vector2 ScreenOf(const ItemM3* item) const {
    const engine::Vector3 p =
        engine::Camera::main()->WorldToScreenPoint(const_cast<ItemM3*>(item)->transform()->position());
    return {p.x, p.y};
  }
  void Press(const ItemM3* item) {
    world.rt.runtime().input().PointerDown(ScreenOf(item));
    world.rt.Step();
  }
  // Steps until the running turn has ended, or `seconds` pass.
  bool RunTurn(double seconds = 6) {
    return world.rt.RunUntil([this] { return !manager()->findMatchesStarted; }, seconds);
  }

  BoardWorld world;
  FieldBoardM3* board = nullptr;
};

// Whether the item of instance `id` is on the board.
inline bool OnBoard(const TurnWorld& t, int id) {
  const std::vector<ItemM3*> items = t.board->GetItems();
  return std::any_of(items.begin(), items.end(), [id](ItemM3* item) { return item->GetInstanceID() == id; });
}
