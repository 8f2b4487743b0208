#pragma once
// The level's target-kind object: one per level loaded for play, made by the name of the
// level's target container. It hears the destruction of every object that counts for a
// goal (for as long as it lives) and keeps its own tally; the win and sub-level decisions
// read the goal counters, not these tallies. The board's reports to the goals go through
// the static Check* calls, which pass them to every counter of the level in play.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/match3_core/sub_target_container.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine
class ItemM3;
class SquareM3;
struct LevelData;

class Target {
 public:
  Target();
  virtual ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  int amount = 0;
  int destAmount = 0;
  std::vector<SubTargetContainer> subTargetContainers;
  std::string description;

  // Called once when the level is loaded for play.
  virtual void InitTarget(const LevelData& level) = 0;
  // The kind's own tally of what is left.
  virtual int CountTarget() = 0;
  // The tally for the goal shown with that look.
  virtual int GetCount(const std::string& spriteName);
  virtual void DestroyEvent(engine::GameObject* /*obj*/) {}
  virtual bool IsTargetReachedSublevel() { return amount < 1; }
  virtual bool IsTotalTargetReached() { return amount < 1; }
  virtual bool IsIngredientRequire() { return false; }
  // A field-by-field copy, listening on its own.
  std::unique_ptr<Target> DeepCopy() const;

  // The board's reports, handed to every counter of the level in play, in order. Nothing
  // happens without a level controller or a level.
  static void CheckItems(const std::vector<ItemM3*>& items);
  static void CheckSquares(const std::vector<SquareM3*>& squares);
  static void CheckSquare(const std::vector<SquareM3*>& squares) { CheckSquares(squares); }
  // The squares of the given items (those that have one), as the destroy queue reports a group.
  static void CheckSquaresOfItems(const std::vector<engine::Object*>& items);
  // Every goal that collects at the bottom row looks at it.
  static void CheckBottom();

 protected:
  virtual std::unique_ptr<Target> MakeEmpty() const = 0;

 private:
  engine::Subscription destroyed_;
};

// The target-kind object of that class name; none for a name that names no kind.
std::unique_ptr<Target> MakeTarget(std::string_view kindName);
