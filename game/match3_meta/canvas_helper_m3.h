#pragma once
// Keeps each canvas's "SafeArea" child inside the screen's safe area (clear of notches
// and rounded corners), and tells interface code when the screen turns or resizes. The
// first helper made watches the screen for all of them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_meta/orientation_listener_m3.h"

class CanvasHelperM3 : public engine::Behaviour {
 public:
  static constexpr const char* SAFE_AREA = "SafeArea";

  static inline engine::RuntimeValue<std::vector<engine::WeakRef<CanvasHelperM3>>> helpers;
  static engine::Event<>& onOrientationChange();
  static engine::Event<>& onResolutionChange();
  static inline engine::RuntimeValue<bool> isLandscape{false};
  static inline engine::RuntimeValue<OrientationM3> lastOrientation{OrientationM3::Portrait};
  static inline engine::RuntimeValue<engine::Vector2> lastResolution{engine::Vector2{0, 0}};
  static inline engine::RuntimeValue<engine::Rect> lastSafeArea;
  static inline engine::RuntimeValue<bool> screenChangeVarsInitialized{false};

  engine::WeakRef<engine::Canvas> canvas;
  engine::WeakRef<engine::RectTransform> rectTransform;
  engine::WeakRef<engine::RectTransform> safeAreaTransform;

  static engine::Vector2 GetCanvasSize();
  static engine::Vector2 GetSafeAreaSize();
  // Anchors the "SafeArea" child to the safe area's share of the screen.
  void ApplySafeArea();

  void Awake() override;
  void Start() override { ApplySafeArea(); }
  void Update() override;
  void OnDestroy() override;

 private:
  static void WatchScreen();
};

// Gives `canvas` a "SafeArea" child kept inside the safe area, and returns it: the
// canvas's content goes there.
engine::GameObject* AddSafeArea(engine::GameObject* canvas);
