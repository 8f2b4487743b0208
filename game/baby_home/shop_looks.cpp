// ShopManager: applying the stored look, the body settings, the bathroom body and the dirt.
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/color_utility.h"
#include "engine/time/mathf.h"
#include "engine/time/time.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/care_rooms/baby_look.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs;

using look::Replaced;
using look::SetActive;
using look::StartsWith;

// When no material loads for the name, the renderer keeps the one it has.
void Apply(const engine::WeakRef<engine::Renderer>& renderer, const char* folder, const std::string& name) {
  if (!renderer) return;
  if (auto material = LoadLookMaterial(folder, name)) renderer->SetSharedMaterial(material);
}

// Slot `slot` of the renderer's materials, growing the list when it is shorter.
void SetSlot(engine::Renderer& renderer, std::size_t slot, std::shared_ptr<engine::Material> material) {
  // Growing can leave empty slots: asking for slot 1 of an empty list leaves slot 0 null, which
  // SetDirtyValue skips.
  if (renderer.sharedMaterials.size() <= slot) renderer.sharedMaterials.resize(slot + 1);
  renderer.sharedMaterials[slot] = std::move(material);
}

}  // namespace

void ShopManager::UpdateEyesMaterial(const std::string& name) {
  Apply(eyeRightMeshRenderer, RESOURCES_EYES_PREFIX, name);
  Apply(eyeLeftMeshRenderer, RESOURCES_EYES_PREFIX, name);
}

// Any value other than the European one selects the Asian style, so an unknown stored value still
// gives a defined look.
void ShopManager::UpdateEyesStyle(const std::string& style) {
  BlendManager* blend = main ? main->m_BlendManager.get() : nullptr;
  if (!blend) return;
  if (style == MainPrefs::PREF_EYES_STYLE_EUROPEAN)
    blend->SetEuropeanEyesStyle();
  else
    blend->SetAsianEyesStyle();
}

void ShopManager::UpdateHairMaterial(const std::string& name) { Apply(hairMeshRenderer, RESOURCES_HAIR_PREFIX, name); }

// Slot 0 of the body renderer holds the clothes and slot 1 the skin. With default clothes the skin
// material fills both. The separate skin renderers take the same material.
void ShopManager::UpdateBodyMaterial(const std::string& body) {
  CharacterValues* values = Values();
  auto material = LoadLookMaterial(RESOURCES_CLOTHES_PREFIX, body);
  if (material && bodyMeshRenderer) {
    if (values && StartsWith(values->LastBuyedClothesName, MainPrefs::PREFIX_VALUE_CLOTHES_DEFAULT))
      SetSlot(*bodyMeshRenderer, 0, material);
    SetSlot(*bodyMeshRenderer, 1, material);
  }
  if (material)
    for (auto& skin : skinRenderers)
      if (skin) skin->SetSharedMaterial(material);
  // A control's item is read from its name, so the default clothes button has to be renamed
  // whenever the body changes.
  if (buttonDefaultClothesObj && values) buttonDefaultClothesObj->name = MainPrefs::BUTTON_ + values->LastSelectedBody;
  // The dirt lives in the materials themselves, so it is written again after a material is
  // replaced.
  SetDirtyValue();
}

void ShopManager::UpdateClothesMaterial(const std::string& name) {
  const std::string clothes = WithoutPrefPrefix(name);
  // The diaper belongs to the default clothes and is switched even when there is no body renderer.
  SetActive(diaperObj, StartsWith(clothes, MainPrefs::PREFIX_VALUE_CLOTHES_DEFAULT));
  if (!bodyMeshRenderer) return;
  if (auto material = LoadLookMaterial(RESOURCES_CLOTHES_PREFIX, clothes)) SetSlot(*bodyMeshRenderer, 0, material);
  SetDirtyValue();
}

// Does more than refresh the view: it ends in SelectNewBody, which stores the body name. That
// method reads LastSelectedGender and not this argument, so the caller sets the value first.
void ShopManager::UpdateGender(const std::string& gender) {
  const bool boy = gender == MainPrefs::PREF_GENDER_MALE;
  ShowGirlAccessories(!boy);
  SetActive(shopButtonHatRibbon, !boy);
  SetActive(shopButtonHatRibbonBlack, !boy);
  if (textCharacterName) textCharacterName->color = boy ? colorNameBoy : colorNameGirl;
  if (CharacterValues* values = Values()) SelectNewBody(values->LastSelectedBody);
}

void ShopManager::ShowGirlAccessories(bool show) {
  CharacterValues* values = Values();
  // The ribbon is touched only while the default hat is the stored one, so changing gender does
  // not put it on top of a bought hat.
  if (values && values->LastBuyedHatName == MainPrefs::PREF_HAT_DEFAULT) SetActive(hatRibbon, show);
  SetActive(earringsDefault, show);
}

void ShopManager::UpdateWallAndGradientMaterial() {
  CharacterValues* values = Values();
  if (!values) return;
  const std::string wall = WithoutPrefPrefix(values->LastBuyedWallName);
  Apply(wallMeshRenderer, RESOURCES_WALLS_PREFIX, wall);
  // What follows WALL_NAME is the key into arrayGradients; a name without that prefix is used
  // whole.
  UpdateGradientColor(StartsWith(wall, WALL_NAME) ? wall.substr(std::string(WALL_NAME).size()) : wall);
}

void ShopManager::UpdateFloorMaterial() {
  if (CharacterValues* values = Values()) Apply(floorMeshRenderer, RESOURCES_FLOORS_PREFIX, values->LastBuyedFloorName);
}

// Only the sheet name is stored. The pillow and blanket names are made from it by swapping SHEET
// for PILLOW or BLANKET, so a new set needs matching names in all three folders.
void ShopManager::UpdateSheetPillowMaterial() {
  CharacterValues* values = Values();
  if (!values) return;
  const std::string sheet = WithoutPrefPrefix(values->LastBuyedSheetName);
  Apply(sheetMeshRenderer, RESOURCES_SHEETS_PREFIX, sheet);
  Apply(pillowMeshRenderer, RESOURCES_PILLOWS_PREFIX, Replaced(sheet, SHEET, PILLOW));
  Apply(blanketMeshRenderer, RESOURCES_BLANKETS_PREFIX, Replaced(sheet, SHEET, BLANKET));
}

// An unknown key is logged and leaves the colour alone. If the key exists but its text cannot be
// parsed, the previous gradientColor is applied again.
void ShopManager::UpdateGradientColor(const std::string& key) {
  auto it = arrayGradients.find(key);
  if (it == arrayGradients.end()) {
    engine::Log::Error("There is no such gradient....");
    return;
  }
  if (auto color = engine::ColorUtility::TryParseHtmlString(it->second)) gradientColor = *color;
  if (imageGradient)
    if (auto material = imageGradient->material()) material->color = gradientColor;
}

void ShopManager::LoadLastSelectedHat() {
  CharacterValues* values = Values();
  if (!values) return;
  const std::string hat = WithoutPrefPrefix(values->LastBuyedHatName);
  // The default hat is for girls, so it is held back for any other gender; a bought hat is
  // requested whatever the gender.
  const bool hidden = hat == MainPrefs::PREF_HAT_DEFAULT && values->LastSelectedGender != MainPrefs::PREF_GENDER_FEMALE;
  ShowOnly(hats.get(), hidden ? "" : hat);
}

void ShopManager::LoadLastSelectedShades() {
  if (CharacterValues* values = Values()) ShowOnly(shades.get(), WithoutPrefPrefix(values->LastBuyedShadesName));
}

// Sets the value in memory, on the renderers and in the preferences. The name is stored even when
// no material loads for it.
void ShopManager::SelectNewEyes(const std::string& name) {
  if (CharacterValues* values = Values()) values->LastSelectedEyes = name;
  UpdateEyesMaterial(name);
  Prefs::SetString(MainPrefs::PREF_EYES, name);
}

void ShopManager::SelectNewHair(const std::string& name) {
  if (CharacterValues* values = Values()) values->LastSelectedHair = name;
  UpdateHairMaterial(name);
  Prefs::SetString(MainPrefs::PREF_HAIR, name);
}

void ShopManager::SelectNewEyesStyle(const std::string& style) {
  if (CharacterValues* values = Values()) values->LastSelectedEyesStyle = style;
  UpdateEyesStyle(style);
  Prefs::SetString(MainPrefs::PREF_EYES_STYLE, style);
}

// The gender goes into CharacterValues before UpdateGender runs, because the body chosen there
// depends on it.
void ShopManager::SelectNewGender(const std::string& gender) {
  if (CharacterValues* values = Values()) values->LastSelectedGender = gender;
  UpdateGender(gender);
  Prefs::SetString(MainPrefs::PREF_GENDER, gender);
}

void ShopManager::SelectNewBody(const std::string& body) {
  CharacterValues* values = Values();
  if (!values) return;
  // The suffix is removed before it may be added back, so repeated calls do not pile it up: a
  // girl's body keeps one suffix, and a boy's has none.
  std::string plain = Replaced(body, GIRL_SUFFIX, "");
  values->LastSelectedBody = values->LastSelectedGender == MainPrefs::PREF_GENDER_MALE ? plain : plain + GIRL_SUFFIX;
  UpdateBodyMaterial(values->LastSelectedBody);
  Prefs::SetString(MainPrefs::PREF_BODY, values->LastSelectedBody);
  // Default clothes carry the body's name, so they follow a body change in memory, in the
  // preferences and on the renderer. Bought clothes are left as they are.
  if (StartsWith(WithoutPrefPrefix(values->LastBuyedClothesName), MainPrefs::PREFIX_VALUE_CLOTHES_DEFAULT)) {
    values->LastBuyedClothesName = values->LastSelectedBody;
    Prefs::SetString(MainPrefs::PREF_LAST_BUYED_CLOTHES_NAME, values->LastBuyedClothesName);
    UpdateClothesMaterial(values->LastBuyedClothesName);
  }
}

// Undresses the baby by putting the skin material from slot 1 over the clothes in slot 0. The
// stored clothes name is not changed, which is what lets UpdateBodyAfterBathroom dress the baby
// again.
void ShopManager::UpdateBodyInBathroom() {
  if (bodyMeshRenderer && bodyMeshRenderer->sharedMaterials.size() > 1)
    bodyMeshRenderer->sharedMaterials[0] = bodyMeshRenderer->sharedMaterials[1];
  SetActive(diaperObj, false);
  ShowAccessories(false);
  SetDirtyValue();
}

// Restores slot 0 and the diaper from the stored clothes, then the body through UpdateGender, and
// brings the accessories back last.
void ShopManager::UpdateBodyAfterBathroom() {
  CharacterValues* values = Values();
  if (!values) return;
  UpdateClothesMaterial(values->LastBuyedClothesName);
  UpdateGender(values->LastSelectedGender);
  ShowAccessories(true);
}

// Switches whole groups, so the item picked inside the hats or shades is left to ShowOnly.
void ShopManager::ShowAccessories(bool show) {
  SetActive(hats, show);
  SetActive(earrings, show);
  SetActive(shades, show);
}

// The starting amount of dirt depends on the selected body; a clean body is 0.
void ShopManager::UpdateDirtyBodyMaterials(bool dirty) {
  CharacterValues* values = Values();
  DirtyValue = dirty ? DirtyValueFor(values ? values->LastSelectedBody : "") : 0;
  SetDirtyValue();
}

void ShopManager::CleanUpTheBody() {
  // Removes a share of what is left, scaled by the frame time: at 0.1 s a frame, 1.0 becomes 0.9
  // and then 0.81, so the last traces fade slowly. The clamp keeps a frame longer than 1 s from
  // pushing the value below 0.
  DirtyValue -= DirtyValue * engine::Mathf::Clamp01(engine::Time::deltaTime());
  SetDirtyValue();
}

// Writes the dirt value, and the spots that show it, to own copies of the body's
// materials, so the shared look materials stay clean.
void ShopManager::SetDirtyValue() {
  // Fetched once for the current value and shared by every material written below.
  const std::shared_ptr<engine::Texture2D> spots = dirtSpots_.For(DirtyValue);
  auto write = [this, &spots](engine::Renderer* renderer) {
    if (!renderer) return;
    for (auto& material : renderer->materials()) {
      if (!material) continue;
      material->SetFloat(MainPrefs::SHADER_DIRTY_VALUE, DirtyValue);
      // Spots go only where there is no texture or where earlier spots sit, so a material's own
      // texture is kept.
      if (!material->mainTexture || dirtSpots_.Owns(material->mainTexture)) material->mainTexture = spots;
    }
  };
  write(bodyMeshRenderer.get());
  for (auto& skin : skinRenderers) write(skin.get());
}

}  // namespace game
