/*
 * Swaps the reference resolution of a canvas scaler with the orientation. Awake saves the scaler's
 * own value before OnEnable first applies one, and each Apply starts from that saved value, so
 * repeated landscape announcements do not swap it back.
 */
#include "game/match3_meta/orientation_scaler_m3.h"

#include "engine/ui/canvas_scaler.h"

// An upright 720 x 1280 becomes 1280 x 720 in landscape.
engine::Vector2 OrientationScalerM3::ReferenceFor(engine::Vector2 upright, OrientationM3 orientation) {
  if (orientation == OrientationM3::Landscape) return {upright.y, upright.x};
  return upright;
}

void OrientationScalerM3::Awake() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) upright = scaler->referenceResolution;
}

void OrientationScalerM3::OnEnable() {
  changed_ = OrientationListenerM3::OnOrientationChanged().Add([this](OrientationM3 o) { Apply(o); });
  // Catches up with an announcement raised while this was disabled.
  Apply(OrientationListenerM3::previousOrientation);
}

void OrientationScalerM3::OnDisable() { changed_->Reset(); }

void OrientationScalerM3::Apply(OrientationM3 orientation) {
  // Between announcements (Unknown) the last layout stays.
  if (orientation == OrientationM3::Unknown) return;
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->referenceResolution = ReferenceFor(upright, orientation);
}
