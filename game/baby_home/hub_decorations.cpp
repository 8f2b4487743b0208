/*
 * Builds three ready-made decorations from engine nodes: the photo flash, the rays behind a reward
 * and a group of sparkles. Each builder creates its nodes and fills in the behaviours of
 * hub_effects.h, which then run the motion by themselves. Sparks reads its list once, at start, so
 * the list has to be complete by then.
 */
#include "game/baby_home/hub_decorations.h"

#include <cmath>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/baby_home/hub_effects.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* SPARKLE_ANIMATOR = "animators/sparkle";
constexpr int RAYS = 12;
constexpr int RAYS_TEXTURE_SIZE = 128;
// Degrees a second: a slow, calm turn.
constexpr float RAYS_SPEED = 12;

// Pale gold wedges around the centre, fading toward the edge.
std::shared_ptr<engine::Texture2D> RaysTexture() {
  auto texture = std::make_shared<engine::Texture2D>(RAYS_TEXTURE_SIZE, RAYS_TEXTURE_SIZE, "Rays");
  const float half = RAYS_TEXTURE_SIZE / 2.0f;
  for (int y = 0; y < RAYS_TEXTURE_SIZE; ++y) {
    for (int x = 0; x < RAYS_TEXTURE_SIZE; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
      const float r = std::sqrt(dx * dx + dy * dy) / half;
      const float wedge = std::cos(std::atan2(dy, dx) * RAYS);
      // The cosine peaks 12 times round the circle. Tripled and clamped, it is full from 1/3 up
      // and zero below 0, so soft-sided wedges of 15 degrees alternate with equal gaps. Halfway
      // out (r = 0.5) the middle of a wedge gets 1 * 0.5 * 0.8 = 0.4; the corners, where r passes
      // 1, stay clear.
      const float alpha = r > 1 ? 0 : std::clamp(wedge * 3, 0.0f, 1.0f) * (1 - r) * 0.8f;
      texture->SetPixel(x, y, Color{1.0f, 0.93f, 0.55f, alpha});
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

void BuildPhotoFlash(GameObject* canvas, GameObject* controls, GameObject* photoControl) {
  auto* pano = GameObject::Create("White_Pano", canvas)->AddComponent<WhitePano>();
  engine::Image* background = ui::CreateBackdrop("White_Pano_Background", controls, Color::White());
  background->raycastTarget = false;
  background->gameObject()->SetActive(false);
  pano->background = background;
  // White with zero opacity, so the fade changes only the alpha and never passes through grey.
  pano->alpha = Color{1, 1, 1, 0};
  pano->alpha2 = Color{1, 1, 1, 0};
  if (auto* button = photoControl->GetComponent<engine::Button>())
    button->onClick.Add(*pano, [pano](GameObject*) { pano->Fade(); });
}

void AddRewardRays(GameObject* parent, engine::Vector2 at, float size) {
  engine::Image* rays = ui::CreatePanel("Rays", parent, Color::White(), {ui::CENTER, at, {size, size}});
  rays->sprite = engine::Sprite::FromTexture(RaysTexture());
  rays->raycastTarget = false;
  auto* turn = rays->gameObject()->AddComponent<RaysRotation>();
  turn->speed = RAYS_SPEED;
  turn->left = true;
  // Only the turn about z is free: the rays stay flat and in place.
  rays->gameObject()->AddComponent<TransformConstrain>();
}

void AddSparkles(GameObject* parent, const std::vector<engine::Vector2>& places, float size) {
  auto* sparks = parent->AddComponent<Sparks>();
  for (const engine::Vector2& at : places) {
    // Sparks sets the random size and turn on this holder, while the animator sits on the star
    // inside it, so the two don't write to the same node.
    GameObject* holder = ui::CreateElement("Sparkle", parent, {ui::CENTER, at, {size, size}});
    engine::Image* star = ui::CreatePicture("Star", holder, "✨", {ui::CENTER, {0, 0}, {size, size}});
    ui::Animate(star->gameObject(), SPARKLE_ANIMATOR);
    sparks->animatorsSparks.push_back(star->gameObject()->GetComponent<engine::Animator>());
  }
}

}  // namespace game
