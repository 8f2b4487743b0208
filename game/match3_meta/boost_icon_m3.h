#pragma once
// One boost button. Least form: its type, its lock, and the tap that arms or disarms its
// boost on the board or ticks a pre-level boost; the stock badges, the count label and
// the boost shop come with the menus' own code.
#include "engine/core/component.h"
#include "game/match3_core/boost_type.h"

class BoostIconM3 : public engine::Behaviour {
 public:
  BoostType type = BoostType::None;
  bool checkOn = false;  // a pre-level boost is ticked
  engine::WeakRef<engine::GameObject> Lock, Indicator;

  void Awake() override;
  // A tap on the button.
  void ActivateBoost();
  // Ticks or unticks a pre-level boost: the board's count of items to convert.
  void Check(bool checkIt);
  // The pre-level popup has opened: unticked, and the board's four pre-level counts cleared.
  void InitBoost();
  // Disarms the button without spending its boost.
  void UnCheckBoost();
  bool IsLocked() const;
  void LockBoost();
  void UnLockBoost();
  // The stored stock of the boost.
  int BoostCount() const;
};
