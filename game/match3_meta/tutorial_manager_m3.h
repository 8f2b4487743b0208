#pragma once
// The tutorial of a level that teaches a move: it finds items whose swap makes what the
// level teaches, lifts them above a dimmed board with a short text and a pointing hand,
// and hands the board back to play at the player's first touch.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/match3_core/level_data_enums.h"

class ItemM3;

class TutorialManagerM3 : public engine::Behaviour {
 public:
  static constexpr const char* BONUS_TEXT = "Combine candies this way to get bonus item!";
  static constexpr const char* BOMB_TEXT = "Time bomb should be destroyed before the counter reaches 0";

  // The items shown; matches destroy them, so they are held weakly.
  static inline engine::RuntimeValue<std::vector<engine::WeakRef<ItemM3>>> items;

  engine::WeakRef<engine::GameObject> tutorial;  // the overlay
  engine::WeakRef<engine::Text> text;
  int tutorials = 0;  // levels below this number teach bonus items
  bool showed = false;
  bool checkStarted = false;

  // The item kind the level teaches; none for a level without a tutorial.
  static std::optional<ItemsTypesM3> IsTutorialRequirePregeneration();
  void Check();
  void DisableTutorial();
  void FillTutorial(ItemsTypesM3 type);
  void CheckNewTarget(ItemsTypesM3 type);
  void ShowItems();
  void ChangeLayerNum(int n);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CheckRoutine();
  engine::ResetOnCopy<engine::Subscription> waitForTutorial_, sublevel_, startPlay_;
};

// The hand that slides from the hinted item along the hinted swap, again and again, while
// the overlay is up.
class HandTutorialM3 : public engine::Behaviour {
 public:
  static constexpr float SPEED = 1;  // units per second
  inline static const engine::Vector3 OFFSET{0.5f, -0.5f, 0};

  engine::WeakRef<ItemM3> tipItem;
  engine::Vector3 vDirection{0, 0, 0};

  // Where the hand is `seconds` into its slide from `from` along `direction`.
  static engine::Vector3 HandAt(engine::Vector3 from, engine::Vector3 direction, float seconds);

  void OnEnable() override;

 private:
  engine::Routine Slide();
};

// Gives `manager` its overlay: the dimmed board, the pointing hand and the text.
void BuildTutorial(TutorialManagerM3& manager);
