/*
 * Pins each child of the holder to the screen point of the world position it arrived with. Every
 * LateUpdate forgets destroyed words, records new children, and then places all recorded words,
 * following the board's movement.
 */
#include "game/match3_meta/popup_words_m3.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"

namespace {

// Without a board or field the origin stands in, so the words still have a position to measure
// from.
engine::Vector2 BoardPosition() {
  const LevelManagerM3* board = LevelManagerM3::THIS.get();
  const FieldBoardM3* field = board ? board->field() : nullptr;
  return field ? field->GetPosition() : engine::Vector2{0, 0};
}

}  // namespace

void PopupWordsM3::LateUpdate() {
  // This comes first because the search below dereferences every remaining word.
  std::erase_if(words_, [](const Word& w) { return !w.word; });
  const engine::Vector2 board = BoardPosition();
  engine::GameObject* holder = gameObject();
  for (int i = 0; i < holder->transform()->childCount(); ++i) {
    engine::GameObject* child = holder->GetChild(i);
    const bool known = std::any_of(words_.begin(), words_.end(), [child](const Word& w) {
      return w.word->GetInstanceID() == child->GetInstanceID();
    });
    // Arrived this frame where the board put it: at its world point.
    if (!known) words_.push_back({child, child->transform()->position(), board});
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  for (const Word& w : words_) {
    // A word recorded with the board at (0, 0) is drawn 2 units further right once the board is at
    // (2, 0). The stored world point itself never changes, so the shift does not add up over
    // frames.
    const engine::Vector2 moved = board - w.boardAt;
    const engine::Vector3 at = camera->WorldToScreenPoint(w.world + engine::Vector3{moved.x, moved.y, 0});
    w.word->transform()->SetPosition({at.x, at.y, 0});
  }
}
