/*
 * Builds the models from which the factories fill their pools. Each template function passes the
 * engine a recipe that adds the components to an object and connects them, so that the item's main
 * component reaches its collider, look or number without a search. The recipes capture nothing, so
 * what they build depends only on constants. Values and final bar sizes are set later, when the
 * spawner places an item.
 */
#include "game/small_games/runner/runner_templates.h"

#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_fx.h"
#include "game/small_games/runner/runner_tags.h"
#include "game/small_games/runner/spawn_items.h"

namespace game::runner::runner_templates {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

namespace {

constexpr float BALL_DIAMETER = 0.7f;
// The spawner's cells are 2 by 2, so a block leaves 0.05 free on each side and 0.1 between
// neighbours.
constexpr float BLOCK_SIZE = 1.9f;
constexpr float FOOD_DIAMETER = 0.9f;
const Color BALL_COLOR = Color::Rgb(255, 214, 0);
const Color FOOD_COLOR = Color::Rgb(255, 120, 200);
const Color BAR_COLOR = Color::Rgb(250, 250, 255);
const Color NUMBER_DARK = Color::Rgb(40, 40, 60);

}  // namespace

// The position is relative to the parent. No text is set; the caller writes it through the
// returned pointer.
engine::TextMesh* Number(const std::string& name, GameObject* parent, Vector3 position, float size, const Color& color) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = position;
  auto* text = object->AddComponent<engine::TextMesh>();
  text->characterSize = size;
  text->color = color;
  return text;
}

GameObject* BallTemplate(GameObject* parent) {
  return GameObject::CreateFromRecipe(
      "Ball",
      [](GameObject& ball) {
        ball.tag = RunnerTags::BALL;
        auto* body = ball.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // Holds the ball in the field's plane and stops contacts from turning it; x and y stay
        // free for movement.
        body->constraints = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation;
        auto* collider = ball.AddComponent<engine::SphereCollider>();
        collider->radius = BALL_DIAMETER / 2;
        // The head slides along walls and bars instead of catching on them.
        collider->material.dynamicFriction = 0;
        // The scale goes on the look and not on the ball, so the collider's radius of 0.35 is not
        // scaled with it.
        room_kit::Shape("Ball_Look", &ball, Mesh::Sphere(), BALL_COLOR, {0, 0, 0}, Vector3{BALL_DIAMETER});
        auto* movement = ball.AddComponent<BallMovement>();
        movement->m_Rigidbody = body;
        movement->SphereCollider = collider;
        auto* self = ball.AddComponent<Ball>();
        self->movementController = movement;
        self->sphereCollider = collider;
      },
      parent);
}

GameObject* BallFxTemplate(GameObject* parent) {
  return GameObject::CreateFromRecipe(
      "Ball_Fx",
      [](GameObject& fx) {
        auto* particles = fx.AddComponent<engine::ParticleSystem>();
        particles->main.duration = 0.4f;
        particles->main.loop = false;
        // At most 5 units a second for 0.45 seconds, so a particle travels about 2.25 units at the
        // furthest.
        particles->main.startLifetime = {0.25f, 0.45f};
        particles->main.startSpeed = {2, 5};
        particles->main.startSize = {0.12f, 0.25f};
        particles->main.startColor = BALL_COLOR;
        particles->emission.rateOverTime = 0;
        particles->emission.bursts.push_back({0, 14});
        particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
        particles->shape.radius = 0.2f;
        fx.AddComponent<BallFx>()->particleSystemComponent = particles;
      },
      parent);
}

GameObject* BlockTemplate(GameObject* parent) {
  return GameObject::CreateFromRecipe(
      "Block",
      [](GameObject& block) {
        auto* box = block.AddComponent<engine::BoxCollider>();
        box->size = {BLOCK_SIZE, BLOCK_SIZE, 1};
        // White until Block::OnValueChange colours it by value. With a depth of 0.6 its front is
        // at z = -0.3, so the number at -0.4 stands before it.
        auto* face = room_kit::Shape("Block_Face", &block, Mesh::Cube(), Color::White(), {0, 0, 0},
                                     {BLOCK_SIZE, BLOCK_SIZE, 0.6f});
        auto* self = block.AddComponent<Block>();
        self->boxCollider = box;
        self->colorImage = face;
        self->valueTextComponent = Number("Block_Value", &block, {0, 0, -0.4f}, 1.0f, NUMBER_DARK);
      },
      parent);
}

GameObject* BarTemplate(GameObject* parent) {
  return GameObject::CreateFromRecipe(
      "Bar",
      [](GameObject& bar) {
        auto* box = bar.AddComponent<engine::BoxCollider>();
        auto* image = room_kit::Shape("Bar_Image", &bar, Mesh::Cube(), BAR_COLOR, {0, 0, 0}, {1, 1, 0.4f});
        auto* self = bar.AddComponent<Bar>();
        self->boxCollider = box;
        self->imageRectTransform = image->transform();
        // Has to come after both references are set, since it skips a missing one. It brings
        // collider and image to the default 0.16 by 2.1, which SetWidth and SetHeight rely on when
        // they return early for an equal value.
        self->OnSizeChange();
      },
      parent);
}

GameObject* BallItemTemplate(GameObject* parent) {
  return GameObject::CreateFromRecipe(
      "Ball_Item",
      [](GameObject& food) {
        auto* trigger = food.AddComponent<engine::SphereCollider>();
        trigger->radius = FOOD_DIAMETER / 2;
        // A trigger reports the ball without stopping it, so the chain passes through its food.
        trigger->isTrigger = true;
        room_kit::Shape("Ball_Item_Look", &food, Mesh::Sphere(), FOOD_COLOR, {0, 0, 0}, Vector3{FOOD_DIAMETER});
        GameObject* top = GameObject::Create("Top", &food);
        // BallItem::Extent reads this local height, 0.45, as the distance from the centre to the
        // top.
        top->transform()->localPosition = {0, FOOD_DIAMETER / 2, 0};
        auto* self = food.AddComponent<BallItem>();
        self->top = top->transform();
        self->valueTextComponent = Number("Ball_Item_Value", &food, {0, 0, -0.5f}, 0.6f, NUMBER_DARK);
      },
      parent);
}

}  // namespace game::runner::runner_templates
