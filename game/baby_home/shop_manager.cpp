/*
 * Handles what the player does in the shop: switching categories, trying on or applying an item,
 * paying for it, and moving on to the body settings. The SelectNew methods go through
 * SelectNewItem, which leaves the item's name and price in the LastSelected fields;
 * BuyItemByCategory works from those and LastSelectedCategory, so a selection has to come before a
 * purchase. The looks in force are the LastBuyed fields of CharacterValues. A preview changes only
 * the scene, so UpdateAllShopMaterials can undo it by applying those fields again.
 */
#include "game/baby_home/shop_manager.h"

#include <charconv>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/baby_home/care_rooms/baby_look.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs;

using look::SetActive;
using look::StartsWith;
using look::WithoutButtonPrefix;

// The whole text as a decimal number of coins, or nothing.
std::optional<int> ParsePrice(const std::string& text) {
  // from_chars stops at the first character that is not a digit, so ptr has to reach the end:
  // "120" gives 120, while "120 c", an empty text, "-5" and a number too big for int all give
  // nothing.
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

// Null when the object is missing or has too few children, so callers can pass the result of a
// failed Find straight in.
GameObject* ChildOf(GameObject* object, int index) {
  if (!object || object->transform()->childCount() <= index) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

}  // namespace

std::shared_ptr<engine::Material> LoadLookMaterial(const std::string& folder, const std::string& name) {
  const std::string path = folder + WithoutPrefPrefix(name);
  auto material = engine::Material::Load(path);
  if (!material) engine::Log::Warning("No material at " + path);
  return material;
}

void ShopManager::Initialize(Main* m) {
  main = m;
  InitGradientColors();
}

void ShopManager::InitGradientColors() {
  // The keys are wall names without their "Wall_" part, the form SelectNewWall hands to
  // UpdateGradientColor. The assignment replaces the whole map, so a second call leaves the same
  // table.
  arrayGradients = {
      {"Default", "#FFFFFF3C"},  {"Graffiti", "#2E2E2E1B"},   {"Football", "#FFFFFF3C"},
      {"Feather", "#0000003C"},  {"Dino", "#DB8C44AC"},       {"Military", "#5A5C3D7B"},
      {"Flowers", "#D5DAE3A2"},  {"Parrot", "#FFF9E7D2"},     {"Flamingo", "#FFE4E7E4"},
      {"Ambulance", "#0000005A"}, {"Flowers2", "#FFFFFF94"},  {"Fox", "#00000094"},
      {"Gold", "#092E408F"},     {"Hot_Dog", "#4E282A7E"},    {"Boom", "#1F1F20A0"},
      {"Ananas", "#5AA99A84"},   {"Police", "#FFFFFFB8"},     {"Space_Dino", "#130F369F"},
      {"Space", "#0000005C"},    {"Violet_Leader", "#00000033"}, {"Black_Leader", "#00000033"},
      {"Christmas", "#FFFFFF3C"},
  };
}

// Null until Initialize has set main, or while main has no values. A result that is not null
// therefore also proves that main is set, which BuyItem, BuyMilk and BuyDiaper rely on when they
// reach for the hint.
CharacterValues* ShopManager::Values() const { return main ? main->m_CharacterValues.get() : nullptr; }

// Clothes match by prefix, so every item whose name begins with it counts as a default. The wall,
// floor and sheet constants carry a prefix that items come without, so it is taken off before
// comparing; the hat constant is compared as it is.
bool ShopManager::IsDefaultItem(const std::string& item) {
  return StartsWith(item, MainPrefs::PREFIX_VALUE_CLOTHES_DEFAULT) || item == MainPrefs::PREF_HAT_DEFAULT ||
         item == WithoutPrefPrefix(MainPrefs::PREF_WALL_DEFAULT) ||
         item == WithoutPrefPrefix(MainPrefs::PREF_FLOOR_DEFAULT) ||
         item == WithoutPrefPrefix(MainPrefs::PREF_SHEET_DEFAULT);
}

bool ShopManager::IsOwned(const std::string& item) {
  // Defaults are tested first because they need no stored flag. An item never bought reads as 0.
  return IsDefaultItem(item) || Prefs::GetInt(MainPrefs::PREF_ + item, 0) == 1;
}

// True means the caller must stop, and the player has been shown the reason if there is a hint.
// Dirt is tested first, so a baby both dirty and crying gives only the dirt hint; with no baby
// nothing is refused.
bool ShopManager::RefusedWhileDirtyOrCrying() {
  CharacterController* baby = main ? main->m_CharacterController.get() : nullptr;
  Hint* hint = main ? main->m_Hint.get() : nullptr;
  if (!baby) return false;
  if (baby->IsDirty) {
    if (hint) hint->StartCoroutineShowHint(hint->iconDirty, Hint::HINT_TEXT_THE_BABY_IS_DIRTY);
    return true;
  }
  if (baby->IsCrying) {
    if (hint) hint->StartCoroutineShowHint(hint->emoticonCry, Hint::HINT_TEXT_THE_BABY_IS_CRYING);
    return true;
  }
  return false;
}

void ShopManager::ShowShop() {
  CharacterController* baby = main ? main->m_CharacterController.get() : nullptr;
  // Food is the one category SelectShopCategory accepts in this state, so the shop never opens on
  // a page that would be refused.
  if (baby && (baby->IsDirty || baby->IsCrying)) SelectShopCategory(CATEGORY_FOOD);
  IsShopOpened = true;
  if (main && main->m_Forms) main->m_Forms->ShowForm(Forms::FORM_SHOP);
  StartRoutine(IResetScrollbars());
  SetActive(touchObj, false);
  if (milkBottleCollider) milkBottleCollider->SetEnabled(false);
  if (toyRattleCollider) toyRattleCollider->SetEnabled(false);
  if (main && main->m_IndicatorSystem) main->m_IndicatorSystem->ShowFreeCardIndicators();
  if (baby) baby->CheckForDirtySetOnlyMaterials();
}

// The bars go back to 0 only when the frame ends, after ShowShop has opened the dialog, so the
// reset comes later than anything that frame does to them.
engine::Routine ShopManager::IResetScrollbars() {
  co_await engine::EndOfFrame();
  for (auto& bar : shopScrollbars)
    if (bar) bar->SetValue(0);
}

void ShopManager::CloseShop() {
  IsShopOpened = false;
  // Puts the stored looks back in place of a preview that was not bought. The dirt check follows
  // it, so whatever that sets is not overwritten here.
  UpdateAllShopMaterials();
  if (main && main->m_CharacterController) main->m_CharacterController->CheckForDirtySetOnlyMaterials();
  if (main && main->m_Forms) main->m_Forms->HideForm();
}

// The scroll list that holds a category's item buttons. Food and unknown numbers give null, which
// makes SelectShopCategory skip the ownership update.
GameObject* ShopManager::ContentOf(int category) const {
  switch (category) {
    case CATEGORY_CLOTHES: return shopScrollContentClothes.get();
    case CATEGORY_FLOORS: return shopScrollContentFloors.get();
    case CATEGORY_WALLS: return shopScrollContentWalls.get();
    case CATEGORY_SHEETS: return shopScrollContentSheets.get();
    case CATEGORY_HATS: return shopScrollContentAccessories.get();
    case CATEGORY_SHADES: return shopScrollContentShades.get();
    default: return nullptr;
  }
}

void ShopManager::SelectShopCategory(int category) {
  // A refusal returns before anything changes, so the earlier category stays selected and on
  // screen.
  if (category != CATEGORY_FOOD && RefusedWhileDirtyOrCrying()) return;
  LastSelectedCategory = category;
  // The category number is also the index into both lists: category 3 turns on element 3 and turns
  // the others off. Their order in the scene must therefore follow the CATEGORY_ constants.
  for (std::size_t i = 0; i < shopCategorySelectors.size(); ++i) SetActive(shopCategorySelectors[i], static_cast<int>(i) == category);
  for (std::size_t i = 0; i < shopCategoryItems.size(); ++i) SetActive(shopCategoryItems[i], static_cast<int>(i) == category);
  if (GameObject* content = ContentOf(category)) UpdateButtonsState(content);
  // A new page starts with nothing chosen: the title replaces the buy button, the remove button
  // goes, and a preview from the page before is dropped.
  SwitchTitleAndBuyButton(false);
  ShowButtonRemoveItem(false);
  UpdateAllShopMaterials();
}

// Works one way only: owned items get the owned look, and the other buttons are left as they are.
void ShopManager::UpdateButtonsState(GameObject* content) {
  for (int i = 0; i < content->transform()->childCount(); ++i) {
    const std::string item = WithoutButtonPrefix(content->transform()->GetChild(i)->gameObject()->name);
    if (IsOwned(item)) UpdateBuyedItem(item);
  }
}

void ShopManager::UpdateBuyedItem(const std::string& item) {
  // The button is found by name and its parts by position: child 1 is the mark shown while for
  // sale, child 2 the price, child 3 the mark shown once owned. Reordering the children of a
  // button breaks this and the price lookup in SelectNewItem.
  GameObject* button = GameObject::Find(MainPrefs::BUTTON_ + item);
  if (!button) return;
  if (GameObject* forSale = ChildOf(button, 1))
    if (auto* g = forSale->GetComponent<engine::Graphic>()) g->SetEnabled(false);
  if (GameObject* price = ChildOf(button, 2))
    if (auto* text = price->GetComponent<engine::Text>()) text->text.clear();
  if (GameObject* owned = ChildOf(button, 3))
    if (auto* g = owned->GetComponent<engine::Graphic>()) g->SetEnabled(true);
}

void ShopManager::UpdateAllShopMaterials() {
  CharacterValues* values = Values();
  if (!values) return;
  UpdateClothesMaterial(values->LastBuyedClothesName);
  UpdateFloorMaterial();
  UpdateWallAndGradientMaterial();
  UpdateSheetPillowMaterial();
  LoadLastSelectedHat();
  LoadLastSelectedShades();
}

void ShopManager::SwitchTitleAndBuyButton(bool showBuy) {
  SetActive(buyButtonObj, showBuy);
  SetActive(titleObj, !showBuy);
}

void ShopManager::ShowButtonRemoveItem(bool show) { SetActive(removeButtonObj, show); }

// Shared by all item kinds. An owned item is written to field and so becomes the look in force;
// one for sale leaves field alone and only fills in the price and shows the buy button. For
// example, a button whose child 2 reads "120" sets LastSelectedItemPrice to 120 and returns
// ForSale. Callers read LastSelectedItemName afterwards, so it is set in every case.
ShopManager::Selection ShopManager::SelectNewItem(engine::Renderer* renderer, const std::string& buttonName,
                                                  const char* folder, std::string& field) {
  LastSelectedItemName = WithoutButtonPrefix(buttonName);
  Selection selection = Selection::Owned;
  // Ownership has to be tested before the price, because UpdateBuyedItem empties the price text of
  // an owned item and ParsePrice would then find nothing.
  if (IsOwned(LastSelectedItemName)) {
    field = LastSelectedItemName;
    SwitchTitleAndBuyButton(false);
  } else {
    GameObject* price = ChildOf(GameObject::Find(buttonName), 2);
    auto* text = price ? price->GetComponent<engine::Text>() : nullptr;
    std::optional<int> parsed = text ? ParsePrice(text->text) : std::nullopt;
    if (parsed) {
      LastSelectedItemPrice = *parsed;
      if (buyButtonText) buyButtonText->text = std::to_string(*parsed);
      SwitchTitleAndBuyButton(true);
      selection = Selection::ForSale;
    } else {
      // A price that is not a number sells nothing and gives nothing away.
      engine::Log::Error("Shop item " + LastSelectedItemName + " has no price: '" + (text ? text->text : "") + "'");
      SwitchTitleAndBuyButton(false);
      selection = Selection::NotSold;
    }
  }
  // Runs for all three outcomes, which is what makes the preview. Clothes, hats and shades pass no
  // renderer and show themselves in their own methods; a material that fails to load leaves the
  // former one in place.
  if (renderer)
    if (auto material = LoadLookMaterial(folder, LastSelectedItemName)) renderer->SetSharedMaterial(material);
  return selection;
}

void ShopManager::SelectNewClothes(const std::string& buttonName) {
  CharacterValues* values = Values();
  if (!values) return;
  SelectNewItem(nullptr, buttonName, RESOURCES_CLOTHES_PREFIX, values->LastBuyedClothesName);
  // Uses the name just chosen and not the stored field, so clothes for sale are previewed too.
  UpdateClothesMaterial(LastSelectedItemName);
}

void ShopManager::SelectNewFloor(const std::string& buttonName) {
  if (CharacterValues* values = Values())
    SelectNewItem(floorMeshRenderer.get(), buttonName, RESOURCES_FLOORS_PREFIX, values->LastBuyedFloorName);
}

void ShopManager::SelectNewWall(const std::string& buttonName) {
  CharacterValues* values = Values();
  if (!values) return;
  SelectNewItem(wallMeshRenderer.get(), buttonName, RESOURCES_WALLS_PREFIX, values->LastBuyedWallName);
  // The gradient table has no "Wall_" in its keys: "Wall_Fox" is looked up as "Fox". A name
  // without that prefix is passed on whole.
  UpdateGradientColor(StartsWith(LastSelectedItemName, WALL_NAME) ? LastSelectedItemName.substr(std::string(WALL_NAME).size()) : LastSelectedItemName);
}

void ShopManager::SelectNewSheet(const std::string& buttonName) {
  CharacterValues* values = Values();
  if (!values) return;
  SelectNewItem(sheetMeshRenderer.get(), buttonName, RESOURCES_SHEETS_PREFIX, values->LastBuyedSheetName);
  // Pillow and blanket are not sold separately. Their material names come from the sheet's name
  // with "Sheet" swapped for "Pillow" or "Blanket", so the three sets of files must be named
  // alike.
  if (pillowMeshRenderer)
    if (auto m = LoadLookMaterial(RESOURCES_PILLOWS_PREFIX, look::Replaced(LastSelectedItemName, SHEET, PILLOW)))
      pillowMeshRenderer->SetSharedMaterial(m);
  if (blanketMeshRenderer)
    if (auto m = LoadLookMaterial(RESOURCES_BLANKETS_PREFIX, look::Replaced(LastSelectedItemName, SHEET, BLANKET)))
      blanketMeshRenderer->SetSharedMaterial(m);
}

// Hats are child objects and not materials, hence no renderer and no folder. Only an owned hat
// other than the default one brings up the remove button.
void ShopManager::SelectNewHat(const std::string& buttonName, std::string& field) {
  if (SelectNewItem(nullptr, buttonName, "", field) == Selection::Owned)
    ShowButtonRemoveItem(LastSelectedItemName != MainPrefs::PREF_HAT_DEFAULT);
  ShowOnly(hats.get(), LastSelectedItemName);
}

void ShopManager::SelectNewShades(const std::string& buttonName, std::string& field) {
  // Shades have no default pair, so any owned pair can be taken off.
  if (SelectNewItem(nullptr, buttonName, "", field) == Selection::Owned) ShowButtonRemoveItem(true);
  ShowOnly(shades.get(), LastSelectedItemName);
}

// Shows the children of parent whose name equals child and hides the rest. An empty child hides
// them all, which is how RemoveButtonPressed takes an item off.
void ShopManager::ShowOnly(GameObject* parent, const std::string& child) {
  if (!parent) return;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* object = parent->transform()->GetChild(i)->gameObject();
    object->SetActive(!child.empty() && object->name == child);
  }
}

// Picks the stored field that belongs to the open category. Food has none, since milk and diapers
// are bought through their own methods.
void ShopManager::BuyItemByCategory() {
  CharacterValues* values = Values();
  if (!values) return;
  switch (LastSelectedCategory) {
    case CATEGORY_CLOTHES: return BuyItem(values->LastBuyedClothesName);
    case CATEGORY_FLOORS: return BuyItem(values->LastBuyedFloorName);
    case CATEGORY_WALLS: return BuyItem(values->LastBuyedWallName);
    case CATEGORY_SHEETS: return BuyItem(values->LastBuyedSheetName);
    case CATEGORY_HATS: return BuyItem(values->LastBuyedHatName);
    case CATEGORY_SHADES: return BuyItem(values->LastBuyedShadesName);
    default: return;
  }
}

void ShopManager::BuyItem(std::string& field) {
  CharacterValues* values = Values();
  // An exact amount is enough: 30 coins buy an item that costs 30. When coins are short nothing
  // has changed yet, so the buy button and the preview stay.
  if (values->Coins < LastSelectedItemPrice) {
    if (Hint* hint = main->m_Hint.get()) hint->StartCoroutineShowHint(hint->iconCoin, Hint::HINT_TEXT_NOT_ENOUGH_COINS);
    return;
  }
  SwitchTitleAndBuyButton(false);
  const std::string key = MainPrefs::PREF_ + LastSelectedItemName;
  // The field now holds the name with its "Pref_", while SelectNewItem stores it without. Code
  // that reads the field has to accept both forms, as LoadLookMaterial does.
  field = key;
  Prefs::SetInt(key, 1);
  UpdateBuyedItem(LastSelectedItemName);
  values->UpdateCoins(LastSelectedItemPrice, false);
}

// Takes the item off without giving it up: the ownership flag is not touched, so it can be chosen
// again for free. No shades is stored as an empty name, no hat as the default hat.
void ShopManager::RemoveButtonPressed() {
  CharacterValues* values = Values();
  if (!values) return;
  if (LastSelectedCategory == CATEGORY_SHADES) {
    ShowOnly(shades.get(), "");
    values->LastBuyedShadesName.clear();
  } else if (LastSelectedCategory == CATEGORY_HATS) {
    ShowOnly(hats.get(), "");
    values->LastBuyedHatName = MainPrefs::PREF_HAT_DEFAULT;
  }
}

void ShopManager::BuyMilk() {
  CharacterValues* values = Values();
  if (!values) return;
  // With the price at 5, a player holding exactly 5 coins can still buy.
  if (values->Coins < PRICE_MILK) {
    if (Hint* hint = main->m_Hint.get()) hint->StartCoroutineShowHint(hint->iconCoin, Hint::HINT_TEXT_NOT_ENOUGH_COINS);
    return;
  }
  values->UpdateMilkCount(1, true);
  values->UpdateCoins(PRICE_MILK, false);
  values->MilkBottleIsFull();
}

void ShopManager::BuyDiaper() {
  CharacterValues* values = Values();
  if (!values) return;
  if (values->Coins < PRICE_DIAPER) {
    if (Hint* hint = main->m_Hint.get()) hint->StartCoroutineShowHint(hint->iconCoin, Hint::HINT_TEXT_NOT_ENOUGH_COINS);
    return;
  }
  values->UpdateDiaperCount(1, true);
  values->UpdateCoins(PRICE_DIAPER, false);
}

void ShopManager::ReceiveCoinReward() {
  if (CharacterValues* values = Values()) values->UpdateCoins(COIN_REWARD, true);
  // The panel closes even when there are no values to add the coins to.
  SetActive(panelCoinReward, false);
}

void ShopManager::ShowBodySettings(bool show) {
  if (show) {
    if (RefusedWhileDirtyOrCrying()) return;
    StartRoutine(IShowBodySettings());
    // This way out of the shop does not pass through CloseShop, so an unbought preview has to be
    // undone here.
    UpdateAllShopMaterials();
    return;
  }
  if (main && main->m_Forms) main->m_Forms->ShowForm(Forms::FORM_SHOP);
  SetActive(touchObj, true);
  for (auto& panel : panelBodySettings) SetActive(panel, false);
}

engine::Routine ShopManager::IShowBodySettings() {
  Forms* forms = main ? main->m_Forms.get() : nullptr;
  if (forms) forms->HideForm();
  SetActive(touchObj, false);
  // Waits for the shop's own dialog to close, not for every dialog: another one opened
  // meanwhile would keep the settings away for good.
  GameObject* shop = forms && Forms::FORM_SHOP < static_cast<int>(forms->forms.size())
                         ? forms->forms[Forms::FORM_SHOP].get()
                         : nullptr;
  // The condition keeps a weak reference because the dialog may be destroyed during the wait; a
  // destroyed one counts as closed.
  engine::WeakRef<GameObject> shopRef = shop;
  auto closed = [shopRef] { return !shopRef || !shopRef->activeSelf(); };
  co_await engine::Until(closed);
  for (auto& panel : panelBodySettings) SetActive(panel, true);
}

}  // namespace game
