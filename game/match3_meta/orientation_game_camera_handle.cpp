#include "game/match3_meta/orientation_game_camera_handle.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/m3_context.h"

CameraParameters OrientationGameCameraHandle::GetCameraParameters() const {
  FieldBoardM3* board = FieldInPlay();
  if (!board) return {};
  const engine::Rect rect = board->GetFieldRect();
  const float fw = rect.width;
  const float fh = rect.height;
  const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  CameraParameters fit;
  if (engine::Screen::orientation() == engine::ScreenOrientation::Landscape) {
    fit.size = std::max(fh * 0.5f + 0.5f, fw * h / w * 0.5f + 2);
    fit.position = board->GetPosition() + GetCenterOffset();
  } else {
    // Without panels the free band is the whole screen, and no top panel adds height.
    fit.size = std::max(fw * h / w * 0.5f + 1.5f, fh * 0.5f + 1.5f);
    fit.position = board->GetPosition() - offsetFieldPosition;
  }
  fit.size = std::max(fit.size, MIN_SIZE);
  return fit;
}

engine::Vector2 OrientationGameCameraHandle::GetCenterOffset() const { return -offsetFieldPosition; }
