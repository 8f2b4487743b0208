#pragma once
// The Play step that turns a life into a level start, or opens the life shop when no
// life is left.
#include "engine/core/runtime_value.h"
#include "engine/core/component.h"
#include "game/match3_core/debug_settings_m3.h"

class GUIUtilsM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<GUIUtilsM3> THIS;

  DebugSettingsM3 DebugSettings;

  // With a life left, or in automatic test play: spends a life and starts the level
  // stored under "OpenLevel"; otherwise asks for the life shop.
  void StartGame();
  // Shows the life shop while the lives are below their cap.
  void BuyLifeShop();

  void Awake() override;
  void OnDestroy() override;
};
