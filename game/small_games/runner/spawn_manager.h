#pragma once
// The field's tuning as the scene sets it.
#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "game/small_games/runner/field_layout.h"

namespace game::runner {

class SpawnManager : public engine::Behaviour, public SpawnTuning {
 public:
  static inline engine::RuntimeRef<SpawnManager> Instance;

  void Awake() override;
};

}  // namespace game::runner
