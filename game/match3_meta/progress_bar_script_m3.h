#pragma once
// The score bar of the level view. Least form: it records the score shown and whether
// the star marks were laid out; the bar's fill and star marks come with the screens'
// own code.
#include "engine/core/runtime_value.h"
#include "engine/core/component.h"

class ProgressBarScriptM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ProgressBarScriptM3> Instance;

  float shownScore = 0;
  bool starsPrepared = false;

  void UpdateDisplay(float score) { shownScore = score; }
  void PrepareStars() { starsPrepared = true; }

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance.get() == this) Instance.reset();
  }
};
