/*
 * Runs the bathroom style picker. A button's name without its prefix is the style's key, used both
 * for the saved flags and for finding its materials. Opening the form brings the buttons in line
 * with the saved flags; a tap then dresses the room in that style, even a locked one, as a
 * preview. Closing the form dresses the room in the stored style again.
 */
#include "game/baby_home/bath_style_manager.h"

#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs;

// Null when the button has too few children; Show accepts null, so such buttons need no special
// case.
GameObject* ChildOf(GameObject& object, int index) {
  if (object.transform()->childCount() <= index) return nullptr;
  return object.transform()->GetChild(index)->gameObject();
}

void Show(GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

void Dress(const engine::WeakRef<engine::Renderer>& renderer, const char* folder, const std::string& style) {
  if (!renderer) return;
  // When no material is found for the style, the renderer keeps the one it has.
  if (auto material = LoadLookMaterial(folder, style)) renderer->SetSharedMaterial(material);
}

}  // namespace

void BathStyleManager::ShowBathStyle() {
  if (main && main->m_Forms) main->m_Forms->ShowForm(Forms::FORM_BATH_STYLE);
  StartRoutine(IResetScrollbars());
  UpdateBathroomItems();
}

engine::Routine BathStyleManager::IResetScrollbars() {
  // The bars are reset once the frame that opens the form has ended, not during the call that
  // shows it.
  co_await engine::EndOfFrame();
  for (auto& bar : bathStyleScrollbars)
    if (bar) bar->SetValue(0);
}

void BathStyleManager::UpdateBathroomItems() {
  if (!contentBathroomItems) return;
  engine::Transform* content = contentBathroomItems->transform();
  for (int i = 0; i < content->childCount(); ++i) {
    GameObject& button = *content->GetChild(i)->gameObject();
    const std::string style = look::WithoutButtonPrefix(button.name);
    // Just the value 1 counts as owned; other buttons keep their children as they are. On an owned
    // one, child 1 (the lock) is hidden, child 2 shown, and child 3 follows the style's own
    // indicator flag.
    if (Prefs::GetInt(style, 0) != 1) continue;
    Show(ChildOf(button, 1), false);
    Show(ChildOf(button, 2), true);
    Show(ChildOf(button, 3), Prefs::GetInt(style + MainPrefs::INDICATOR_PREFIX, 0) == 1);
  }
}

void BathStyleManager::SelectNewBath(GameObject& button, std::string& field) {
  LastSelectedItemName = look::WithoutButtonPrefix(button.name);
  GameObject* lock = ChildOf(button, 1);
  // Read from the lock's visibility and not from the saved flags, so UpdateBathroomItems must have
  // run first. A button without a lock child counts as unlocked.
  const bool locked = lock && lock->activeSelf();
  if (locked) {
    look::SetActive(lockedButtonObj, true);
    look::SetActive(titleObj, false);
  } else {
    // `field` is the caller's string, changed here in place; a locked style leaves it alone, so a
    // preview is not taken as the choice.
    field = LastSelectedItemName;
    // Picking the style also clears its indicator for good, so the next refresh keeps child 3
    // hidden.
    Prefs::SetInt(LastSelectedItemName + MainPrefs::INDICATOR_PREFIX, 0);
    Show(ChildOf(button, 3), false);
    look::SetActive(titleObj, true);
    look::SetActive(lockedButtonObj, false);
  }
  // Outside the branches on purpose of the preview: locked and unlocked styles are both put on the
  // room.
  UpdateBathroomMaterials(LastSelectedItemName);
}

void BathStyleManager::HideBathStyle() {
  if (!main) return;
  if (main->m_Forms) main->m_Forms->HideForm();
  // Undoes a preview: if a locked style was tapped last, the room goes back to the stored one.
  if (main->m_CharacterValues) UpdateBathroomMaterials(main->m_CharacterValues->LastSelectedBathName);
  if (main->m_IndicatorSystem) main->m_IndicatorSystem->ShowIndicators();
}

void BathStyleManager::UpdateBathroomMaterials(const std::string& style) {
  Dress(rendererWall, FreeCardManager::RESOURCES_BATH_WALL_PREFIX, style);
  Dress(rendererBathtub, FreeCardManager::RESOURCES_BATH_TUBE_PREFIX, style);
  Dress(rendererWater, FreeCardManager::RESOURCES_BATH_WATER_PREFIX, style);
  Dress(rendererShower, FreeCardManager::RESOURCES_BATH_SHOWER_PREFIX, style);
  Dress(rendererShowerPipe, FreeCardManager::RESOURCES_BATH_SHOWERPIPE_PREFIX, style);
  // The nut takes its material from the pipe's folder, so the two match.
  Dress(rendererShowerNut, FreeCardManager::RESOURCES_BATH_SHOWERPIPE_PREFIX, style);
}

}  // namespace game
