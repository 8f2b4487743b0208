/*
 * Adjusts the camera only when an orientation is announced; enabling alone leaves its size as it
 * was.
 */
#include "game/match3_meta/orientation_camera_handle_m3.h"

#include "engine/core/screen.h"

float OrientationCameraHandleM3::SizeFor(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  // Half the view's height: 1600 x 800 gives 3.75, 800 x 1600 gives 15.
  return VIEW_WIDTH / static_cast<float>(w) * static_cast<float>(h) * 0.5f;
}

void OrientationCameraHandleM3::OnEnable() {
  changed_ = OrientationListenerM3::OnOrientationChanged().Add([this](OrientationM3) {
    const float size = SizeFor(engine::Screen::width(), engine::Screen::height());
    if (mainCamera && size > 0) mainCamera->orthographicSize = size;
  });
}

void OrientationCameraHandleM3::OnDisable() { changed_->Reset(); }
