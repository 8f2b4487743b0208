/*
 * Shows a collected item's picture flying to a point and reports its arrival. InitAnimation puts
 * the picture on a renderer of this object and starts a routine that advances with the fixed step,
 * following one curve for each axis while the object spins and shrinks. At the end the object is
 * destroyed, the callback runs and the entry leaves the list of flights.
 */
#include "game/match3_core/animate_items.h"

#include <algorithm>

#include "engine/animation/animation_curve.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"

namespace {

std::shared_ptr<engine::Sprite> PictureOf(engine::GameObject* obj) {
  // A coloured item's own renderer comes first, then one on the object itself, and a child's only
  // as the last resort.
  if (auto* colour = obj->GetComponent<IColorableComponent>(); colour && colour->directSpriteRenderer)
    return colour->directSpriteRenderer->sprite;
  if (auto* own = obj->GetComponent<engine::SpriteRenderer>()) return own->sprite;
  if (auto* child = obj->GetComponentInChildren<engine::SpriteRenderer>(true)) return child->sprite;
  return nullptr;
}

constexpr int FLIGHT_ORDER = 10;

}  // namespace

void AnimateItems::InitAnimation(engine::GameObject* obj, engine::Vector2 pos, engine::Vector3 scale,
                                 std::function<void()> callBack, std::shared_ptr<engine::Sprite> sprite) {
  startFrame = engine::Time::frameCount();
  if (!sprite && obj) sprite = PictureOf(obj);
  auto* renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->SetSortingLayerName("UI");
  renderer->sortingOrder = FLIGHT_ORDER;
  if (obj) transform()->SetPosition(obj->transform()->position());
  transform()->localScale = {scale.x, scale.y, 0};
  StartRoutine(StartAnimateIngredient(pos, std::move(callBack)));
}

engine::Routine AnimateItems::StartAnimateIngredient(engine::Vector2 pos, std::function<void()> callBack) {
  const engine::Vector3 start = transform()->localPosition;
  // The curves are keyed by progress, not seconds: x arrives at 0.4 and y at 0.5, after a random
  // dip or rise at 0.2 that varies the paths.
  const engine::AnimationCurve x({{0, start.x}, {0.4f, pos.x}});
  const engine::AnimationCurve y({{0, start.y}, {0.2f, start.y + engine::Random::Range(-2.0f, 0.5f)}, {0.5f, pos.y}});
  const float speed = engine::Random::Range(0.4f, 0.6f);
  engine::Vector3 startScale = transform()->localScale;
  if (engine::GameObject* link = linkObject.get()) {
    const SquareM3* square = link->GetComponent<SquareM3>();
    // The length of a 1x1 size is 1.41, which keeps the scale; 2x2 gives 2.83 and starts at half.
    if (square && glm::length(engine::Vector2(square->sizeInSquares)) >= 2) startScale *= 0.5f;
  }
  const engine::WeakRef<AnimateItems> self(this);
  for (float elapsed = 0;;) {
    co_await engine::FixedStep();
    elapsed += engine::Time::fixedDeltaTime();
    const float d = elapsed * speed;
    transform()->localPosition = {x.Evaluate(d), y.Evaluate(d), 0};
    transform()->Rotate(engine::Vector3{0, 0, 1}, FLIGHT_SPIN * engine::Time::fixedDeltaTime());
    // At progress 0.25 the factor is 0.75, and at the end, 0.5, it is 0.5.
    transform()->localScale = startScale * (1 - 0.5f * std::min(2 * d, 1.0f));
    if (d >= 0.5f) break;
  }
  engine::Destroy(gameObject());
  if (callBack) callBack();
  if (auto* flights = FlightsInPlay()) {
    // Entries whose flights are already gone are dropped together with this one.
    std::erase_if(*flights,
                  [&](const engine::WeakRef<AnimateItems>& a) { return !a || a.get() == self.get(); });
  }
}
