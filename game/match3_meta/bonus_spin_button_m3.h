#pragma once
// The map's button to the bonus wheel. It shows while spins of the series are left, and
// again 24 hours after the last spin, when a new series starts.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/time/date_time.h"

class BonusSpinButtonM3 : public engine::Behaviour {
 public:
  struct Decision {
    bool shown;
    bool newSeries;  // the spins counted so far start again from 0
  };
  // By the stored date of the last spin, the spins counted, the ladder's length and now.
  static Decision Decide(const std::string& lastSpin, int spinned, int ladder, engine::DateTime now);

  engine::WeakRef<engine::GameObject> spin;  // the wheel popup

  void Start() override;
  void CheckSpin();
  void OnClick();
  void OnSpin();
  void SetDate();

 private:
  engine::ResetOnCopy<engine::Subscription> dateReceived_;
};
