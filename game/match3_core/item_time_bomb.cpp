#include "game/match3_core/item_time_bomb.h"

#include <string>

#include "engine/render/text_mesh.h"
#include "game/match3_core/level_manager_m3.h"

void ItemTimeBomb::OnEnable() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (manager && LevelManagerM3::GetGameStatus() == GameStateM3::PrepareGame) {
    if (FieldBoardM3* board = manager->field()) startTimer = timer = board->fieldData.bombTimer;
  }
  turnEnd_ = LevelManagerM3::OnTurnEnd().Add([this] { OnTurnEnd(); });
  UpdateTimer();
}

void ItemTimeBomb::OnDisable() { turnEnd_->Reset(); }

void ItemTimeBomb::Update() {
  if (shown_ != timer) UpdateTimer();
}

void ItemTimeBomb::UpdateTimer() {
  engine::GameObject* child = gameObject()->FindChild(TIME_BOMB_LABEL);
  auto* label = child ? child->GetComponent<engine::TextMesh>() : nullptr;
  if (!label) return;
  label->text = std::to_string(timer);
  shown_ = timer;
}
