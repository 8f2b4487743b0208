#pragma once
// The score bar of the level panel: filled by the score up to the third star's score,
// with the first two star marks placed at their scores and each mark lit once reached.
#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/image.h"

class ProgressBarScriptM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ProgressBarScriptM3> Instance;
  // Star i has been lit once in this run: its sound plays only then.
  static inline engine::RuntimeValue<std::array<bool, 3>> starsAwarded;

  engine::WeakRef<engine::Image> slider;
  float maxWidth = 1;
  // The marks, first to third; child 0 of each is its lit picture.
  std::array<engine::WeakRef<engine::GameObject>, 3> stars;

  void PrepareStars();
  void UpdateDisplay(float x);
  void InitBar();
  void ResetBar() { UpdateDisplay(0); }
  void AddValue(float x);
  bool IsFull();
  // The fill for a score: the score over the third star's score (none while that is 0).
  static float Fill(int score, int star3);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckStars();
  engine::ResetOnCopy<engine::Subscription> loaded_;
};
