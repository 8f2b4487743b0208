/*
 * Sets the character's animator triggers: "Game" when the object is enabled and "Cool" on each
 * combo while it stays enabled.
 */
#include "game/match3_meta/character_anim_m3.h"

#include "game/match3_core/level_manager_m3.h"
#include "game/shared/ui_factory.h"

void CharacterAnimM3::OnEnable() {
  if (anim) anim->SetTrigger("Game");
  combo_ = LevelManagerM3::OnCombo().Add([this] {
    if (anim) anim->SetTrigger("Cool");
  });
}

// Ends the subscription made in OnEnable; otherwise combos would still reach a switched-off
// character.
void CharacterAnimM3::OnDisable() { combo_->Reset(); }

void AddCharacter(engine::GameObject* header) {
  namespace ui = game::ui;
  // Under the corner buttons, right of the targets' row.
  engine::GameObject* character =
      ui::CreatePicture("Character", header, "🧸", {ui::BOTTOM_RIGHT, {-62, 78}, {100, 100}})->gameObject();
  ui::Animate(character, "animators/m3_character");
  character->AddComponent<CharacterAnimM3>()->anim = character->GetComponent<engine::Animator>();
}
