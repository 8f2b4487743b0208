#pragma once
// One goal of the level in play: what is left to do, how it is collected and which looks
// count for it. A hit sends a flight to the goal's header indicator; the count drops when
// the flight arrives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime_value.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/target_container.h"
#include "game/match3_core/target_object.h"

class ItemM3;
class LevelManagerM3;
class SquareM3;
class TargetGUI;
struct LevelData;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Owned through a shared pointer (the level's list): a flight under way holds only a weak
// one, so a goal that goes with its level is not counted on arrival.
class TargetCounter : public std::enable_shared_from_this<TargetCounter> {
 public:
  // How a goal brought to 0 asks for the win check: the controller's CheckWinLose.
  // Replaceable so the asking can be watched.
  static inline engine::RuntimeValue<std::function<void(LevelManagerM3&)>> winCheck;

  // `level` gives a star goal's score thresholds; none leaves a score star goal at `count`.
  TargetCounter(std::string targetPrefab, int count, std::vector<std::string> sprites, int color, TargetContainer kind,
                bool notFinishUntilMoveOut, const TargetObject& entry, const LevelData* level = nullptr);
  virtual ~TargetCounter();
  TargetCounter(const TargetCounter&) = delete;
  TargetCounter& operator=(const TargetCounter&) = delete;

  std::string targetPrefab;  // the goal's template; empty is none
  int count = 0;             // what is left to do
  int Savecount = 0;         // the count the goal started with
  int preCount = 0;
  std::string extraObject;                // the header look; empty is none
  std::vector<std::string> extraObjects;  // the looks that count
  int color = -1;
  engine::WeakRef<TargetGUI> TargetGui;
  TargetContainer targetLevel;
  CollectingTypes collectingAction = CollectingTypes::Destroy;
  bool NotFinishUntilMoveOut = false;
  bool showScores = false;  // a star goal counted in score points
  int countALlsquares = 0;  // available squares of all boards at the last spread count

  void CheckTarget(const std::vector<ItemM3*>& items);
  void CheckTarget(const std::vector<SquareM3*>& squares, bool afterDestroy);
  // Counts and removes the matching items resting on the current board's bottom row.
  void CheckBottom();
  // The hit test: a matching look starts one flight, which counts 1 on arrival.
  void OnCheckTarget(engine::GameObject* obj);
  // Adds i, never below 0; reaching 0 asks for the win check unless input is blocked.
  void changeCount(int i);
  int GetCount(bool game = false);
  int GetCountForSquares(bool subLevel);
  // Matching looks of the marked objects (of the current board only, with subLevel).
  int GetSquareTargetCount(bool subLevel);
  // Available squares that do not show the goal's look yet.
  int GetSquareSpreadCount(bool subLevel);
  virtual bool IsTargetReachedSublevel();
  virtual bool IsTotalTargetReached();
  bool IsTargetStars() const { return targetLevel.IsStars(); }
  const std::string& GetTargetName() const { return targetLevel.name; }
  // Remembers the header indicator; a star goal counted in stars makes its star pulse
  // every 5 s for as long as the goal and the star live.
  void BindGUI(TargetGUI* gui);
  const engine::TweenHandle& starPulse() const { return pulse_; }

 private:
  bool Matches(const engine::SpriteRenderer* renderer) const;
  engine::TweenHandle pulse_;
};

// Seconds between two pulses of a star goal's star.
inline constexpr float STAR_PULSE_PERIOD = 5;
