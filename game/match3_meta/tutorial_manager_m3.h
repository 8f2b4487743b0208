#pragma once
// The level's tutorial. Least form: no tutorial is shown, so play begins as soon as the
// board waits for one; the tutorial hand, its steps and touch limits come with the
// tutorial's own code.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"

class TutorialManagerM3 : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<engine::Subscription> waitForTutorial_;
};
