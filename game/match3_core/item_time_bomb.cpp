/*
 * Counts turns down on an item and shows the count on a child label. Enabling subscribes the bomb
 * to the end of a turn and disabling drops that, so a bomb out of play does not count. UpdateTimer
 * writes the label and records the number in shown_, which Update compares with timer. A bomb ends
 * either through Destroy, in play, or through ExlodeAnimation, which ExplodeSpentBombs starts for
 * bombs at 0.
 */
#include "game/match3_core/item_time_bomb.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "game/match3_core/bomb_failed_animation.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr int SPRITE_ORDER = 2;
// The failure burst heads for the middle of the world at this speed.
constexpr float BURST_SPEED = 10;
// The effect where a bomb is destroyed is removed after this long.
constexpr float EXPLOSION_SECONDS = 2;

}  // namespace

void ItemTimeBomb::OnEnable() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // A bomb enabled in any other state keeps the count it already has.
  if (manager && LevelManagerM3::GetGameStatus() == GameStateM3::PrepareGame) {
    if (FieldBoardM3* board = manager->field()) startTimer = timer = board->fieldData.bombTimer;
  }
  // The handler captures this, so OnDisable has to reset the subscription.
  turnEnd_ = LevelManagerM3::OnTurnEnd().Add([this] { OnTurnEnd(); });
  ItemSimple::OnEnable();
}

void ItemTimeBomb::OnDisable() {
  turnEnd_->Reset();
  ItemSimple::OnDisable();
}

void ItemTimeBomb::InitItem() {
  engine::GameObject* labelObject = gameObject()->FindChild(TIME_BOMB_LABEL);
  if (auto* label = labelObject ? labelObject->GetComponent<engine::TextMesh>() : nullptr)
    label->color = engine::Color::Rgb(73, 73, 73);
  if (engine::GameObject* picture = gameObject()->FindChild("Sprite")) {
    picture->SetActive(true);
    if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = SPRITE_ORDER;
  }
  // ExlodeAnimation hides the label, so a bomb set up again needs it switched back on.
  if (labelObject) labelObject->SetActive(true);
  ItemSimple::InitItem();
  UpdateTimer();
}

void ItemTimeBomb::OnTurnEnd() {
  // A count of 2 becomes 1, 1 becomes 0, and 0 stays 0.
  timer = timer - 1 > 0 ? timer - 1 : 0;
  UpdateTimer();
}

void ItemTimeBomb::Update() {
  ItemSimple::Update();
  if (shown_ != timer) UpdateTimer();
}

void ItemTimeBomb::UpdateTimer() {
  engine::GameObject* child = gameObject()->FindChild(TIME_BOMB_LABEL);
  auto* label = child ? child->GetComponent<engine::TextMesh>() : nullptr;
  // shown_ keeps its old value here, so Update tries again until there is a label.
  if (!label) return;
  label->text = std::to_string(timer);
  shown_ = timer;
}

void ItemTimeBomb::Destroy(ItemM3* item1, ItemM3*) {
  if (SquareM3* home = square.get()) {
    home->DestroyBlock(false);
    if (home->type == SquareTypesM3::WireBlock) StopDestroy();
  }
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->explosion);
  if (engine::GameObject* effect = engine::Resources::LoadPrefab(explosion))
    engine::Destroy(engine::Instantiate(effect, transform()->position(), engine::Quat::identity), EXPLOSION_SECONDS);
  if (item1) item1->DestroyBehaviour();
}

void ItemTimeBomb::ExlodeAnimation(bool flag, std::function<void()> callback) {
  if (LevelData* level = LevelInPlay()) level->limit = 0;
  // A callback from the caller replaces OnExlodeAnimationFinished; they do not both run.
  std::function<void()> then = callback ? std::move(callback) : OnExlodeAnimationFinished;
  if (anim) anim->SetEnabled(false);
  if (engine::GameObject* label = gameObject()->FindChild(TIME_BOMB_LABEL)) label->SetActive(false);
  auto* burst = GetComponent<BombFailedAnimation>();
  if (!burst) {
    // With no burst to play, the callback runs at once, so whoever waits for it is not left
    // waiting.
    if (then) then();
    return;
  }
  burst->BombFailed(flag, {0, 0, 0}, BURST_SPEED, std::move(then));
}

bool ItemTimeBomb::ExplodeSpentBombs(std::function<void()> then) {
  FieldBoardM3* board = FieldInPlay();
  if (!board) return false;
  // The bombs are gathered before any of them bursts, and held weakly because a callback that runs
  // at once may remove others.
  std::vector<engine::WeakRef<ItemTimeBomb>> spent;
  for (ItemM3* item : board->GetItems()) {
    auto* bomb = item->GetComponent<ItemTimeBomb>();
    if (bomb && bomb->timer <= 0) spent.emplace_back(bomb);
  }
  if (spent.empty()) return false;
  for (std::size_t i = 0; i < spent.size(); ++i) {
    // With three spent bombs the flags are false, true, true, and the first alone gets `then`, so
    // it is not run three times. The others fall back to their own OnExlodeAnimationFinished.
    if (spent[i]) spent[i]->ExlodeAnimation(i > 0, i == 0 ? then : std::function<void()>{});
  }
  return true;
}
