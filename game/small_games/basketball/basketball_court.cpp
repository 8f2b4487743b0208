/*
 * Builds the scene's solid and visible parts out of simple meshes and colliders. The ring,
 * backboard, net and hoop trigger are children of one basket object and use its local units, so
 * moving or scaling the basket carries them along. BuildBasket puts these pieces together and
 * returns the ones the scene has to connect to the game. The ball templates hang under a
 * switched-off parent and serve as originals for the pool's copies.
 */
#include "game/small_games/basketball/basketball_court.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/cloth.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/check_ball_hit.h"
#include "game/small_games/basketball/destroy_particles.h"
#include "game/small_games/basketball/hoop.h"
#include "game/small_games/basketball/trigger_game_over.h"

namespace game::basketball::court {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using room_kit::Shape;

constexpr float PI = 3.14159265f;
constexpr int RING_SEGMENTS = 16;
const Color RING_COLOR = Color::Rgb(240, 90, 40);
const Color NET_COLOR = Color::Rgb(250, 250, 250);

// The ring as capsules around the rim, in the basket's local units: a ball bounces off
// them and can still drop through after a touch.
void Ring(GameObject* basket) {
  // 0.45 / 0.7 gives a local radius of about 0.643, which the basket's scale turns back into 0.45
  // in the world; at scale 1 the world radius becomes 0.643.
  const float radius = RING_RADIUS / BASKET_SCALE, tube = RING_TUBE / BASKET_SCALE;
  // Each of the sixteen segments covers 22.5 degrees, so the chord is 2 * 0.643 * sin(11.25
  // degrees), about 0.251.
  const float chord = 2 * radius * std::sin(PI / RING_SEGMENTS);
  for (int i = 0; i < RING_SEGMENTS; ++i) {
    const float a = 2 * PI * (i + 0.5f) / RING_SEGMENTS;
    GameObject* segment = GameObject::Create("Ring", basket);
    segment->transform()->localPosition = {radius * std::cos(a), 0, radius * std::sin(a)};
    // The tangent at angle a becomes the segment's z axis, which is why the capsule's direction is
    // Z_AXIS.
    segment->transform()->localRotation = engine::Quat::LookRotation({-std::sin(a), 0, std::cos(a)});
    auto* capsule = segment->AddComponent<engine::CapsuleCollider>();
    capsule->direction = engine::CapsuleCollider::Z_AXIS;
    capsule->radius = tube;
    // The height includes both round ends, so neighbouring capsules overlap and leave no gap at
    // the joints.
    capsule->height = chord + 2 * tube;
    capsule->material.bounciness = 0.5f;
    segment->AddComponent<CheckBallHit>();
    // The cylinder mesh is two units tall along y, so its length is halved in the scale and it is
    // turned 90 degrees to lie along z.
    Shape("Rim", segment, Mesh::Cylinder(), RING_COLOR, {0, 0, 0}, {2.5f * tube, (chord + 2 * tube) / 2, 2.5f * tube})
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
  }
}

// Strings from the ring down to a narrower mouth; the cloth only keeps the balls that
// may push it.
GameObject* Net(GameObject* basket) {
  GameObject* net = GameObject::Create("Net", basket);
  net->AddComponent<engine::Cloth>();
  const float top = RING_RADIUS / BASKET_SCALE, bottom = top * 0.6f, depth = 0.8f;
  constexpr int STRINGS = 12;
  for (int i = 0; i < STRINGS; ++i) {
    const float a = 2 * PI * i / STRINGS;
    const Vector3 from{top * std::cos(a), 0, top * std::sin(a)};
    // The lower end is turned on by 0.5 radians, about 29 degrees, so the strings run slantwise
    // around the net.
    const Vector3 to{bottom * std::cos(a + 0.5f), -depth, bottom * std::sin(a + 0.5f)};
    const Vector3 along = to - from;
    engine::MeshRenderer* string =
        Shape("Net_String", net, Mesh::Cylinder(), NET_COLOR, (from + to) * 0.5f, {0.025f, glm::length(along) / 2, 0.025f});
    // The right-hand turn acts first: it lays the cylinder's y axis along z, and LookRotation then
    // points z down the string.
    string->transform()->localRotation = engine::Quat::LookRotation(along) * engine::Quat::Euler(90, 0, 0);
  }
  for (float level : {0.3f, 0.65f}) {
    const float r = top + (bottom - top) * level;
    for (int i = 0; i < STRINGS; ++i) {
      const float a = 2 * PI * (i + 0.5f) / STRINGS;
      Shape("Net_Knot", net, Mesh::Sphere(), NET_COLOR, {r * std::cos(a), -depth * level, r * std::sin(a)},
            {0.05f, 0.05f, 0.05f});
    }
  }
  return net;
}

GameObject* ScoreEffect(GameObject* basket) {
  GameObject* effect = GameObject::Create("Score_Effect", basket);
  effect->transform()->localPosition = {0, -0.3f, 0};
  auto* particles = effect->AddComponent<engine::ParticleSystem>();
  particles->main.duration = 0.5f;
  particles->main.loop = false;
  particles->main.startLifetime = {0.5f, 0.9f};
  particles->main.startSpeed = {2, 4};
  particles->main.startSize = {0.08f, 0.16f};
  particles->main.startColor = Color::Rgb(255, 220, 80);
  particles->main.gravityModifier = 0.5f;
  // World space leaves the sparks where they burst while the basket moves on.
  particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 30}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  particles->shape.radius = 0.2f;
  particles->renderer.material = std::make_shared<engine::Material>();
  effect->AddComponent<DestroyParticles>()->lifetime = 1;
  effect->SetActive(false);
  return effect;
}

void BuildBall(GameObject& ball, const char* tag, const Color& color, const Color& seams) {
  ball.tag = tag;
  const float diameter = 2 * BALL_RADIUS;
  ball.transform()->localScale = {diameter, diameter, diameter};
  Shape("Ball_Skin", &ball, Mesh::Sphere(), color, {0, 0, 0}, {1, 1, 1});
  Shape("Ball_Seam", &ball, Mesh::Cylinder(), seams, {0, 0, 0}, {1.02f, 0.02f, 1.02f});
  Shape("Ball_Seam", &ball, Mesh::Cylinder(), seams, {0, 0, 0}, {1.02f, 0.02f, 1.02f})
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  auto* collider = ball.AddComponent<engine::SphereCollider>();
  collider->material.bounciness = 0.6f;
  auto* body = ball.AddComponent<engine::Rigidbody>();
  body->mass = 0.6f;
  // Kinematic keeps a ball from falling until AutoShoot turns this off, just before it applies the
  // launch force. That force acts on the mass above, so a new mass changes the flight.
  body->isKinematic = true;
  ball.AddComponent<BallFlags>();
}

}  // namespace

void Court() {
  Shape("Court_Floor", nullptr, Mesh::Cube(), Color::Rgb(235, 180, 110), {0, -0.05f, 2}, {14, 0.1f, 14});
  Shape("Court_Line", nullptr, Mesh::Cube(), Color::Rgb(255, 255, 255), {0, 0.01f, -1.5f}, {14, 0.02f, 0.08f});
  Shape("Court_Circle", nullptr, Mesh::Cylinder(), Color::Rgb(250, 140, 60), {0, 0.005f, 0.3f}, {3, 0.01f, 3});
  Shape("Back_Wall", nullptr, Mesh::Cube(), Color::Rgb(170, 215, 250), {0, 4, 5}, {14, 8, 0.2f});
  // Six stripes of width 2, centred from -5 to 5, cover x from -6 to 6, just in front of the
  // wall's face at z = 4.9.
  for (int i = 0; i < 6; ++i)
    Shape("Wall_Stripe", nullptr, Mesh::Cube(), i % 2 ? Color::Rgb(255, 230, 120) : Color::Rgb(160, 220, 140),
          {-5 + 2.0f * i, 0.6f, 4.85f}, {2, 1.2f, 0.05f});
}

Basket BuildBasket() {
  GameObject* basket = GameObject::Create("Basket");
  basket->transform()->localPosition = BASKET_POSITION;
  basket->transform()->localScale = {BASKET_SCALE, BASKET_SCALE, BASKET_SCALE};
  Ring(basket);

  // The board's centre lies half its 0.1 thickness behind this value, about 0.793, which makes it
  // the front face. The square's face stands 0.02 in front of it and the inner panel's 0.03, so
  // the white panel leaves only a coloured frame showing.
  const float back = RING_RADIUS / BASKET_SCALE + 0.15f;
  engine::MeshRenderer* board =
      Shape("Backboard", basket, Mesh::Cube(), Color::Rgb(255, 255, 255), {0, 0.6f, back + 0.05f}, {2.4f, 1.6f, 0.1f});
  board->gameObject()->AddComponent<engine::BoxCollider>();
  Shape("Backboard_Square", basket, Mesh::Cube(), RING_COLOR, {0, 0.35f, back - 0.01f}, {0.9f, 0.7f, 0.02f});
  Shape("Backboard_Inner", basket, Mesh::Cube(), Color::Rgb(255, 255, 255), {0, 0.37f, back - 0.02f},
        {0.76f, 0.58f, 0.02f});
  Shape("Bracket", basket, Mesh::Cube(), RING_COLOR, {0, -0.02f, back - 0.08f}, {0.2f, 0.06f, 0.2f});

  GameObject* net = Net(basket);
  GameObject* trigger = GameObject::Create("Hoop", basket);
  trigger->transform()->localPosition = {0, -0.15f, 0};
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  // Even the box's corners, about 0.57 from the centre, lie inside the ring's local radius of
  // 0.643.
  box->size = {0.8f, 0.12f, 0.8f};
  auto* hoop = trigger->AddComponent<Hoop>();
  hoop->effect = ScoreEffect(basket);
  return {basket, hoop, net};
}

GameObject* Floor() {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->localPosition = {0, -0.3f, 0};
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  // The top lies at y = 0, level with the court, and the width of 40 also catches balls that leave
  // the visible 14.
  box->size = {40, 0.6f, 40};
  floor->AddComponent<TriggerGameOver>();
  return floor;
}

std::vector<GameObject*> SpawnPoints() {
  std::vector<GameObject*> points;
  for (float x : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
    GameObject* point = GameObject::Create("Spawn_Point");
    point->transform()->localPosition = {x, 0.5f, -3};
    points.push_back(point);
  }
  return points;
}

std::vector<GameObject*> BallTemplates(const char* specialSuffix) {
  GameObject* library = GameObject::Create("Ball_Templates");
  library->SetActive(false);
  // The suffix "Special" gives "BallSpecial", which BallPooling sorts as special by its ending;
  // "Ball" and "BallBlue" stay ordinary.
  const std::string special = std::string("Ball") + specialSuffix;
  // Tag and colours are captured by value, so the recipe needs none of this function's locals when
  // it runs.
  auto make = [library](const char* name, std::string tag, Color color, Color seams) {
    return GameObject::CreateFromRecipe(
        name, [tag, color, seams](GameObject& ball) { BuildBall(ball, tag.c_str(), color, seams); }, library);
  };
  return {make("Ball_Orange", "Ball", Color::Rgb(245, 130, 40), Color::Rgb(60, 30, 20)),
          make("Ball_Blue", "BallBlue", Color::Rgb(70, 150, 240), Color::Rgb(250, 250, 250)),
          make("Ball_Gold", special, Color::Rgb(255, 215, 40), Color::Rgb(230, 60, 150))};
}

}  // namespace game::basketball::court
