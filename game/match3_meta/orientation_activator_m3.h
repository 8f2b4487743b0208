#pragma once
// The interface canvas of the current screen orientation. Least form: one canvas for
// every orientation, announced while it is enabled; the layouts per orientation and the
// switch on turning the device come with the screens' own code.
#include "engine/core/runtime_value.h"
#include "engine/core/component.h"

class OrientationActivatorM3 : public engine::Behaviour {
 public:
  // The canvas of the active layout; new interface pieces of the board go under it.
  static inline engine::RuntimeRef<engine::GameObject> ActiveOrientationCanvas;

  void OnEnable() override;
  void OnDisable() override;
};
