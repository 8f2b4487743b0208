#pragma once
// Keeps a canvas's interface the size it has on the same screen held upright: in
// landscape its scaler's reference resolution lies on its side, so a turned phone shows
// the same big buttons rather than ones shrunk to fit the portrait layout's height.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "game/match3_meta/orientation_listener_m3.h"

class OrientationScalerM3 : public engine::Behaviour {
 public:
  // The reference resolution on an upright screen: the scaler's own when added.
  engine::Vector2 upright{720, 1280};

  // The reference resolution for the announced orientation; `upright` for any but landscape.
  static engine::Vector2 ReferenceFor(engine::Vector2 upright, OrientationM3 orientation);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(OrientationM3 orientation);
  engine::ResetOnCopy<engine::Subscription> changed_;
};
