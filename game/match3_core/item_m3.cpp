/*
 * Runs an item's life on the board: reset for reuse, change of kind, and destruction with its
 * score. OnEnable leads to InitItem, which clears the state of the previous use, and Update lets a
 * resting item look at the square below. A change of kind is noted as the next type and carried
 * out by ChangeTypeRoutine, which puts a new item on the square and returns this one to the pool.
 * DestroyItem decides whether a request is accepted; DestroyRoutine then shows effects, scores,
 * informs the goals and leaves the removal to the kind component.
 */
#include "game/match3_core/item_m3.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "game/match3_core/bonus_patterns.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/game_blocker.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/object_pooler.h"
#include "game/match3_core/plus_five_bonus.h"
#include "game/match3_core/splash_particles_m3.h"
#include "game/match3_core/target.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

GameStateM3 State() { return LevelManagerM3::GetGameStatus(); }

constexpr int NO_PATTERN_PRIORITY = 100;  // a kind no pattern makes
constexpr int BONUS_PAIR_ORDER = 3;

bool IsTimeLevel() {
  const LevelData* level = LevelInPlay();
  return level && level->limitType == LIMIT::TIME;
}

}  // namespace

// Instant only on a square that a teleport leads to; a null square gives an ordinary waypoint.
ItemM3::Waypoint::Waypoint(engine::Vector3 position, SquareM3* s)
    : destPosition(position), square(s), instant(s && s->teleportOrigin) {}

// ---- properties ----

bool ItemM3::Explodable() const {
  IItemInterface* kind = GetTopItemInterface();
  return kind && kind->IsExplodable();
}

void ItemM3::SetExplodable(bool value) {
  if (IItemInterface* kind = GetTopItemInterface()) kind->SetExplodable(value);
}

// Without a colour component the object's instance ID serves as the colour, so two such items do
// not match each other.
int ItemM3::color() const { return colorableComponent ? colorableComponent->color : gameObject()->GetInstanceID(); }

void ItemM3::SetColor(int value) {
  if (colorableComponent) colorableComponent->SetColor(value);
}

void ItemM3::SetJustCreatedItem(bool value) {
  for (engine::SpriteRenderer* r : sprRenderer()) {
    if (value) {
      r->SetSortingLayerName(std::string(ITEM_MASK_LAYER));
    } else {
      // Goes back to layer ID 0, not to whatever layer the renderer had before.
      r->sortingLayerID = 0;
    }
  }
  justCreatedItem_ = value;
}

const std::vector<engine::SpriteRenderer*>& ItemM3::sprRenderer() {
  // The search runs once and its result is kept, so renderers added later are not in the list.
  // HideSprites searches again for that reason and reaches them too. An empty result is not kept.
  if (spriteRenderers_.empty()) spriteRenderers_ = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  return spriteRenderers_;
}

IItemInterface* ItemM3::GetTopItemInterface() const { return gameObject()->GetComponent<IItemInterface>(); }

std::shared_ptr<engine::Sprite> ItemM3::GetSprite() const {
  if (auto* own = gameObject()->GetComponent<engine::SpriteRenderer>()) return own->sprite;
  if (auto* child = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) return child->sprite;
  return nullptr;
}

engine::SpriteRenderer* ItemM3::GetSpriteRenderer() {
  const auto& renderers = sprRenderer();
  return renderers.empty() ? nullptr : renderers.front();
}

std::vector<engine::SpriteRenderer*> ItemM3::GetSpriteRenderers() { return sprRenderer(); }

bool ItemM3::IsBottom() const { return square && square->IsBottom(); }

// ---- life in the pool ----

void ItemM3::Awake() {
  colorableComponent = GetComponent<IColorableComponent>();
  anim = GetComponent<engine::Animator>();
  instanceID = gameObject()->GetInstanceID();
  gameObject()->name = "item " + std::string(EnumName(currentType)) + std::to_string(instanceID);
  // The animated node is the first child, or the object itself when it has none; its pose is saved
  // here for ResetAnimTransform.
  engine::GameObject* node = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : gameObject();
  itemAnimTransform = node;
  defaultTransformPosition = node->transform()->localPosition;
  defaultTransformScale = node->transform()->localScale;
  defaultTransformRotation = node->transform()->localRotation;
}

void ItemM3::OnEnable() {
  // A marker left on an item that went back to the pool without its destroy is not reused.
  if (plusTimeObj) engine::Destroy(plusTimeObj.get());
  plusTimeObj = nullptr;
  if (anim && currentType == ItemsTypesM3::PACKAGE) anim->SetBool("package_idle", true);
  if (anim && currentType == ItemsTypesM3::INGREDIENT) {
    anim->SetBool("ingredient_idle", true);
    // A random offset, so ingredients enabled together need not idle in step.
    anim->SetFloat("ingredient_offset", engine::Random::Range(0.0f, 1.0f));
  }
  InitItem();
}

void ItemM3::InitItem() {
  engine::Animator* animator = anim.get();
  if (!animator) {
    destroycoroutineStarted = false;
    return;
  }
  animator->Rebind();
  animator->ResetTrigger("disappear");
  destroycoroutineStarted = false;
  // Saved before the branch below can null it and put back near the end, so the second InitItem
  // from AnimAwake finds the same controller.
  keptController_ = animator->runtimeAnimatorController;
  bool deferredRestart = false;
  if (engine::GameObject* sprite = gameObject()->FindChild("Sprite")) {
    const engine::Vector3 p = sprite->transform()->localPosition;
    // A sprite child more than about 1e-5 away from its origin calls for a delayed restart: the
    // animator stays off for 0.1 s, then AnimAwake runs the whole reset again, and again if the
    // child is still displaced.
    if (glm::dot(p, p) >= 1e-10f) {
      animator->runtimeAnimatorController = nullptr;
      deferredRestart = true;
    }
  }
  animator->SetEnabled(false);
  if (gameObject()->childCount() > 0) {
    engine::Transform* child = gameObject()->GetChild(0)->transform();
    child->localScale = {1, 1, 1};
    child->localPosition = {0, 0, 0};
  }
  globalExplEffect = false;
  // The old loop is stopped first so that a reused item does not run two of them.
  if (rareUpdate_) StopRoutine(rareUpdate_);
  if (isActiveAndEnabled()) rareUpdate_ = StartRoutine(RareUpdate());
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetEnabled(true);
  destroying = falling = destroyNext = tutorialItem = dragThis = false;
  previousSquare = nullptr;
  fallingID = 0;
  switchDirection = {0, 0, 0};
  // Made equal to the current kind, or Update would take the difference as a request to change.
  debugType = currentType;
  ResetAnimTransform();
  marmaladeTarget = nullptr;
  animator->SetEnabled(true);
  animator->runtimeAnimatorController = keptController_;
  if (deferredRestart && isActiveAndEnabled()) {
    animator->SetEnabled(false);
    StartRoutine(AnimAwake());
  }
}

engine::Routine ItemM3::AnimAwake() {
  co_await engine::Seconds(0.1);
  if (anim) anim->SetEnabled(true);
  InitItem();
}

engine::Routine ItemM3::RareUpdate() {
  for (;;) {
    // The flag is polled every 0.3 s and cleared 0.5 s after it is seen, so protection lasts
    // roughly 0.5 to 0.8 s. Raising it again during the 0.5 s wait does not extend it.
    if (dontDestroyForThisCombine) {
      co_await engine::Seconds(0.5);
      dontDestroyForThisCombine = false;
    }
    co_await engine::Seconds(0.3);
  }
}

void ItemM3::ResetAnimTransform() {
  canBePooled = true;
  if (engine::GameObject* node = itemAnimTransform.get()) {
    node->transform()->localPosition = defaultTransformPosition;
    node->transform()->localScale = defaultTransformScale;
    node->transform()->localRotation = defaultTransformRotation;
  }
}

void ItemM3::Start() {
  if (nextType != ItemsTypesM3::NONE && square) {
    transform()->SetPosition(InFront(square->transform()->position()));
    falling = false;
  }
  xScale = transform()->localScale.x;
  yScale = transform()->localScale.y;
}

void ItemM3::Update() {
  COLORView = color();
  // A debugType that differs from the current kind is a request for that kind. The test of
  // nextType keeps it from being raised again while a change is pending.
  if (currentType != ItemsTypesM3::INGREDIENT && currentType != debugType && nextType == ItemsTypesM3::NONE) {
    SetNextType(debugType);
    ChangeType(nullptr, true, true);
    DestroyItem(false, true, nullptr, false);
  }
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // Only items of the field in play look for a fall here; those of another field wait, as does
  // every item during RegenLevel.
  if (!falling && square && State() != GameStateM3::RegenLevel && manager && field.get() == manager->field()) {
    CheckSquareBelow();
  }
}

void ItemM3::Hide(bool hide) { gameObject()->SetActive(!hide); }

void ItemM3::HideSprites(bool hide) {
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetEnabled(!hide);
}

void ItemM3::PlayDestroyAnimation(const std::string& animName) {
  if (anim) anim->SetTrigger(animName);
}

// ---- colour and kind ----

void ItemM3::GenColor() {
  if (colorableComponent) colorableComponent->RandomizeColor();
  if (LevelData* level = LevelInPlay()) level->SetItemTarget(this);
}

void ItemM3::ChangeType(std::function<void(ItemM3*)> callback, bool dontDestroy, bool destroyBlock) {
  // With no kind pending or an inactive item nothing starts and the callback is never run, so a
  // caller must not wait for it.
  if (nextType == ItemsTypesM3::NONE || !isActiveAndEnabled()) return;
  StartRoutine(ChangeTypeRoutine(std::move(callback), dontDestroy, destroyBlock));
}

engine::Routine ItemM3::ChangeTypeRoutine(std::function<void(ItemM3*)> callback, bool dontDestroy, bool destroyBlock) {
  if (nextType == ItemsTypesM3::NONE) co_return;
  if (State() != GameStateM3::PrepareGame) {
    if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayLimitSound(sound->appearStipedColorBomb);
  }
  SquareM3* home = square.get();
  ItemM3* made = home ? home->GenItem(false, nextType, color(), nullptr) : nullptr;
  if (!made) {
    // No item of the new kind to take: this item stays as it is, and a waiting destroy goes on.
    SetNextType(ItemsTypesM3::NONE);
    if (callback) callback(nullptr);
    co_return;
  }
  // Shields the new item from the combine that made it; its RareUpdate lifts the shield.
  made->dontDestroyForThisCombine = dontDestroy;
  made->debugType = made->currentType;
  // On its square first: a fall that the check below starts then leaves the square empty,
  // where the other way round the square would hold the new item after it had gone.
  home->SetItem(made);
  made->transform()->SetPosition(InFront(home->transform()->position()));
  made->CheckSquareBelow();
  SetNextType(ItemsTypesM3::NONE);
  if (destroyBlock) home->DestroyBlock(false);
  // Cleared only if the square still points to this item, so the new one is not taken off it.
  if (home->Item() == this) home->SetItem(nullptr);
  // An item already being destroyed is left to its DestroyRoutine; putting it back here would pool
  // it halfway through.
  if (!destroying) {
    if (ObjectPooler* pool = ObjectPooler::Instance.get()) pool->PutBack(gameObject());
  }
  if (callback) callback(made);
  co_await engine::Seconds(0.3);
}

void ItemM3::CheckPlusFive() {
  // Drawn only where a marker may come, so other levels' colours follow the same draws.
  if (currentType != ItemsTypesM3::NONE || !IsTimeLevel() || !plusTime || plusTimeObj) return;
  int draw = engine::Random::Range(0, 30);
  // Only a draw of 1 adds a marker, so the shorter range makes one likelier while the level is
  // prepared. The first draw is made in either case and then replaced, which uses up two random
  // numbers.
  if (State() == GameStateM3::PrepareGame) draw = engine::Random::Range(0, 5);
  if (draw != 1) return;
  int carried = 0;
  if (FieldBoardM3* board = field.get()) {
    for (ItemM3* item : board->GetItems())
      if (item->GetComponentInChildren<PlusFiveBonus>()) ++carried;
  }
  // Counts the markers on the whole board; without a board the count stays 0.
  if (carried >= SpawnAmount.SpawnAmount) return;
  // Taken first: the item's own renderers are listed once, and the marker's are not theirs.
  engine::SpriteRenderer* source = GetSpriteRenderer();
  engine::GameObject* marker =
      engine::Instantiate(plusTime.get(), transform()->position(), engine::Quat::identity, gameObject());
  marker->transform()->localPosition = {0, 0, 0};
  plusTimeObj = marker;
  if (marker->childCount() > 0)
    if (auto* bind = marker->GetChild(0)->GetComponent<BindSortingOrder>()) bind->sourceObject = source;
}

void ItemM3::BonusesAnimation(ItemM3* item1, ItemM3* item2) {
  if (!item1 || !item2) return;
  for (const ItemM3* item : {item1, item2})
    if (!item->Combinable || !item->CombinableWithBonus) return;
  const bool multicolor =
      item1->currentType == ItemsTypesM3::MULTICOLOR || item2->currentType == ItemsTypesM3::MULTICOLOR;
  // Plain items have the kind NONE. Two bonuses go on, and so does a multicolour item with any
  // partner, but another bonus with a plain item stops here.
  if (!multicolor && (item1->currentType == ItemsTypesM3::NONE || item2->currentType == ItemsTypesM3::NONE)) return;
  if (!multicolor && isActiveAndEnabled()) {
    // Held only while this item goes: a pair that does not fire must not freeze the board.
    StartRoutine(HoldFallsWhileDestroying(gameObject()->AddComponent<GameBlocker>()));
  }
  const auto priority = [](ItemsTypesM3 kind) {
    for (const ItemCombineBehaviour& pattern : BonusPatterns())
      if (pattern.itemType == kind) return pattern.priority;
    return NO_PATTERN_PRIORITY;
  };
  // The smaller number ranks higher: with item1 at 5 and item2 at 2, item2 is drawn on top. A tie
  // keeps item1, and a kind without a pattern counts as 100.
  ItemM3* above = priority(item2->currentType) < priority(item1->currentType) ? item2 : item1;
  if (engine::SpriteRenderer* renderer = above->GetSpriteRenderer()) renderer->sortingOrder = BONUS_PAIR_ORDER;
}

engine::Routine ItemM3::HoldFallsWhileDestroying(engine::WeakRef<GameBlocker> blocker) {
  const engine::WeakRef<ItemM3> self(this);
  const auto going = [self] { return self && self->destroying; };
  // Ends at once if the item is not being destroyed, and the weak reference also ends it when the
  // item is gone. If the item is disabled first, GameBlocker::OnDisable removes the blocker
  // instead.
  co_await engine::While(going);
  if (blocker) engine::Destroy(blocker.get());
}

void ItemM3::CheckAndChangeTypes() {
  // Outside Playing the pending kinds stay noted for a later call.
  if (State() != GameStateM3::Playing || !field) return;
  for (ItemM3* item : field->GetItems()) {
    if (item->NextType() != ItemsTypesM3::NONE) item->ChangeType(nullptr, true, true);
  }
}

// ---- destruction ----

void ItemM3::DestroyItem(bool showScore, bool particles, ItemM3* exploded, bool explEffect) {
  // A destroy under way is never taken back: a refusal below would clear its flags, and
  // the next request would score and count the item again.
  if (!gameObject()->activeInHierarchy() || destroying) return;
  // The wire takes the hit in place of the item, which stays and needs another request to go.
  if (square && square->type == SquareTypesM3::WireBlock) {
    square->DestroyBlock(false);
    StopDestroy();
    return;
  }
  explodedItem = exploded;
  const bool aimedAt = marmaladeTarget && marmaladeTarget->activeInHierarchy();
  // An exploding item or an active marmalade target overrides all three protections. With
  // dontDestroyOnThisMove set, a plain match is refused, while a call that passes an exploded item
  // goes on.
  if (!exploded && !aimedAt && (dontDestroyForThisCombine || dontDestroyOnThisMove || needFall)) {
    StopDestroy();
    return;
  }
  // An item without a kind component counts as not explodable and is refused too.
  if (!Explodable()) {
    StopDestroy();
    return;
  }
  // An ingredient on a square that still leads on to another is refused; unlike the refusals
  // above, this leaves the flags as they are.
  if (currentType == ItemsTypesM3::INGREDIENT && square && square->nextSquare) return;
  // Set before the match search, so a request for this item made during the search returns at the
  // top.
  destroying = true;
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
  if (!destroycoroutineStarted) StartRoutine(DestroyRoutine(showScore, particles, explEffect));
}

void ItemM3::StopDestroy() { destroying = destroyNext = destroycoroutineStarted = false; }

engine::Routine ItemM3::DestroyRoutine(bool showScore, bool particles, bool explEffect) {
  destroycoroutineStarted = true;
  if (explodedItem) switchItem = explodedItem;
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get(); sound && !sound->destroy.empty()) {
    sound->PlayOneShot(sound->destroy[engine::Random::Pick(sound->destroy.size())]);
  }
  const engine::Vector3 at = transform()->position();
  if (explEffect || globalExplEffect) {
    if (engine::GameObject* replace = engine::Resources::LoadPrefab(std::string(REPLACE_EFFECT_PATH))) {
      engine::Destroy(engine::Instantiate(replace, at, engine::Quat::identity), 1);
    }
  }
  // An item with a change of kind pending does not count as plain and so gets no splash.
  const bool plain = currentType == ItemsTypesM3::NONE && nextType == ItemsTypesM3::NONE;
  if (particles && (plain || currentType == ItemsTypesM3::SPIRAL)) {
    PlayDestroyAnimation("destroy");
    if (ObjectPooler* pool = ObjectPooler::Instance.get()) {
      if (engine::GameObject* splash = pool->GetPooledObject(std::string(SPLASH_POOL_TAG), this, true, false)) {
        splash->transform()->SetPosition(at);
        if (auto* effect = splash->GetComponent<SplashParticlesM3>()) effect->SetColor(color());
      }
    }
  }
  if (plusTimeObj) {
    if (auto* bonus = plusTimeObj->GetComponent<PlusFiveBonus>(); bonus && IsTimeLevel()) bonus->Destroy();
    // The reference is dropped so that OnEnable, on reuse, does not destroy a marker already
    // handed over to its own Destroy.
    plusTimeObj = nullptr;
  }
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (showScore && manager) manager->ShowPopupScore(scoreForItem, at, color());
  // Added with or without a popup, and before CheckStars so that it runs on the new total.
  LevelManagerM3::Score += scoreForItem;
  if (manager) manager->CheckStars();
  // The goals are told while the item still has its kind and square, before the kind component
  // removes it.
  Target::CheckItems({this});
  if (engine::GameObject* node = itemAnimTransform.get(); node && node != gameObject()) {
    // The item's own animator stays; only one on the animated child goes.
    if (auto* childAnimator = node->GetComponent<engine::Animator>()) engine::Destroy(childAnimator);
  }
  // Removal waits one fixed step and comes last; the kind component is looked up after the wait,
  // and null means there is no partner item.
  co_await engine::FixedStep();
  if (IItemInterface* kind = GetTopItemInterface()) kind->Destroy(this, nullptr);
}

// A separate way out that skips DestroyItem: this path adds no score, checks no goals and does not
// set the destroying flag.
void ItemM3::SmoothDestroy() {
  if (gameObject()->activeInHierarchy()) StartRoutine(SmoothDestroyRoutine());
}

engine::Routine ItemM3::SmoothDestroyRoutine() {
  PlayDestroyAnimation("destroy");
  if (currentType == ItemsTypesM3::MULTICOLOR) {
    if (ObjectPooler* pool = ObjectPooler::Instance.get()) {
      if (engine::GameObject* splash =
              pool->GetPooledObject(std::string(SPLASH_MULTICOLOR_POOL_TAG), this, true, false)) {
        splash->transform()->SetPosition(transform()->position());
      }
    }
  }
  co_await engine::Seconds(0.5);
  // Another item may have been put on the square during the half second, so it is emptied only if
  // it still holds this one.
  if (square && square->Item() == this) square->SetItem(nullptr);
  HideSprites(true);
  DestroyBehaviour();
}

