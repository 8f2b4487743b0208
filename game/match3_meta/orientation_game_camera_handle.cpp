#include "game/match3_meta/orientation_game_camera_handle.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"

CameraParameters OrientationGameCameraHandle::Fit(const CameraFitInput& in) {
  const float w = in.screenWidth, h = in.screenHeight;
  const float fw = in.field.width, fh = in.field.height;
  if (w <= 0 || h <= 0) return {};
  CameraParameters fit;
  engine::Vector2 band{w / 2, h / 2};  // centre of the free part of the screen
  if (in.orientation == OrientationM3::Landscape) {
    fit.size = std::max(fh * 0.5f + 0.5f, fw * h / w * 0.5f + 2);
    const float left = in.first ? in.first->x + in.first->width : 0;
    // Without a right panel the free band reaches the screen's right edge.
    const float right = in.last && in.last->width > 0 ? in.last->x : w;
    band.x = (left + right) / 2;
    // Wide side panels leave a narrow band: the field (its squares reach half a unit past
    // the centres it is measured between), with half a unit more on either side, must fit
    // it, or its edge columns go under the panels.
    if (right > left) fit.size = std::max(fit.size, (fw + 2) * h / (2 * (right - left)));
  } else if (in.orientation == OrientationM3::Portrait) {
    float top = h, bottom = 0, th = 0;
    if (in.first) {
      top = in.first->y;
      th = in.first->height;
      // The band is as wide as the top panel, wherever that panel starts.
      band.x = in.first->x + in.first->width / 2;
    }
    if (in.last) bottom = in.last->y + in.last->height;
    // The top panel's height counts once above and once below the field, in world units
    // at the size being found; a panel of half the screen or more leaves no room for that.
    const float share = 2 * th / h;
    const float height = share < 1 ? (fh * 0.5f + 1.5f) / (1 - share) : fh * 0.5f + 1.5f;
    fit.size = std::max(fw * h / w * 0.5f + 1.5f, height);
    band.y = (top + bottom) / 2;
  } else {
    return {};
  }
  fit.size = std::max(fit.size, MIN_SIZE);
  const engine::Vector2 offset = (engine::Vector2{w / 2, h / 2} - band) * (2 * fit.size / h);
  fit.position = in.fieldPosition + offset - in.offsetFieldPosition;
  return fit;
}

CameraFitInput OrientationGameCameraHandle::Input() const {
  CameraFitInput in;
  in.screenWidth = static_cast<float>(engine::Screen::width());
  in.screenHeight = static_cast<float>(engine::Screen::height());
  in.orientation = currentOrientation;
  // Before any announcement the screen's own shape decides.
  if (in.orientation == OrientationM3::Unknown)
    in.orientation = in.screenWidth > in.screenHeight ? OrientationM3::Landscape : OrientationM3::Portrait;
  if (FieldBoardM3* board = FieldInPlay()) {
    in.field = board->GetFieldRect();
    in.fieldPosition = board->GetPosition();
  }
  in.offsetFieldPosition = offsetFieldPosition;
  if (const OrientationActivatorM3* activator = orientationActivator.get()) {
    const auto& panels = activator->GetCurrentPanels();
    if (!panels.empty() && panels.front()) in.first = panels.front()->ScreenRect();
    if (panels.size() >= 2 && panels.back()) in.last = panels.back()->ScreenRect();
  }
  return in;
}

CameraParameters OrientationGameCameraHandle::GetCameraParameters() const {
  if (!FieldInPlay()) return {};
  return Fit(Input());
}

engine::Vector2 OrientationGameCameraHandle::GetCenterOffset() const {
  const CameraFitInput in = Input();
  return Fit(in).position - in.fieldPosition;
}

void OrientationGameCameraHandle::OnEnable() {
  changed_ = OrientationListenerM3::OnOrientationChanged().Add([this](OrientationM3 o) { OnOrientationChanged(o); });
  auto again = [this] { previousOrientation = OrientationM3::Unknown; };
  tutorial_ = LevelManagerM3::OnWaitForTutorial().Add(again);
  sublevel_ = LevelManagerM3::OnSublevelChanged().Add(again);
  loaded_ = LevelManagerM3::OnLevelLoaded().Add([this] { levelLoaded = true; });
}

void OrientationGameCameraHandle::OnDisable() {
  changed_->Reset();
  tutorial_->Reset();
  sublevel_->Reset();
  loaded_->Reset();
}

void OrientationGameCameraHandle::OnOrientationChanged(OrientationM3 orientation) {
  currentOrientation = orientation;
  const bool inLevel =
      static_cast<int>(LevelManagerM3::GetGameStatus()) > static_cast<int>(GameStateM3::PrepareGame);
  if (!levelLoaded || !inLevel || previousOrientation == orientation) return;
  previousOrientation = orientation;
  // A second turn within the delay starts the fit again instead of a second zoom.
  if (refit_) StopRoutine(refit_);
  refit_ = StartRoutine(Refit());
}

engine::Routine OrientationGameCameraHandle::Refit() {
  // Once for the turn, once more when the layout has settled.
  for (int pass = 0; pass < 2; ++pass) {
    co_await engine::Seconds(REFIT_DELAY);
    const CameraParameters fit = GetCameraParameters();
    if (fit.size <= 0) continue;
    if (zoom_) StopRoutine(zoom_);
    zoom_ = StartRoutine(SmoothZooming(fit.size));
    const GameStateM3 state = LevelManagerM3::GetGameStatus();
    if (state != GameStateM3::ChangeSubLevel && state != GameStateM3::WaitForPopup)
      transform()->SetPosition({fit.position.x, fit.position.y, transform()->position().z});
  }
}

engine::Routine OrientationGameCameraHandle::SmoothZooming(float size) {
  engine::Camera* camera = mainCamera.get();
  if (!camera || latestSize == size) co_return;
  latestSize = size;
  const float start = camera->orthographicSize;
  float t = 0;
  while (mainCamera) {
    co_await engine::EndOfFrame();
    if (!mainCamera) co_return;
    mainCamera->orthographicSize = start + (size - start) * std::min(t, 1.0f);
    if (t >= 1) break;
    t += ZOOM_SPEED * engine::Time::deltaTime();
  }
  const CameraParameters fit = GetCameraParameters();
  if (fit.size > 0) transform()->SetPosition({fit.position.x, fit.position.y, transform()->position().z});
}
