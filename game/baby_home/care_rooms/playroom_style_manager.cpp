/*
 * Runs the style dialog on three kinds of state: ownership and new flags in the prefs, marks on
 * the buttons, and the chosen names held by the body component. UpdateButtonsState copies the
 * prefs to the marks, and SelectStyle then reads the lock mark to decide between choosing and
 * previewing. Previews touch only the materials, so UpdateAllStyleMaterials can undo them from the
 * chosen names.
 */
#include "game/baby_home/care_rooms/playroom_style_manager.h"

#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/indicator_system_playroom.h"
#include "game/baby_home/care_rooms/main_kids_room.h"

namespace game {

namespace {

engine::GameObject* Mark(engine::GameObject& button, const char* name) {
  engine::Transform* mark = button.transform()->Find(name);
  return mark ? mark->gameObject() : nullptr;
}

// Accepts null, so a button without a given mark or an unset scene reference is passed over.
void Show(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// The item name is the key for everything else: "Button_Pl_Wall_3" gives "Pl_Wall_3", with the new
// flag under "Pl_Wall_3_indicator" and the material at "PlayroomWalls/Pl_Wall_3". A name without
// the prefix is used whole.
std::string ItemOf(const engine::GameObject& button) {
  const std::string_view prefix = PlayroomStyleManager::BUTTON_PREFIX;
  const std::string& name = button.name;
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace

std::vector<std::string_view> PlayroomStyleManager::CardStyles(std::string_view prefix) {
  std::vector<std::string_view> styles;
  for (std::string_view card : CardNames::ARRAY_OF_ALL_CARDS)
    if (card.starts_with(prefix)) styles.push_back(card);
  return styles;
}

void PlayroomStyleManager::Initialize(MainKidsRoom* root) { main = root; }

void PlayroomStyleManager::ShowPlayroomStyle() {
  if (main && main->m_Forms) main->m_Forms->ShowForm(FormsKidsRoom::FORM_PLAYROOM_STYLE);
  StartRoutine(IResetScrollbars());
  UpdateButtonsState(contentWalls.get());
}

// Waits for the end of the frame, so the bars are set after the dialog has been opened and its
// buttons updated.
engine::Routine PlayroomStyleManager::IResetScrollbars() {
  co_await engine::EndOfFrame();
  for (auto& bar : wallScrollbars)
    if (bar) bar->SetValue(0);
}

// The choice is stored first, then the room is repainted from the chosen names, which removes a
// locked style still on preview.
void PlayroomStyleManager::HidePlayroomStyle() {
  if (!main) return;
  if (main->m_Forms) main->m_Forms->HideForm();
  if (main->m_BodyInitialize) main->m_BodyInitialize->SetPrefs();
  UpdateAllStyleMaterials();
  if (main->m_IndicatorSystemPlayroom) main->m_IndicatorSystemPlayroom->ShowIndicators();
}

void PlayroomStyleManager::UpdateButtonsState(engine::GameObject* content) {
  if (!content) return;
  for (engine::GameObject* button : content->children()) {
    const std::string item = ItemOf(*button);
    // Styles not owned keep the marks they already have, so the lock must be showing in the scene
    // from the start.
    if (engine::Prefs::GetInt(item) != 1) continue;
    Show(Mark(*button, MARK_LOCK), false);
    Show(Mark(*button, MARK_OWNED), true);
    Show(Mark(*button, MARK_NEW), engine::Prefs::GetInt(item + INDICATOR_SUFFIX) == 1);
  }
}

void PlayroomStyleManager::SelectStyleCategory(int category) {
  if (main && main->m_AudioManager) main->m_AudioManager->PlayAudioClick();
  LastSelectedCategory = category;
  // Selectors and item lists are matched to the category by index, so both vectors must follow the
  // CATEGORY_PL_ order.
  for (std::size_t i = 0; i < styleCategorySelectors.size(); ++i) Show(styleCategorySelectors[i].get(), i == std::size_t(category));
  for (std::size_t i = 0; i < styleCategoryItems.size(); ++i) Show(styleCategoryItems[i].get(), i == std::size_t(category));
  UpdateButtonsState(category == CATEGORY_PL_FLOORS ? contentFloors.get() : contentWalls.get());
  // A locked style previewed before the switch is dropped here: the title returns, and the next
  // line puts the chosen materials back.
  SwitchTitleAndLockedButton(false);
  UpdateAllStyleMaterials();
}

// Ownership is read from the lock mark, not from the prefs, so UpdateButtonsState must have run on
// the list beforehand. For a locked style the caller's name stays untouched and only
// LastSelectedItemName changes.
bool PlayroomStyleManager::SelectStyle(engine::GameObject& button, std::string& name) {
  LastSelectedItemName = ItemOf(button);
  engine::GameObject* lock = Mark(button, MARK_LOCK);
  if (lock && lock->activeSelf()) {
    SwitchTitleAndLockedButton(true);
    return false;
  }
  name = LastSelectedItemName;
  // Clears the stored flag together with the mark, or the next UpdateButtonsState would show the
  // style as new again.
  engine::Prefs::SetInt(LastSelectedItemName + INDICATOR_SUFFIX, 0);
  Show(Mark(button, MARK_NEW), false);
  SwitchTitleAndLockedButton(false);
  return true;
}

void PlayroomStyleManager::SelectNewWall(engine::GameObject& button, std::string& name) {
  SelectStyle(button, name);
  // Uses LastSelectedItemName rather than name, because name still holds the old choice when the
  // clicked style is locked.
  UpdateWallMaterial(LastSelectedItemName);
}

void PlayroomStyleManager::SelectNewFloor(engine::GameObject& button, std::string& name) {
  SelectStyle(button, name);
  UpdateFloorMaterial(LastSelectedItemName);
}

void PlayroomStyleManager::SwitchTitleAndLockedButton(bool showBuy) {
  Show(titleObj.get(), !showBuy);
  Show(lockedButtonObj.get(), showBuy);
}

void PlayroomStyleManager::UpdateAllStyleMaterials() {
  BodyInitialize* body = main ? main->m_BodyInitialize.get() : nullptr;
  if (!body) return;
  UpdateWallMaterial(body->LastSelectedPlWallName);
  UpdateFloorMaterial(body->LastSelectedPlFloorName);
}

void PlayroomStyleManager::UpdateWallMaterial(const std::string& name) {
  for (auto* wall : {wallFont.get(), wallBack.get(), wallLeft.get(), wallRight.get()})
    UpdateObjectMaterial(wall, RESOURCES_PLAYROOM_WALL_PREFIX, name);
}

void PlayroomStyleManager::UpdateFloorMaterial(const std::string& name) {
  UpdateObjectMaterial(floor.get(), RESOURCES_PLAYROOM_FLOORS_PREFIX, name);
}

void PlayroomStyleManager::UpdateObjectMaterial(engine::Renderer* renderer, const std::string& folder,
                                                const std::string& name) {
  if (renderer) renderer->SetSharedMaterial(engine::Material::Load(folder + name));
}

}  // namespace game
