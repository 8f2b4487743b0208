/*
 * Decides once, in Start, whether the screen is a tablet's, and hands the canvas scalers their
 * resolutions on that verdict. UpdateMainCamera relies on the stored verdict, so it does nothing
 * before Start has run; M3GameCameraUpdater reaches it through Instance each frame.
 */
#include "game/match3_meta/m3_tablet_detection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

bool M3TabletDetection::IsTabletScreen(int w, int h, float dpi) {
  const int shorter = std::min(w, h), longer = std::max(w, h);
  // Also keeps the division by the shorter side below from meeting a zero.
  if (shorter <= 0) return false;
  const double width = static_cast<double>(w) / dpi, height = static_cast<double>(h) / dpi;
  const bool large = std::sqrt(width * width + height * height) > TABLET_INCHES;
  // The division is between integers, so the ratio is cut down: 2047 x 1024 gives 1 and passes,
  // 2048 x 1024 gives 2 and fails.
  return large && longer / shorter < 2;
}

void M3TabletDetection::Awake() {
  // The first instance keeps the place, and OnDestroy clears it only for that one.
  if (!Instance) Instance = this;
}

void M3TabletDetection::Start() {
  IsTablet = IsTabletScreen(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
  engine::Log::Info(std::string("Is Tablet: ") + (IsTablet ? "True" : "False"));
  if (!IsTablet) return;
  const std::pair<engine::WeakRef<engine::CanvasScaler>*, engine::Vector2> scalers[] = {
      {&canvScalerMap, v2canvScalerMap},
      {&canvScalerGlobal, v2canvScalerGlobal},
      {&canvScalerVertical, v2canvScalerVertical},
      {&canvScalerWords, v2canvScalerWords}};
  for (const auto& [scaler, resolution] : scalers)
    if (*scaler) (*scaler)->referenceResolution = resolution;
}

void M3TabletDetection::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void M3TabletDetection::UpdateMainCamera() {
  engine::Camera* camera = mainCamera.get();
  if (!IsTablet || !camera) return;
  engine::Transform* t = camera->transform();
  t->localPosition = {t->localPosition.x, camY, t->localPosition.z};
  camera->orthographicSize = camSize;
}
