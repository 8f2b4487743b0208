#pragma once
// The six target kinds, each made by its class name (MakeTarget).
#include <vector>

#include "game/match3_core/target.h"

class CollectItems : public Target {
 public:
  void InitTarget(const LevelData& level) override;
  int CountTarget() override { return amount; }
  // The count of the sub-target shown with that look, else the whole amount.
  int GetCount(const std::string& spriteName) override;

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<CollectItems>(); }
};

class Ingredients : public Target {
 public:
  std::vector<int> fulledCountPerLevel;  // one tally per field

  void InitTarget(const LevelData& level) override;
  int CountTarget() override { return amount; }
  bool IsIngredientRequire() override { return true; }

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<Ingredients>(); }
};

// Spread the jelly: the tally is the available squares of the level's boards still without jelly.
class JellyBlock : public Target {
 public:
  void InitTarget(const LevelData& level) override;
  int CountTarget() override;
  bool IsTargetReachedSublevel() override { return CountTarget() < 1; }
  bool IsTotalTargetReached() override { return CountTarget() < 1; }

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<JellyBlock>(); }
};

// Blocks to break: the tally is the marked block layers still on the board.
class SolidBlock : public Target {
 public:
  void InitTarget(const LevelData& level) override;
  int CountTarget() override;
  bool IsTargetReachedSublevel() override { return CountTarget() < 1; }
  bool IsTotalTargetReached() override { return CountTarget() < 1; }

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<SolidBlock>(); }
};

class SugarSquare : public SolidBlock {
 public:
  void InitTarget(const LevelData& level) override;

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<SugarSquare>(); }
};

class Stars : public Target {
 public:
  void InitTarget(const LevelData&) override {}
  // The first star's score of the level in play.
  int CountTarget() override;
  void DestroyEvent(engine::GameObject* obj) override;
  bool IsTargetReachedSublevel() override { return IsTotalTargetReached(); }
  bool IsTotalTargetReached() override;

 protected:
  std::unique_ptr<Target> MakeEmpty() const override { return std::make_unique<Stars>(); }
};
