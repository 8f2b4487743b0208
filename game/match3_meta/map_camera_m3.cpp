/*
 * Moves the map's camera from a single touch and holds it inside the map. Update drags or glides,
 * and LateUpdate then passes the result through SetPosition, which fits the view size first
 * because the bounds depend on it. The glide itself checks no bounds and relies on that later
 * step.
 */
#include "game/match3_meta/map_camera_m3.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

engine::Vector2 MapCameraM3::Decay(engine::Vector2 velocity, float deltaTime) {
  // Exponential decay gives the same speed after two half steps as after one whole step; a frame
  // of 1/60 s keeps about 85% of it. A negative time counts as zero, so the speed can't grow.
  return velocity * std::exp(-DECAY * std::max(deltaTime, 0.0f));
}

float MapCameraM3::ViewSize(float upright, int w, int h) {
  if (w <= h || w <= 0) return upright;
  // An upright size of 8 on a 1920 x 1080 screen becomes 4.5; half the width is then 4.5 * 16 / 9
  // = 8, the upright view's half height.
  return upright * static_cast<float>(h) / static_cast<float>(w);
}

void MapCameraM3::FitView() {
  engine::Camera* camera = Camera.get();
  if (!camera) return;
  // A size other than the one set here is the board's for the map, on an upright screen.
  if (camera->orthographicSize != appliedSize_) uprightSize_ = camera->orthographicSize;
  // Remembered so that the next call knows its own size; taken for the board's, it would be scaled
  // again and the landscape view would shrink every frame.
  appliedSize_ = ViewSize(uprightSize_, engine::Screen::width(), engine::Screen::height());
  camera->orthographicSize = appliedSize_;
}

engine::Vector2 MapCameraM3::ApplyBounds(float x, float y) const {
  const float h = Camera ? Camera->orthographicSize : 0;
  // A screen of no height has no shape: it is taken as square.
  const float aspect = engine::Screen::height() > 0
                           ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                           : 1;
  // Half the view's width, as h is half its height. With size 5 on a 720 x 1280 screen w is
  // 2.8125, so bounds of -3 to 3 leave x between -0.1875 and 0.1875.
  const float w = 2 * h * aspect * 0.5f;
  x = std::max(x, boundsMin.x + w);
  y = std::max(y, boundsMin.y + h);
  x = std::min(x, boundsMax.x - w);
  y = std::min(y, boundsMax.y - h);
  // A view wider or taller than the map (a landscape screen) keeps the map in its
  // middle rather than against one edge.
  if (boundsMax.x - boundsMin.x < 2 * w) x = (boundsMin.x + boundsMax.x) / 2;
  if (boundsMax.y - boundsMin.y < 2 * h) y = (boundsMin.y + boundsMax.y) / 2;
  return {x, y};
}

void MapCameraM3::SetPosition(float x, float y) {
  FitView();
  const engine::Vector2 at = ApplyBounds(x, y);
  const engine::Vector3 now = transform()->position();
  if (now.x != at.x || now.y != at.y) transform()->SetPosition({at.x, at.y, now.z});
}

void MapCameraM3::MoveCamera(engine::Vector2 previous, engine::Vector2 current) {
  if (engine::EventSystem::IsPointerOverGameObject() || !Camera) return;
  const engine::Vector3 a = Camera->ScreenToWorldPoint({previous.x, previous.y, 0});
  const engine::Vector3 b = Camera->ScreenToWorldPoint({current.x, current.y, 0});
  // The camera moves against the finger, from the new point towards the old, so the map follows
  // the finger.
  const engine::Vector3 at = transform()->localPosition + (a - b);
  SetPosition(at.x, at.y);
}

void MapCameraM3::Update() {
  if (engine::Input::touchCount() != 1) {
    // While a touch is still held as down, a second finger stops both drag and glide.
    if (touched) return;
    deltaV = Decay(deltaV, engine::Time::deltaTime());
    // The last drag step is in pixels: 30 of them start a glide of a little under one world unit
    // per frame.
    transform()->Translate({deltaV.x / GLIDE_DIVISOR, deltaV.y / GLIDE_DIVISOR, 0});
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      touched = true;
      deltaV = {0, 0};
      _prevPosition = firstV = touch.position;
      currentTime = engine::Time::time();
      break;
    case engine::TouchPhase::Moved:
      // The drag needs the previous position, so that is replaced only after the move and the
      // glide speed have been taken from it.
      MoveCamera(_prevPosition, touch.position);
      deltaV = _prevPosition - touch.position;
      _prevPosition = touch.position;
      break;
    case engine::TouchPhase::Ended:
      touched = false;
      break;
    default:
      break;
  }
}

// Runs even without a touch, so a glide past the edge, a turned screen or a new size from the
// board is corrected in the same frame.
void MapCameraM3::LateUpdate() {
  const engine::Vector3 at = transform()->position();
  SetPosition(at.x, at.y);
}
