/*
 * Turns the planned lines into pooled objects. Update compares a grid fixed at load time with a
 * window that moves with the spawner and asks the layout for each line due; Place then gives the
 * items their value or height and their position. Start runs OnLoadGame, which has to come before
 * the first line is laid.
 */
#include "game/small_games/runner/spawner.h"

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/factories.h"
#include "game/small_games/runner/runner_singleton.h"
#include "game/small_games/runner/spawn_manager.h"

namespace game::runner {

void SpawnManager::Awake() { RegisterSingleton(Instance, this); }

void Spawner::Awake() { RegisterSingleton(Instance, this); }

void Spawner::Start() { OnLoadGame(); }

float Spawner::Bottom() const { return transform()->position().y + windowBottomOffset; }

float Spawner::LineBottom(int line) const { return beginLineBottom + startOffset + cellSize.y * static_cast<float>(line); }

// The columns lie evenly about x = 0: five of width 2 have their centres at -4, -2, 0, 2 and 4.
engine::Vector3 Spawner::CellCentre(int line, int c) const {
  return {cellSize.x * (static_cast<float>(c) - static_cast<float>(column - 1) / 2), LineBottom(line) + cellSize.y / 2,
          0};
}

void Spawner::OnLoadGame() {
  // Stored once, because with the current height the lines would climb along with the window and
  // not enter it.
  startOffset = transform()->position().y;
  if (SpawnManager* tuning = SpawnManager::Instance.get()) layout.tuning = *tuning;
  layout.column = column;
  layout.OnLoadGame(engine::Random::Source());
}

void Spawner::Update() {
  const float top = transform()->position().y + windowTopOffset;
  // A loop, so a fast climb can fill several lines in one frame. It ends only because NextLine
  // moves currentLine on.
  while (LineBottom(layout.currentLine) <= top) {
    BallSnake* snake = BallSnake::Instance.get();
    Place(layout.NextLine(snake ? snake->BallCount() : 0, engine::Random::Source()));
  }
}

void Spawner::Place(const LinePlan& plan) {
  for (const FieldItem& item : plan.items) {
    const engine::Vector3 centre = CellCentre(plan.line, item.column);
    auto numbered = [&](auto* placed) {
      if (!placed) return;
      placed->SetValue(item.value);
      placed->transform()->SetPosition(centre);
    };
    if (item.kind == FieldItem::Kind::Block) {
      if (BlockFactory* blocks = BlockFactory::Instance.get()) numbered(blocks->CreateBlock());
    } else if (item.kind == FieldItem::Kind::Food) {
      if (BallItemFactory* foods = BallItemFactory::Instance.get()) numbered(foods->CreateBallItem());
    } else if (BarFactory* bars = BarFactory::Instance.get()) {
      if (Bar* bar = bars->CreateBar()) {
        // Height comes first because the offset below uses it. A bar over 2 lines is 4 high and
        // 0.16 wide: the offset (1.08, 3) puts its left edge on the cell's right border and its
        // foot on the line's top.
        bar->SetHeight(cellSize.y * static_cast<float>(item.barLines));
        bar->transform()->SetPosition(
            centre + engine::Vector3{(cellSize.x + bar->Width()) / 2, (cellSize.y + bar->Height()) / 2, 0});
      }
    }
  }
}

}  // namespace game::runner
