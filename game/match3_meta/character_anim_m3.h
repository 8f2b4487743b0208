#pragma once
// The character beside the board that cheers: a wave when the level view shows, a jump at
// each combo of a turn.
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"

class CharacterAnimM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Animator> anim;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<engine::Subscription> combo_;
};

// The teddy of the map, cheering in the corner of the level's header.
void AddCharacter(engine::GameObject* header);
