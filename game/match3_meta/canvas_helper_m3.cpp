/*
 * Tracks the screen's size, orientation and safe area for a group of canvases. Each helper joins
 * the shared list in Awake, and in each frame the first enabled one compares the screen with the
 * last values, which are static and so common to all helpers. A difference raises an event or, for
 * the safe area, re-anchors the "SafeArea" child of each helper in the list.
 */
#include "game/match3_meta/canvas_helper_m3.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "game/shared/ui_factory.h"

namespace {

engine::Vector2 PixelSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

OrientationM3 CurrentShape() {
  return engine::Screen::orientation() == engine::ScreenOrientation::Landscape ? OrientationM3::Landscape
                                                                                : OrientationM3::Portrait;
}

}  // namespace

engine::Event<>& CanvasHelperM3::onOrientationChange() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

engine::Event<>& CanvasHelperM3::onResolutionChange() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

void CanvasHelperM3::Awake() {
  auto& all = helpers.value();
  if (std::none_of(all.begin(), all.end(), [this](const auto& h) { return h.get() == this; })) all.emplace_back(this);
  canvas = GetComponent<engine::Canvas>();
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  engine::GameObject* safe = gameObject()->FindChild(SAFE_AREA);
  safeAreaTransform = safe ? dynamic_cast<engine::RectTransform*>(safe->transform()) : nullptr;
  // The first helper to wake records the starting values for all; without them the first Update
  // would compare with the defaults and could raise changes that never happened.
  if (screenChangeVarsInitialized) return;
  lastOrientation = CurrentShape();
  lastResolution = PixelSize();
  lastSafeArea = engine::Screen::safeArea();
  screenChangeVarsInitialized = true;
}

void CanvasHelperM3::OnDestroy() {
  auto& all = helpers.value();
  std::erase_if(all, [this](const auto& h) { return !h || h.get() == this; });
}

// The first helper that is switched on watches: the first one made may be on a screen
// that is hidden now (the map during a level), and the others still need the watch.
void CanvasHelperM3::Update() {
  for (const auto& helper : helpers.value()) {
    if (!helper || !helper->isActiveAndEnabled()) continue;
    if (helper.get() == this) WatchScreen();
    // Stopping at the first enabled helper keeps it to one watch per frame, and the loop doesn't
    // go on over a list that event listeners may have changed.
    return;
  }
}

// Our screens report their size and their safe area alike on every back-end, so all
// three changes are watched wherever the game runs.
void CanvasHelperM3::WatchScreen() {
  if (const engine::Vector2 now = PixelSize(); now != lastResolution.value()) {
    // Stored before the event is raised, so that listeners already read the new size and
    // isLandscape.
    lastResolution = now;
    isLandscape = now.y < now.x;
    onResolutionChange().Raise();
  }
  if (const OrientationM3 now = CurrentShape(); now != lastOrientation.value()) {
    lastOrientation = now;
    onOrientationChange().Raise();
  }
  if (const engine::Rect now = engine::Screen::safeArea(); now != lastSafeArea.value()) {
    lastSafeArea = now;
    // Helpers that are switched off are included, so that their canvases fit when shown again.
    for (const auto& helper : helpers.value())
      if (helper) helper->ApplySafeArea();
  }
}

void CanvasHelperM3::ApplySafeArea() {
  engine::RectTransform* area = safeAreaTransform.get();
  const engine::Vector2 screen = PixelSize();
  if (!area || screen.x <= 0 || screen.y <= 0) return;
  const engine::Rect safe = engine::Screen::safeArea();
  // Anchors are shares of the screen: on a 1000 by 2000 screen, a safe area from y = 100 to 1900
  // gives 0.05 and 0.95.
  area->anchorMin = engine::Vector2{safe.x / screen.x, safe.y / screen.y};
  area->anchorMax = engine::Vector2{safe.xMax() / screen.x, safe.yMax() / screen.y};
}

engine::Vector2 CanvasHelperM3::GetCanvasSize() {
  const auto& all = helpers.value();
  if (all.empty() || !all.front() || !all.front()->rectTransform) return {0, 0};
  return all.front()->rectTransform->rect().size();
}

engine::Vector2 CanvasHelperM3::GetSafeAreaSize() {
  for (const auto& helper : helpers.value())
    if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->rect().size();
  return GetCanvasSize();
}

engine::GameObject* AddSafeArea(engine::GameObject* canvas) {
  // The child is made before the helper, whose Awake looks it up by name.
  engine::GameObject* area = game::ui::CreateStretched(CanvasHelperM3::SAFE_AREA, canvas);
  canvas->AddComponent<CanvasHelperM3>();
  return area;
}
