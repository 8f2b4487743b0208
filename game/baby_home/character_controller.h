#pragma once
// The hub baby's animator driver on "Baby_FBX". Least form: the state flags the hub reads
// and the commands the shell calls; the animation itself is still to be completed.
#include "engine/core/component.h"

namespace game {

class Main;

class CharacterController : public engine::Behaviour {
 public:
  void Initialize(Main* main);
  // Asleep at once (at load, or back from a game while the sleep status is set).
  void ForceSleeping();
  // The idle pose comes with the animation.
  void ForceSetIdleState() {}
  void SetCrying(bool crying);
  void SetDirty(bool dirty);
  void CheckForDirtySetOnlyMaterials() {}
  // Feeding and play hand-overs; to be completed with the feeding and rattle play.
  void MilkFinishedGiveAFun() { isMilking = false; }
  void StopFun() {}

  engine::WeakRef<Main> main;
  bool IsCrying = false;
  bool IsDirty = false;
  bool IsSleeping = false;
  bool IsInitialized = false;
  bool IsInTheBathroom = false;
  bool isTalking = false;
  bool isListening = false;
  bool waitingForMilk = false;
  bool isMilking = false;
  bool IsStillHungryIsDontWantNothing = false;
  bool waitingForToy = false;
  bool isPlayingLeft = false;
  bool isPlayingRight = false;
};

}  // namespace game
