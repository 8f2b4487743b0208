#include "game/match3_meta/orientation_activator_m3.h"

void OrientationActivatorM3::OnEnable() { ActiveOrientationCanvas = gameObject(); }

void OrientationActivatorM3::OnDisable() {
  if (ActiveOrientationCanvas.get() == gameObject()) ActiveOrientationCanvas.reset();
}
