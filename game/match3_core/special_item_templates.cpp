/*
 * Assembles the parts that set special item templates apart, and the two burst effects.
 * AddItemKind puts the kind's component on the template and AddSpecialItemParts then adds children
 * and helpers. That order matters for the marmalade, because its pieces are entered in the
 * component. The burst effects are registered separately under their own names and share one
 * builder.
 */
#include "game/match3_core/special_item_templates.h"

#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/bomb_failed_animation.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/item_ingredient.h"
#include "game/match3_core/item_marmalade.h"
#include "game/match3_core/item_multicolor.h"
#include "game/match3_core/item_package.h"
#include "game/match3_core/item_spiral.h"
#include "game/match3_core/item_striped.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/marmalade_fly.h"

namespace {

using engine::GameObject;

// Pieces and the bomb's label draw at this order + 1, just over the item's picture.
constexpr int ITEM_ORDER = 2;
// Above the items and their parts, so sparks are not hidden behind them.
constexpr int EFFECT_ORDER = 7;
// The height of the bomb's count, in the item's own units.
constexpr float BOMB_LABEL_SIZE = 0.9f;

// Each piece rests on the marmalade at a place of its own and rises its own way.
struct PiecePlace {
  engine::Vector3 rest;
  engine::Vector3 startDirection;
};
// The lower two mirror each other: each starts towards the opposite side, so the left one at x
// -0.45 sets off with x 0.9. The upper one starts straight down.
constexpr PiecePlace PIECES[] = {
    {{-0.45f, -0.35f, -0.01f}, {0.9f, -1.2f, 0}},
    {{0.45f, -0.35f, -0.01f}, {-0.9f, -1.2f, 0}},
    {{0, 0.45f, -0.01f}, {0, -1.6f, 0}},
};
constexpr float PIECE_REST_SCALE = 0.35f;

std::shared_ptr<engine::Material> SplashMaterial(const char* name) {
  auto material = std::make_shared<engine::Material>("Sprites/Default", name);
  material->mainTexture = BoardLooks::Get(std::string(BoardLooks::SPLASH_SHEET))->texture;
  return material;
}

// A trail of small white sparks left behind in the world.
void AddTrail(GameObject& piece, MarmaladeFly& fly) {
  GameObject* trail = GameObject::Create("Trail", &piece);
  auto* ps = trail->AddComponent<engine::ParticleSystem>();
  ps->main.startLifetime = {0.2f, 0.4f};
  ps->main.startSpeed = {0.1f, 0.4f};
  ps->main.startSize = {0.1f, 0.2f};
  // Room to spare: 40 sparks a second living at most 0.4 seconds keep about 16 alive.
  ps->main.maxParticles = 40;
  // In world space the sparks stay where they were shed while the piece flies on; in local space
  // they would travel with it.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = 40;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.1f;
  ps->textureSheetAnimation.enabled = true;
  ps->textureSheetAnimation.numTilesX = BoardLooks::SPLASH_TILES;
  ps->renderer.material = SplashMaterial("MarmaladeTrail");
  ps->renderer.sortingOrder = EFFECT_ORDER;
  // Starts switched off, so a piece at rest sheds no sparks. The reference given to fly below is
  // how the trail can be reached later.
  trail->SetActive(false);
  fly.particles = trail;
}

void AddPieces(GameObject& g) {
  // The component must already be on the template, so AddItemKind has to run before this.
  auto* marmalade = g.GetComponent<ItemMarmalade>();
  for (std::size_t i = 0; i < std::size(PIECES); ++i) {
    GameObject* piece = GameObject::Create("Piece_" + std::to_string(i), &g);
    piece->transform()->localPosition = PIECES[i].rest;
    // Only x and y are shrunk; the depth scale stays 1.
    piece->transform()->localScale = {PIECE_REST_SCALE, PIECE_REST_SCALE, 1};
    auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardLooks::Get(std::string(BoardLooks::MARMALADE_PIECE_SPRITE));
    renderer->sortingOrder = ITEM_ORDER + 1;
    auto* fly = piece->AddComponent<MarmaladeFly>();
    fly->startDirection = PIECES[i].startDirection;
    // The same value as the renderer's order above; the two have to be changed together.
    fly->originSortingOrder = ITEM_ORDER + 1;
    AddTrail(*piece, *fly);
    // Entered in the order of PIECES, so the list index matches the number in the child's name.
    marmalade->marmalades.emplace_back(fly);
  }
}

void AddBombParts(GameObject& g) {
  auto* label = GameObject::Create(TIME_BOMB_LABEL, &g)->AddComponent<engine::TextMesh>();
  label->color = engine::Color::Rgb(73, 73, 73);
  label->characterSize = BOMB_LABEL_SIZE;
  label->sortingOrder = ITEM_ORDER + 1;
  GameObject* wave = GameObject::Create("Wave", &g);
  wave->AddComponent<engine::SpriteRenderer>()->sprite = BoardLooks::Get(std::string(BoardLooks::SHOCK_WAVE_SPRITE));
  // Hidden until the burst; BombFailedAnimation holds the reference to it.
  wave->SetActive(false);
  auto* burst = g.AddComponent<BombFailedAnimation>();
  // Looked up by name, so the template's "Sprite" child must exist before the bomb parts are
  // added.
  burst->obj = g.FindChild("Sprite");
  burst->wave = wave;
}

// A one-off burst of sparks in the given tiles of the splash sheet.
void BuildBurst(GameObject& g, int sparks, float size, engine::ParticleRange tiles) {
  auto* ps = g.AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.loop = false;
  ps->main.startLifetime = {0.4f, 0.8f};
  ps->main.startSpeed = {2, 5};
  // Sparks vary from half to full size: 0.45 gives 0.225 to 0.45.
  ps->main.startSize = {size / 2, size};
  ps->main.maxParticles = sparks;
  // With no steady rate all sparks come from the single burst at time 0, and maxParticles equals
  // its count, so none is cut off.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {engine::ParticleBurst{0, sparks, 1, 0.01f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.3f;
  ps->textureSheetAnimation.enabled = true;
  ps->textureSheetAnimation.numTilesX = BoardLooks::SPLASH_TILES;
  // The range is a fraction of the sheet: 0 to 1 picks from all its tiles, 0 to 0.3 only from its
  // first part.
  ps->textureSheetAnimation.startFrame = tiles;
  ps->renderer.material = SplashMaterial("Burst");
  ps->renderer.sortingOrder = EFFECT_ORDER;
}

}  // namespace

ItemSimple* AddItemKind(GameObject& g, ItemsTypesM3 kind) {
  // Striped kinds are caught here because the switch has no case for them and would give them a
  // plain ItemSimple.
  if (IsStriped(kind)) return g.AddComponent<ItemStriped>();
  switch (kind) {
    case ItemsTypesM3::PACKAGE:
      return g.AddComponent<ItemPackage>();
    case ItemsTypesM3::INGREDIENT:
      return g.AddComponent<ItemIngredient>();
    case ItemsTypesM3::MULTICOLOR:
      return g.AddComponent<ItemMulticolor>();
    case ItemsTypesM3::MARMALADE:
      return g.AddComponent<ItemMarmalade>();
    case ItemsTypesM3::SPIRAL:
      return g.AddComponent<ItemSpiral>();
    case ItemsTypesM3::TimeBomb:
      return g.AddComponent<ItemTimeBomb>();
    default:
      return g.AddComponent<ItemSimple>();
  }
}

void AddSpecialItemParts(GameObject& g, ItemsTypesM3 kind) {
  // Needs the ItemMarmalade that AddItemKind adds, as AddPieces writes into it.
  if (kind == ItemsTypesM3::MARMALADE) AddPieces(g);
  if (kind == ItemsTypesM3::TimeBomb) AddBombParts(g);
}

void RegisterSpecialItemEffects() {
  // The bomb bursts in every colour; a piece lands in white and gold.
  engine::Resources::RegisterPrefab(TIME_BOMB_EXPLOSION,
                                    [](GameObject& g) { BuildBurst(g, 30, 0.45f, engine::ParticleRange(0, 1)); });
  engine::Resources::RegisterPrefab(MARMALADE_PIECE_EXPLOSION, [](GameObject& g) {
    BuildBurst(g, 14, 0.3f, engine::ParticleRange(0, 0.3f));
  });
}
