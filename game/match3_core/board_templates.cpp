/*
 * Builds the board's objects in code: each template is a function that puts components, flags and
 * pictures on a bare GameObject, registered with engine::Resources under a path.
 * RegisterBoardTemplates is the way in and goes through squares, the board, blocks, items,
 * splashes, decorations, lightning and boosts. Templates refer to each other by path: the board
 * loads the square's prefab, and a block with several looks loads one prefab for each look.
 * Pictures come from BoardLooks, and the items share one animator controller, whose hint clip
 * moves the child object BuildItem names "Sprite".
 */
#include "game/match3_core/board_templates.h"

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "game/match3_core/board_decorations.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/field_topology.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_ingredient.h"
#include "game/match3_core/item_multicolor.h"
#include "game/match3_core/item_package.h"
#include "game/match3_core/item_simple.h"
#include "game/match3_core/item_striped.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/layered_block_m3.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/level_validator.h"
#include "game/match3_core/lightning_m3.h"
#include "game/match3_core/splash_particles_m3.h"
#include "game/match3_core/thriving_block_m3.h"

namespace {

using engine::GameObject;

// A square object is scaled so its looks, drawn SQUARE_LOCAL units wide, fill the pitch.
constexpr float SQUARE_SCALE = 1.2f / BoardLooks::SQUARE_LOCAL;
// Sorting orders: decorations (1) lie under items (2), a bomb's count sits at ITEM_ORDER + 1, and
// splashes and lightning (6) cover them all.
constexpr int ITEM_ORDER = 2;
constexpr int SPLASH_ORDER = 6;
constexpr int DECORATION_ORDER = 1;
constexpr int BLOCK_SCORE = 20;
constexpr float TIP_SECONDS = 0.6f;
// The height of the bomb's count, in the item's own units.
constexpr float BOMB_LABEL_SIZE = 0.9f;
// At most this many ingredients are on the board or on their way to the goal at once.
constexpr int INGREDIENTS_AT_ONCE = 2;
// Items stand on a physics layer of their own for touches and the falls' line casts.
constexpr int ITEM_LAYER = 8;
// The item's collider, in world units once the board has scaled the item.
constexpr float ITEM_COLLIDER_RADIUS = 0.4f;
// The width at the lightning's start; its end is half as wide, 0.06.
constexpr float LIGHTNING_WIDTH = 0.12f;

// Feeds the layer's aboveItem flag in BuildLayer. A kind missing from this list counts as lying
// under the item, so a new covering kind has to be added here.
bool DrawnAboveItem(SquareTypesM3 kind) {
  switch (kind) {
    case SquareTypesM3::WireBlock:
    case SquareTypesM3::SolidBlock:
    case SquareTypesM3::ThrivingBlock:
    case SquareTypesM3::UndestrBlock:
    case SquareTypesM3::BigBlock:
      return true;
    default:
      return false;
  }
}

// RegisterBlocks uses this both to register a look and to load it, so the two paths can't drift
// apart. Looks count from 0 in the order BlockLookSprites gives them.
std::string LookTemplate(SquareTypesM3 kind, std::size_t look) {
  return "Blocks/Looks/" + std::string(EnumName(kind)) + "_" + std::to_string(look);
}

// One look of a layer kind: its picture and the kind's flags.
void BuildLayer(GameObject& g, SquareTypesM3 kind, const std::string& sprite) {
  g.AddComponent<engine::SpriteRenderer>()->sprite = BoardLooks::Get(sprite);
  // A thriving block needs its own component class. The flags below are set through the base
  // pointer, so both classes get the same ones.
  SquareM3* layer = kind == SquareTypesM3::ThrivingBlock ? g.AddComponent<ThrivingBlockM3>() : g.AddComponent<SquareM3>();
  layer->type = kind;
  layer->canMoveIn = KindLetsItemsIn(kind);
  layer->canMoveOut = KindLetsItemsOut(kind);
  layer->undestroyable = KindIsUndestroyable(kind);
  // Sugar goes only when its clear target counts it, never by a hit.
  layer->cannotBeDestroy = kind == SquareTypesM3::SugarSquare;
  layer->aboveItem = DrawnAboveItem(kind);
  layer->score = BLOCK_SCORE;
  // Other kinds keep SquareM3's own default size; a big block covers BIG_BLOCK_FOOTPRINT squares
  // along each side.
  if (kind == SquareTypesM3::BigBlock) layer->sizeInSquares = {BIG_BLOCK_FOOTPRINT, BIG_BLOCK_FOOTPRINT};
}

void RegisterBlocks() {
  // Starts at 1, so kind 0 gets no block template. The cast relies on the kinds being numbered
  // from 0 without gaps.
  for (int k = 1; k < EnumCount<SquareTypesM3>(); ++k) {
    const auto kind = static_cast<SquareTypesM3>(k);
    const std::vector<std::string> looks = BlockLookSprites(kind);
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const std::string sprite = looks[i];
      // The kind and the picture's name are captured by value, because the registered function
      // outlives this pass of the loop and references to its locals would dangle.
      engine::Resources::RegisterPrefab(LookTemplate(kind, i),
                                        [kind, sprite](GameObject& g) { BuildLayer(g, kind, sprite); });
    }
    // The block's own template shows the first look at once. A kind without looks still gets its
    // template and flags.
    engine::Resources::RegisterPrefab(BlockTemplate(kind), [kind, looks](GameObject& g) {
      BuildLayer(g, kind, looks.empty() ? std::string() : looks.front());
      // A kind with one look stays a plain layer. With two or more, the layered block gets the
      // prefab of each look, the first included: three looks give layers 0, 1 and 2 in that order.
      if (looks.size() < 2) return;
      auto* layered = g.AddComponent<LayeredBlockM3>();
      for (std::size_t i = 0; i < looks.size(); ++i)
        layered->layers.emplace_back(engine::Resources::LoadPrefab(LookTemplate(kind, i)));
    });
  }
}

// The static is built on the first call and handed to every item's Animator, so a change to the
// controller or its clip shows on all items.
std::shared_ptr<engine::AnimatorController> ItemAnimatorController() {
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Item";
    using Type = engine::AnimatorControllerParameterType;
    for (const char* trigger : {"destroy", "bonus_appear", "stop", "disappear", "tip"})
      c->AddParameter(trigger, Type::Trigger);
    c->AddParameter("package_idle", Type::Bool);
    c->AddParameter("ingredient_idle", Type::Bool);
    c->AddParameter("ingredient_offset", Type::Float);
    engine::AnimatorControllerLayer& layer = c->AddLayer("Base Layer");
    layer.AddState("Idle", 1, true);
    // The hint: the item's look swells twice and settles.
    auto tip = std::make_shared<engine::AnimationClip>();
    // The keys fall at 0, 0.15, 0.3, 0.45 and 0.6 seconds for a TIP_SECONDS of 0.6: up to 1.2,
    // back to 1, up again and back to rest.
    tip->name = "tip";
    tip->length = TIP_SECONDS;
    const engine::Vector3 rest(1, 1, 1);
    const engine::Vector3 swell(1.2f, 1.2f, 1);
    // The track finds its target by name: "Sprite" must match the child BuildItem creates.
    // Animating the child leaves the item's own scale, which the board sets, and its collider
    // alone.
    tip->tracks.emplace_back("Sprite", engine::TrackProperty::LocalScale,
                             std::vector<engine::TrackKey>{{0, rest},
                                                           {TIP_SECONDS / 4, swell},
                                                           {TIP_SECONDS / 2, rest},
                                                           {TIP_SECONDS * 3 / 4, swell},
                                                           {TIP_SECONDS, rest}});
    engine::AnimatorState& state = layer.AddState("Tip", TIP_SECONDS);
    state.clip = tip;
    // This transition has no condition, only an exit time, so Tip returns to Idle by itself once
    // it has played.
    state.AddTransition("Idle").hasExitTime = true;
    // Setting the "tip" trigger starts the hint from whichever state the item is in.
    layer.AddAnyStateTransition("Tip").AddCondition(engine::AnimatorConditionMode::If, "tip");
    return c;
  }();
  return controller;
}

// One row of the table below: BuildItem turns it into a whole item, so a new item kind without
// special behaviour needs only a row and its pictures.
struct ItemPrefab {
  std::string_view path;
  ItemsTypesM3 kind;
  std::string_view look;  // colour looks are look + "_" + colour; fixed looks have no colour
  bool coloured;
  // Copied to the item's Combinable flag. Whether it combines with bonuses is worked out from the
  // kind in BuildItem instead.
  bool combinable;
};

// Must keep static storage: the functions registered in RegisterBoardTemplates hold references to
// these rows for as long as the prefabs are in use.
const ItemPrefab ITEM_PREFABS[] = {
    {ITEM_TEMPLATE, ItemsTypesM3::NONE, "Items/item", true, true},
    {"Items/MULTICOLOR", ItemsTypesM3::MULTICOLOR, "Items/multicolor", false, true},
    {"Items/MARMALADE", ItemsTypesM3::MARMALADE, "Items/marmalade", true, true},
    {"Items/PACKAGE", ItemsTypesM3::PACKAGE, "Items/package", true, true},
    {"Items/VERTICAL_STRIPED", ItemsTypesM3::VERTICAL_STRIPED, "Items/striped_v", true, true},
    {"Items/HORIZONTAL_STRIPED", ItemsTypesM3::HORIZONTAL_STRIPED, "Items/striped_h", true, true},
    {INGREDIENT_TEMPLATE, ItemsTypesM3::INGREDIENT, "Items/ingredient_0", false, false},
    {"Items/SPIRAL", ItemsTypesM3::SPIRAL, "Items/spiral", false, false},
    {TIME_BOMB_TEMPLATE, ItemsTypesM3::TimeBomb, "Items/timebomb", true, true},
};

void BuildItem(GameObject& g, const ItemPrefab& t) {
  g.layer = ITEM_LAYER;
  // The item's scale also scales its collider, so the radius is divided by it first. At the
  // board's scale of 0.42, a local radius of about 0.95 gives 0.4 world units.
  g.AddComponent<engine::CircleCollider2D>()->radius = ITEM_COLLIDER_RADIUS / ITEM_SCALE;
  ItemSimple* item = nullptr;
  // The kind picks the component class. Plain items, marmalades, spirals and time bombs share
  // ItemSimple; the bomb gets its own behaviour from an extra component added further down.
  if (IsStriped(t.kind))
    item = g.AddComponent<ItemStriped>();
  else if (t.kind == ItemsTypesM3::PACKAGE)
    item = g.AddComponent<ItemPackage>();
  else if (t.kind == ItemsTypesM3::INGREDIENT)
    item = g.AddComponent<ItemIngredient>();
  else if (t.kind == ItemsTypesM3::MULTICOLOR)
    item = g.AddComponent<ItemMulticolor>();
  else
    item = g.AddComponent<ItemSimple>();
  item->currentType = t.kind;
  item->debugType = t.kind;
  item->Combinable = t.combinable;
  // Separate from Combinable: an item may refuse ordinary matches and still combine with a bonus,
  // as the multicolour does if its row is ever set that way. Ingredients and spirals do neither.
  item->CombinableWithBonus = t.kind != ItemsTypesM3::INGREDIENT && t.kind != ItemsTypesM3::SPIRAL;
  if (t.kind == ItemsTypesM3::INGREDIENT) item->SpawnAmount.SpawnAmount = INGREDIENTS_AT_ONCE;
  GameObject* sprite = GameObject::Create("Sprite", &g);
  auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = ITEM_ORDER;
  const std::string look(t.look);
  // The multicolour has a single picture but still gets the colour component, with that picture
  // repeated for each colour, so any colour index finds a sprite.
  if (t.kind == ItemsTypesM3::MULTICOLOR || t.coloured) {
    auto* colour = g.AddComponent<IColorableComponent>();
    colour->directSpriteRenderer = renderer;
    SpritePerLevel set{1, {}};
    // The position in the list is the colour number, so the order matters: a plain item gets
    // "Items/item_0" first, then "Items/item_1", up to MAX_COLORS - 1.
    for (int c = 0; c < MAX_COLORS; ++c)
      set.Sprites.push_back(BoardLooks::Get(t.coloured ? look + "_" + std::to_string(c) : look));
    colour->Sprites.push_back(std::move(set));
    // The item shows colour 0 to begin with, so it is never built without a picture.
    renderer->sprite = colour->Sprites.front().Sprites.front();
  } else {
    renderer->sprite = BoardLooks::Get(look);
  }
  if (t.kind == ItemsTypesM3::TimeBomb) {
    g.AddComponent<ItemTimeBomb>();
    // The count hangs on the item itself, not on "Sprite", so the hint's swelling doesn't stretch
    // it.
    auto* label = GameObject::Create(TIME_BOMB_LABEL, &g)->AddComponent<engine::TextMesh>();
    label->color = engine::Color::Rgb(73, 73, 73);
    label->characterSize = BOMB_LABEL_SIZE;
    label->sortingOrder = ITEM_ORDER + 1;
  }
  g.AddComponent<engine::Animator>()->runtimeAnimatorController = ItemAnimatorController();
}

// Both splashes are the same short, one-time burst; they differ only in when they start and which
// tiles they show.
void BuildSplash(GameObject& g, bool multicolour) {
  auto* ps = g.AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.loop = false;
  ps->main.startLifetime = {0.3f, 0.6f};
  ps->main.startSpeed = {2, 4};
  ps->main.startSize = {0.15f, 0.3f};
  ps->main.maxParticles = 30;
  // The multicolour splash plays as soon as it wakes. The plain one waits, which leaves time to
  // set its colour through SplashParticlesM3 first.
  ps->main.playOnAwake = multicolour;
  // No steady stream: the particles come from the burst on the next line alone.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {engine::ParticleBurst{0, 12, 1, 0.01f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.2f;
  ps->textureSheetAnimation.enabled = true;
  ps->textureSheetAnimation.numTilesX = BoardLooks::SPLASH_TILES;
  // The multicolour burst takes any tile; a plain one is set to its item's colour.
  ps->textureSheetAnimation.startFrame = multicolour ? engine::ParticleRange(0, 1) : engine::ParticleRange(0);
  auto material = std::make_shared<engine::Material>("Sprites/Default", "Splash");
  // The result of Get is used without a check, so BoardLooks must keep a picture under the splash
  // sheet's name.
  material->mainTexture = BoardLooks::Get(std::string(BoardLooks::SPLASH_SHEET))->texture;
  ps->renderer.material = material;
  ps->renderer.sortingOrder = SPLASH_ORDER;
  g.AddComponent<SplashParticlesM3>();
}

}  // namespace

void RegisterBoardTemplates() {
  engine::LayerMask::RegisterLayer(ITEM_LAYER, std::string(ITEM_PHYSICS_LAYER));
  engine::SortingLayer::Add(std::string(ITEM_MASK_LAYER));
  engine::SortingLayer::Add("UI");
  engine::Resources::RegisterPrefab(std::string(SQUARE_TEMPLATE), [](GameObject& g) {
    g.transform()->localScale = {SQUARE_SCALE, SQUARE_SCALE, 1};
    g.AddComponent<engine::SpriteRenderer>()->sprite = BoardLooks::Get(std::string(BoardLooks::SQUARE_SPRITE));
    auto* square = g.AddComponent<SquareM3>();
    // A bare square takes the flags of an empty one; layers put on it carry the flags of their own
    // kinds from BuildLayer.
    square->canMoveIn = KindLetsItemsIn(SquareTypesM3::EmptySquare);
    square->canMoveOut = KindLetsItemsOut(SquareTypesM3::EmptySquare);
    square->borderSprite = BoardLooks::Get(std::string(BoardLooks::BORDER_SPRITE));
  });
  engine::Resources::RegisterPrefab(std::string(FIELD_BOARD_TEMPLATE), [](GameObject& g) {
    auto* board = g.AddComponent<FieldBoardM3>();
    // Loaded by path when the board is built, so the square's template has to be registered by
    // then.
    board->squarePrefab = engine::Resources::LoadPrefab(std::string(SQUARE_TEMPLATE));
    board->squareSprite1 = BoardLooks::Get(std::string(BoardLooks::SQUARE_SPRITE_1));
  });
  RegisterBlocks();
  for (const ItemPrefab& t : ITEM_PREFABS) {
    // Capturing the row by reference is fine only because ITEM_PREFABS lives as long as the
    // program.
    engine::Resources::RegisterPrefab(std::string(t.path), [&t](GameObject& g) { BuildItem(g, t); });
  }
  engine::Resources::RegisterPrefab("Effects/" + std::string(SPLASH_POOL_TAG),
                                    [](GameObject& g) { BuildSplash(g, false); });
  engine::Resources::RegisterPrefab("Effects/" + std::string(SPLASH_MULTICOLOR_POOL_TAG),
                                    [](GameObject& g) { BuildSplash(g, true); });
  // Registers a template that is one picture drawn just under the items. The look is kept as a
  // view, so pass only constants that outlive the registration, as the BoardLooks names do.
  const auto decoration = [](std::string_view path, std::string_view look) {
    engine::Resources::RegisterPrefab(std::string(path), [look](GameObject& g) {
      auto* renderer = g.AddComponent<engine::SpriteRenderer>();
      renderer->sprite = BoardLooks::Get(std::string(look));
      renderer->sortingOrder = DECORATION_ORDER;
    });
  };
  decoration(BORDER_TEMPLATE, BoardLooks::OUTLINE_SPRITE);
  decoration(ARROW_TEMPLATE, BoardLooks::ARROW_SPRITE);
  decoration(TELEPORT_EFFECT_TEMPLATE, BoardLooks::TELEPORT_ENTER_SPRITE);
  engine::Resources::RegisterPrefab(std::string(LIGHTNING_TEMPLATE), [](GameObject& g) {
    auto* line = g.AddComponent<engine::LineRenderer>();
    line->startWidth = LIGHTNING_WIDTH;
    // The line tapers from 0.12 to 0.06 and runs from pale yellow to light blue.
    line->endWidth = LIGHTNING_WIDTH / 2;
    line->startColor = engine::Color::Rgb(255, 250, 200);
    line->endColor = engine::Color::Rgb(170, 220, 255);
    line->sortingOrder = SPLASH_ORDER;
    g.AddComponent<LightningM3>();
  });
  RegisterBoostTemplates();
}
