/*
 * Animates one road coin: a spin and a bob run as separate routines once it is enabled, and a
 * third lifts it and hands it back to the pool. The flag `stop` links them. GoUp raises it so that
 * the bob gives up the height before it can fight the rise over y, and OnEnable lowers it for the
 * next placement.
 */
#include "game/small_games/racing/coin_controller_racing.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "game/small_games/racing/coin_manager_racing.h"

namespace game {
namespace {

constexpr float BOB_HEIGHT = 0.5f;
constexpr float HALF_BOB = 0.5f;  // seconds up, then as long down
constexpr float FLY_HEIGHT = 10;

void SetY(engine::Transform* t, float y) {
  engine::Vector3 p = t->position();
  p.y = y;
  t->SetPosition(p);
}

}  // namespace

void CoinControllerRacing::OnEnable() {
  stop = false;
  StartRoutine(Rotate());
  StartRoutine(Bounce());
}

engine::Routine CoinControllerRacing::Rotate() {
  while (true) {
    transform()->Rotate(engine::Vec3::up, 2);
    co_await engine::NextFrame();
  }
}

engine::Routine CoinControllerRacing::Bounce() {
  while (true) {
    const float y0 = transform()->position().y;
    for (float t = 0; t < HALF_BOB;) {
      if (stop) co_return;
      t += engine::Time::deltaTime();
      // The clamp keeps a long frame from overshooting: a t of 0.6 counts as 1 and gives y0 + 0.5.
      SetY(transform(), y0 + BOB_HEIGHT * std::clamp(t / HALF_BOB, 0.0f, 1.0f));
      co_await engine::NextFrame();
    }
    for (float r = 0; r < HALF_BOB;) {
      if (stop) co_return;
      r += engine::Time::deltaTime();
      SetY(transform(), y0 + BOB_HEIGHT - BOB_HEIGHT * std::clamp(r / HALF_BOB, 0.0f, 1.0f));
      co_await engine::NextFrame();
    }
  }
}

void CoinControllerRacing::GoUp() {
  stop = true;
  StartRoutine(Up());
}

engine::Routine CoinControllerRacing::Up() {
  const float y0 = transform()->position().y;
  for (float t = 0; t < HALF_BOB;) {
    t += engine::Time::deltaTime();
    SetY(transform(), y0 + FLY_HEIGHT * std::clamp(t / HALF_BOB, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
  transform()->SetPosition(engine::Vec3::zero);
  // Without a purse the piece stays under its present parent.
  if (Kestrum::CoinManagerRacing* purse = Kestrum::CoinManagerRacing::Instance.get())
    gameObject()->SetParent(purse->gameObject());
}

}  // namespace game
