// The idle nudge of an item toward its square's fall direction.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"

namespace {

constexpr double NUDGE_SECONDS = 0.5;
constexpr double NUDGE_TURN = 0.25;      // out to the farthest point, then back
constexpr double CALLBACK_AFTER = 0.05;  // the group after this one starts once a nudge is under way
constexpr float NUDGE_DISTANCE = 0.1f;   // world units

bool Blocked() { return LevelManagerM3::THIS && LevelManagerM3::THIS->dragBlocked; }

}  // namespace

engine::Routine ItemM3::DirectionAnimation(std::function<void()> callback) {
  const engine::WeakRef<engine::GameObject> node = itemAnimTransform;
  if (!node || !square) co_return;
  const engine::Vector3 start = node->transform()->localPosition;
  // The nudged picture is a child of the scaled item: a world distance in its units.
  const float scale = std::max(transform()->localScale.x, 1e-3f);
  const engine::Vector2 d = square->direction * (NUDGE_DISTANCE / scale);
  const double begun = engine::Time::time();
  for (;;) {
    co_await engine::FixedStep();
    const double elapsed = engine::Time::time() - begun;
    if (elapsed >= NUDGE_SECONDS) {
      if (node) node->transform()->localPosition = start;
      co_return;
    }
    if (!node || !square || falling || needFall || destroying || destroyNext || Blocked()) {
      if (node) node->transform()->localPosition = start;
      callback();
      co_return;
    }
    if (elapsed > CALLBACK_AFTER) callback();
    const double leg = elapsed <= NUDGE_TURN ? elapsed / NUDGE_TURN : (NUDGE_SECONDS - elapsed) / NUDGE_TURN;
    const float k = static_cast<float>(leg * leg * (3 - 2 * leg));
    node->transform()->localPosition = {start.x + d.x * k, start.y + d.y * k, start.z};
  }
}
