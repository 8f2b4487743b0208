#include "game/match3_meta/character_anim_m3.h"

#include "game/match3_core/level_manager_m3.h"

void CharacterAnimM3::OnEnable() {
  if (anim) anim->SetTrigger("Game");
  combo_ = LevelManagerM3::OnCombo().Add([this] {
    if (anim) anim->SetTrigger("Cool");
  });
}

void CharacterAnimM3::OnDisable() { combo_->Reset(); }
