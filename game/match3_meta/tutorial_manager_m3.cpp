#include "game/match3_meta/tutorial_manager_m3.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/font.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/wait_conditions.h"
#include "game/match3_meta/bonus_item_prediction_m3.h"
#include "game/shared/ui_factory.h"

namespace {

GameStateM3 State() { return LevelManagerM3::GetGameStatus(); }

void SetState(GameStateM3 state) {
  if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->SetGameStatus(state);
}

// Lifted items and the hand draw over the dimmed board; the dim lies between.
constexpr int DIM_ORDER = 6;
constexpr int HAND_ORDER = 12;
// Levels below this number may teach a bonus item (the level set's tutorials are on
// levels 3 and 9).
constexpr int TUTORIAL_LEVELS = 10;

bool LevelEnded(GameStateM3 state) {
  switch (state) {
    case GameStateM3::Map:
    case GameStateM3::PreFailed:
    case GameStateM3::GameOver:
    case GameStateM3::PreWinAnimations:
    case GameStateM3::Win:
    case GameStateM3::BombFailed:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<ItemsTypesM3> TutorialManagerM3::IsTutorialRequirePregeneration() {
  const LevelData* level = LevelInPlay();
  switch (level ? level->selectedTutorial : 0) {
    case 1:
      return ItemsTypesM3::NONE;
    case 2:
      return ItemsTypesM3::HORIZONTAL_STRIPED;
    case 3:
      return ItemsTypesM3::PACKAGE;
    case 5:
      return ItemsTypesM3::TimeBomb;
    default:
      return std::nullopt;
  }
}

void TutorialManagerM3::OnEnable() {
  if (tutorial) tutorial->SetActive(false);
  waitForTutorial_ = LevelManagerM3::OnWaitForTutorial().Add([this] { Check(); });
  sublevel_ = LevelManagerM3::OnSublevelChanged().Add([this] { Check(); });
  startPlay_ = LevelManagerM3::OnStartPlay().Add([this] { DisableTutorial(); });
}

void TutorialManagerM3::OnDisable() {
  waitForTutorial_->Reset();
  sublevel_->Reset();
  startPlay_->Reset();
}

void TutorialManagerM3::Check() {
  if (checkStarted || showed) return;
  StartRoutine(CheckRoutine());
}

engine::Routine TutorialManagerM3::CheckRoutine() {
  checkStarted = true;
  std::optional<ItemsTypesM3> type = IsTutorialRequirePregeneration();
  // Without its overlay a tutorial has nothing to show: play starts as on any level.
  if (!type || !tutorial) {
    SetState(GameStateM3::Playing);
    co_return;
  }
  for (;;) {
    if (State() == GameStateM3::ChangeSubLevel) {
      auto keep = KeepWaitingOn(std::make_shared<WaitForSubLevelChange>(LevelManagerM3::OnSublevelChanged()));
      co_await engine::While(keep);
    }
    if (*type == ItemsTypesM3::TimeBomb) {
      type = ItemsTypesM3::NONE;
      if (text) text->text = BOMB_TEXT;
    }
    // A move that ended the level (won, out of moves, a bomb gone off) is followed by the
    // level's end, never by a tutorial that would hold the board over it; a continued
    // level may still show it after a later move.
    if (!LevelEnded(State())) {
      FillTutorial(*type);
      if (!items.value().empty()) {
        if (State() != GameStateM3::Tutorial && State() != GameStateM3::ChangeSubLevel) SetState(GameStateM3::Tutorial);
        CheckNewTarget(*type);
      } else if (State() == GameStateM3::Tutorial) {
        // Nothing to show yet: the player plays on, and the next move may open it.
        SetState(GameStateM3::Playing);
      }
    }
    auto keep = KeepWaitingOn(std::make_shared<WaitForNextMove>(LevelManagerM3::OnTurnEnd()));
    co_await engine::While(keep);
    if (showed) co_return;
  }
}

void TutorialManagerM3::FillTutorial(ItemsTypesM3 type) {
  items.value().clear();
  FieldBoardM3* board = FieldInPlay();
  if (!board) return;
  std::optional<PredictedMove> move = IsItemPredicted(*board, type);
  if (!move) return;
  for (ItemM3* item : move->items) items.value().emplace_back(item);
  // The hand shows the move that makes what is taught.
  if (AIM3* ai = AIM3::THIS.get(); ai && !move->items.empty()) {
    ai->TipItem(move->items.front());
    ai->vDirection = move->direction;
  }
}

void TutorialManagerM3::CheckNewTarget(ItemsTypesM3 type) {
  if (type != ItemsTypesM3::NONE || showed) {
    if (CurrentLevelInPlay() < tutorials && !showed) {
      if (text) text->text = BONUS_TEXT;
      ShowItems();
    }
    return;
  }
  // The match shown is the predicted one: the move finder hints only the level data's
  // own tutorial items, which the level set does not place, and would wait for ever.
  if (!items.value().empty()) ShowItems();
}

void TutorialManagerM3::ShowItems() {
  if (showed) return;
  if (tutorial) tutorial->SetActive(true);
  ChangeLayerNum(4);
  showed = true;
}

void TutorialManagerM3::ChangeLayerNum(int n) {
  for (const auto& item : items.value()) {
    if (!item) continue;
    for (engine::SpriteRenderer* renderer : item->GetSpriteRenderers()) {
      renderer->SetSortingLayerName(n > 0 ? "UI" : "Default");
      renderer->sortingOrder = n + 4;
    }
  }
}

void TutorialManagerM3::DisableTutorial() {
  if (showed) {
    ChangeLayerNum(0);
    if (tutorial) tutorial->SetActive(false);
    OnDisable();
  }
  // Only the tutorial's own state is handed back: a touch in play re-enters nothing.
  if (State() == GameStateM3::Tutorial) SetState(GameStateM3::Playing);
}

engine::Vector3 HandTutorialM3::HandAt(engine::Vector3 from, engine::Vector3 direction, float seconds) {
  const float distance = glm::length(direction);
  // A swap of no length leaves the hand on the item.
  const float t = distance > 0 ? std::min(seconds * SPEED / distance, 1.0f) : 1.0f;
  const engine::Vector3 at = from + OFFSET + direction * t;
  return {at.x, at.y, 0};
}

void HandTutorialM3::OnEnable() {
  const AIM3* ai = AIM3::THIS.get();
  tipItem = ai ? ai->TipItem() : nullptr;
  vDirection = ai ? ai->vDirection : engine::Vector3{0, 0, 0};
  // Only a hand that shows a move holds the board to it: one switched on with nothing to
  // show (as the overlay is built) would leave every item refused.
  ItemM3* item = tipItem.get();
  if (!item) return;
  item->tutorialUsableItem = true;
  if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->tutorialTime = true;
  StartRoutine(Slide());
}

engine::Routine HandTutorialM3::Slide() {
  for (;;) {
    float elapsed = 0;
    for (;;) {
      ItemM3* item = tipItem.get();
      if (!item) co_return;
      transform()->SetPosition(HandAt(item->transform()->position(), vDirection, elapsed));
      if (elapsed * SPEED >= glm::length(vDirection)) break;
      co_await engine::FixedStep();
      elapsed += engine::Time::fixedDeltaTime();
    }
  }
}

void BuildTutorial(TutorialManagerM3& manager) {
  engine::GameObject* overlay = engine::GameObject::Create("Tutorial", manager.gameObject());
  engine::GameObject* dim = engine::GameObject::Create("Dim", overlay);
  dim->transform()->localScale = {40, 40, 1};
  auto* shade = dim->AddComponent<engine::SpriteRenderer>();
  shade->sprite = engine::Sprite::FromTexture(engine::Texture2D::Solid(engine::Color::Rgb(0, 0, 0, 150)), 4);
  shade->SetSortingLayerName("UI");
  shade->sortingOrder = DIM_ORDER;
  engine::GameObject* hand = engine::GameObject::Create("Hand", overlay);
  hand->transform()->localScale = {0.7f, 0.7f, 1};
  auto* finger = hand->AddComponent<engine::SpriteRenderer>();
  finger->sprite = engine::Fonts::Current().Picture("👆");
  finger->SetSortingLayerName("UI");
  finger->sortingOrder = HAND_ORDER;
  hand->AddComponent<HandTutorialM3>();
  namespace ui = game::ui;
  engine::GameObject* canvas = ui::CreateCanvas("TutorialText", overlay, 6);
  engine::GameObject* panel =
      ui::CreateCard("Panel", canvas, ui::PANEL_COLOR, {ui::BOTTOM, {0, 215}, {660, 120}})->gameObject();
  manager.text = ui::CreateLabel("Text", panel, "Swap two candies to make a row of three!", 30,
                                  {ui::CENTER, {0, 0}, {620, 100}});
  manager.text->alignment = engine::TextAnchor::MiddleCenter;
  manager.tutorial = overlay;
  manager.tutorials = TUTORIAL_LEVELS;
  overlay->SetActive(false);
}
