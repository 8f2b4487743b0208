#pragma once
// The five pools of the runner, each a single instance that hangs what it hands out under
// its root: balls, hit effects, food items, blocks and bars.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_fx.h"
#include "game/small_games/runner/pool.h"
#include "game/small_games/runner/runner_singleton.h"
#include "game/small_games/runner/spawn_items.h"

namespace game::runner {

// Registers the factory `Self` and fills its pool.
template <class Self, class Item>
class Factory : public Pool<Item> {
 public:
  void Awake() override {
    if (RegisterSingleton(Self::Instance, static_cast<Self*>(this))) this->CreatePool();
  }
};

class BallFactory : public Factory<BallFactory, Ball> {
 public:
  static inline engine::RuntimeRef<BallFactory> Instance;
  engine::WeakRef<engine::GameObject> ballsRoot;
  Ball* CreateBall() { return CreateUnder(ballsRoot.get()); }
};

class BallFxFactory : public Factory<BallFxFactory, BallFx> {
 public:
  static inline engine::RuntimeRef<BallFxFactory> Instance;
  engine::WeakRef<engine::GameObject> blockFxsRoot;
  BallFx* CreateBallFx() { return CreateUnder(blockFxsRoot.get()); }
};

class BallItemFactory : public Factory<BallItemFactory, BallItem> {
 public:
  static inline engine::RuntimeRef<BallItemFactory> Instance;
  engine::WeakRef<engine::GameObject> ballItemsRoot;
  BallItem* CreateBallItem() { return CreateUnder(ballItemsRoot.get()); }
};

class BlockFactory : public Factory<BlockFactory, Block> {
 public:
  static inline engine::RuntimeRef<BlockFactory> Instance;
  engine::WeakRef<engine::GameObject> blocksRoot;
  Block* CreateBlock() { return CreateUnder(blocksRoot.get()); }
};

class BarFactory : public Factory<BarFactory, Bar> {
 public:
  static inline engine::RuntimeRef<BarFactory> Instance;
  engine::WeakRef<engine::GameObject> barsRoot;
  Bar* CreateBar() { return CreateUnder(barsRoot.get()); }
};

}  // namespace game::runner
