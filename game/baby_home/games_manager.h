#pragma once
// The games dialog and the entry checks of the bonus room and the diaper room, on
// "Class_Object".
#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace game {

class Main;

class GamesManager : public engine::Behaviour {
 public:
  void Initialize(Main* m);
  void ShowAllGames();
  void HideAllGames();
  // Opens the bonus room at most once an hour; refused while the baby sleeps.
  void OpenOrWaitForBonusRoom();
  // Opens the diaper room for an awake, clean baby with a diaper, which it uses.
  void OpenDiaperRoom();

  engine::WeakRef<Main> main;
  // The diaper-room button of the games dialog: it plays "NoseIdle" while the diaper needs a change.
  engine::WeakRef<engine::Animator> animatorButtonDiaper;
  bool IsGamesFromOpened = false;
};

}  // namespace game
