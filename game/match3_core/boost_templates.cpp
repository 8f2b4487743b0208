/*
 * Builds the boost and effect objects in code and registers each builder under its resource path.
 * A builder runs on the object it is given and adds the components and sizes it needs. The flat
 * sprites are function statics, made when a builder first needs them and then shared by later
 * objects.
 */
#include "game/match3_core/boost_templates.h"

#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/match3_core/boost_animation.h"
#include "game/match3_core/boost_type.h"

namespace {

using engine::GameObject;

std::shared_ptr<engine::Sprite> Flat(const engine::Color& color, const char* name) {
  auto sprite = engine::Sprite::FromTexture(engine::Texture2D::Solid(color, 8, 8, name), 16);
  sprite->name = name;
  return sprite;
}

void BuildBoost(GameObject& g, int type) {
  static const auto bomb = Flat(engine::Color::Rgb(60, 60, 70), "Boosts/bomb");
  static const auto area = Flat(engine::Color::Rgb(250, 170, 40), "Boosts/area");
  // Any type but ExplodeArea gets the bomb's sprite.
  g.AddComponent<engine::SpriteRenderer>()->sprite = type == static_cast<int>(BoostType::ExplodeArea) ? area : bomb;
  g.AddComponent<BoostAnimation>();
  // The clip looks up BoostAnimation on its own object, so both components have to be present for
  // the boost to act. The type set here is what it later passes to OnFinished.
  g.AddComponent<BoostAnimationClip>()->boostType = type;
}

void BuildBurst(GameObject& g, const engine::Color& color, int count) {
  auto* ps = g.AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.loop = false;
  ps->main.startLifetime = {0.3f, 0.8f};
  ps->main.startSpeed = {2, 5};
  ps->main.startSize = {0.1f, 0.25f};
  ps->main.startColor = color;
  ps->main.maxParticles = count;
  // With no steady emission the particles come from the burst alone, and a limit equal to `count`
  // leaves room for just that burst. They live at most 0.8 s, within the 1 s for which ShowEffect
  // keeps the firework.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {engine::ParticleBurst{0, count, 1, 0.01f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.3f;
}

engine::Text* AddLabel(GameObject& parent, const std::string& name) {
  // The label is created with a RectTransform in place of the default transform, as UI text is
  // laid out by one.
  GameObject* label = GameObject::Create(name, &parent, std::make_unique<engine::RectTransform>());
  return label->AddComponent<engine::Text>();
}

}  // namespace

void RegisterBoostTemplates() {
  engine::Resources::RegisterPrefab(std::string(SIMPLE_EXPLOSION_TEMPLATE), [](GameObject& g) { BuildBoost(g, static_cast<int>(BoostType::Bomb)); });
  engine::Resources::RegisterPrefab(std::string(AREA_EXPLOSION_TEMPLATE), [](GameObject& g) { BuildBoost(g, static_cast<int>(BoostType::ExplodeArea)); });
  engine::Resources::RegisterPrefab(std::string(FIREWORK_EFFECT),
                                    [](GameObject& g) { BuildBurst(g, engine::Color::Rgb(255, 210, 80), 40); });
  engine::Resources::RegisterPrefab(std::string(CIRCLE_EXPLOSION_EFFECT), [](GameObject& g) {
    static const auto ring = Flat(engine::Color::Rgb(255, 255, 255, 160), "Effects/circle");
    g.AddComponent<engine::SpriteRenderer>()->sprite = ring;
    g.transform()->localScale = {3, 3, 1};
  });
  engine::Resources::RegisterPrefab(std::string(STRIPES_EFFECT_TEMPLATE), [](GameObject& g) {
    static const auto line = Flat(engine::Color::Rgb(255, 255, 255, 200), "Effects/stripe");
    g.AddComponent<engine::SpriteRenderer>()->sprite = line;
    // A thin bar along x, so a vertical stripe has to be turned by whoever spawns it.
    g.transform()->localScale = {12, 0.4f, 1};
  });
  engine::Resources::RegisterPrefab(std::string(POPUP_SCORE_TEMPLATE), [](GameObject& g) {
    // Created before the text, so that the text comes later among the children and is drawn over
    // it.
    AddLabel(g, std::string(POPUP_OUTLINE_CHILD))->color = engine::Color::Rgb(40, 40, 40);
    AddLabel(g, std::string(POPUP_TEXT_CHILD))->color = engine::Color::White();
  });
}
