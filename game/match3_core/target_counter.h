#pragma once
// One goal of the level in play: what is left to do, how it is collected and which looks
// count for it. A hit sends a flight to the goal's header indicator; the count drops when
// the flight arrives.
#include <string>
#include <vector>

#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/target_container.h"
#include "game/match3_core/target_object.h"

class ItemM3;
class SquareM3;
class TargetGUI;
namespace engine {
class GameObject;
}

class TargetCounter {
 public:
  TargetCounter(std::string targetPrefab, int count, std::vector<std::string> sprites, int color,
                TargetContainer kind, bool notFinishUntilMoveOut, const TargetObject& entry);

  std::string targetPrefab;  // the goal's template; empty is none
  int count = 0;             // what is left to do
  int Savecount = 0;         // the count the goal started with
  int preCount = 0;
  std::string extraObject;  // the header look; empty is none
  std::vector<std::string> extraObjects;  // the looks that count
  int color = -1;
  TargetGUI* TargetGui = nullptr;
  TargetContainer targetLevel;
  CollectingTypes collectingAction = CollectingTypes::Destroy;
  bool NotFinishUntilMoveOut = false;
  bool showScores = false;
  int countALlsquares = 0;

  void CheckTarget(const std::vector<ItemM3*>& items);
  void CheckTarget(const std::vector<SquareM3*>& squares, bool afterDestroy);
  void CheckBottom();
  void OnCheckTarget(engine::GameObject* obj);
  void changeCount(int i);
  int GetCount(bool game = false);
  int GetCountForSquares(bool subLevel);
  int GetSquareTargetCount(bool subLevel);
  int GetSquareSpreadCount(bool subLevel);
  virtual bool IsTargetReachedSublevel();
  virtual bool IsTotalTargetReached();
  bool IsTargetStars() const { return targetLevel.IsStars(); }
  const std::string& GetTargetName() const { return targetLevel.name; }
  void BindGUI(TargetGUI* gui);

  virtual ~TargetCounter() = default;
};
