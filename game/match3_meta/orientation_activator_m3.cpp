/*
 * Shows one set of layout objects for the announced orientation and hides the others. Enabling
 * subscribes and also applies the last known orientation; each layout switched on then leaves its
 * panels, its moves counter and itself as the current ones for other code to read. CanvasActivator
 * shares the subscription but overrides the reaction, so it only adjusts its scaler.
 */
#include "game/match3_meta/orientation_activator_m3.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "game/match3_core/level_manager_m3.h"

float OrientationActivatorM3::RoundedRatio(int w, int h) {
  if (h <= 0) return 0;
  // Rounding comes before the comparison with WIDE_RATIO: 1279 x 800 is 1.59875, becomes 1.6 and
  // counts as wide, while 1275 x 800 becomes 1.59 and does not.
  const double hundredths = static_cast<double>(w) / static_cast<double>(h) * 100.0;
  return static_cast<float>(std::nearbyint(hundredths) / 100.0);
}

void OrientationActivatorM3::OnEnable() {
  changed_ = OrientationListenerM3::OnOrientationChanged().Add([this](OrientationM3 o) { OnOrientationChanged(o); });
  // Catches up with a turn announced while this was disabled; an Unknown orientation changes no
  // layout.
  OnOrientationChanged(OrientationListenerM3::previousOrientation);
}

void OrientationActivatorM3::OnDisable() {
  changed_->Reset();
  // Cleared only if the recorded layout lies under this object, so another activator's record
  // survives.
  if (ActiveOrientationCanvas && ActiveOrientationCanvas->transform()->IsChildOf(transform()))
    ActiveOrientationCanvas.reset();
}

void OrientationActivatorM3::OnOrientationChanged(OrientationM3 orientation) {
  if (orientation == OrientationM3::Landscape) {
    const bool wide = RoundedRatio(engine::Screen::width(), engine::Screen::height()) >= WIDE_RATIO;
    // The HD list is the one for wide screens. Layouts go off before the chosen one comes on, so
    // they are not active together.
    SetActiveList(wide ? horrizontalObjects : horrizontalObjectsHD, false);
    SetActiveList(wide ? horrizontalObjectsHD : horrizontalObjects, true);
    SetActiveList(verticalObjects, false);
  } else if (orientation == OrientationM3::Portrait) {
    SetActiveList(horrizontalObjects, false);
    SetActiveList(horrizontalObjectsHD, false);
    SetActiveList(verticalObjects, true);
  }
}

void OrientationActivatorM3::SetActiveList(const std::vector<engine::WeakRef<engine::GameObject>>& list, bool on) {
  for (const auto& object : list) {
    if (!object) continue;
    object->SetActive(on);
    if (!on) continue;
    auto* panels = object->GetComponent<OrientationPanels>();
    // The last live object in the list wins. One without OrientationPanels empties the record, so
    // the previous layout's panels are not used for it.
    currentPanels = panels ? panels->panels : std::vector<engine::WeakRef<engine::RectTransform>>{};
    if (LevelManagerM3* board = LevelManagerM3::THIS.get(); board && panels && panels->movesTransform)
      board->movesTransform = panels->movesTransform;
    ActiveOrientationCanvas = object.get();
  }
}

void CanvasActivator::OnOrientationChanged(OrientationM3 orientation) {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  if (orientation == OrientationM3::Landscape) scaler->matchWidthOrHeight = 0;
  if (orientation == OrientationM3::Portrait) scaler->matchWidthOrHeight = 1;
}
