#pragma once
// The shop (dialog 6) and the baby's look, on "Class_Object". An item is a button named
// "Button_" + item with its price as the text of child 2; buying stores "Pref_" + item = 1.
// Choosing an owned item applies it; choosing one for sale previews it until the dialog
// closes or the category changes. Also applies every stored look at load, writes the body
// settings at once, sells milk and diapers and keeps the body's dirt value.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/baby_home/dirt_spots.h"

namespace game {

class Main;

class ShopManager : public engine::Behaviour {
 public:
  static constexpr std::uint8_t CATEGORY_FOOD = 0;
  static constexpr std::uint8_t CATEGORY_CLOTHES = 1;
  static constexpr std::uint8_t CATEGORY_FLOORS = 2;
  static constexpr std::uint8_t CATEGORY_WALLS = 3;
  static constexpr std::uint8_t CATEGORY_SHEETS = 4;
  static constexpr std::uint8_t CATEGORY_HATS = 5;
  static constexpr std::uint8_t CATEGORY_SHADES = 6;
  static constexpr int CATEGORY_COUNT = 7;

  static constexpr const char* RESOURCES_HAIR_PREFIX = "Hair/";
  static constexpr const char* RESOURCES_EYES_PREFIX = "Eyes/";
  static constexpr const char* RESOURCES_CLOTHES_PREFIX = "Clothes/";
  static constexpr const char* RESOURCES_CLOTHES_KIDS_ROOM_PREFIX = "KidsRoom/";
  static constexpr const char* RESOURCES_FLOORS_PREFIX = "Floors/";
  static constexpr const char* RESOURCES_WALLS_PREFIX = "Walls/";
  static constexpr const char* RESOURCES_SHEETS_PREFIX = "Sheets/";
  static constexpr const char* RESOURCES_PILLOWS_PREFIX = "Pillows/";
  static constexpr const char* RESOURCES_BLANKETS_PREFIX = "Blankets/";
  static constexpr const char* EYES_DEFAULT = "tbabEyes_default";
  static constexpr const char* EYES_BLUE = "tbabEyes_blue";
  static constexpr const char* EYES_BROWN = "tbabEyes_brown";
  static constexpr const char* HAIR_DEFAULT = "tbabHair_default";
  static constexpr const char* HAIR_BLACK = "tbabHair_black";
  static constexpr const char* HAIR_BROWN = "tbabHair_brown";
  static constexpr const char* WALL_NAME = "Wall_";
  static constexpr const char* SHEET = "Sheet";
  static constexpr const char* PILLOW = "Pillow";
  static constexpr const char* BLANKET = "Blanket";
  static constexpr const char* GIRL_SUFFIX = "_Girl";
  static constexpr int COIN_REWARD = 25;

  void Initialize(Main* m);
  void InitGradientColors();

  void ShowShop();
  void CloseShop();
  void SelectShopCategory(int category);

  void SelectNewClothes(const std::string& buttonName);
  void SelectNewFloor(const std::string& buttonName);
  void SelectNewWall(const std::string& buttonName);
  void SelectNewSheet(const std::string& buttonName);
  void SelectNewHat(const std::string& buttonName, std::string& field);
  void SelectNewShades(const std::string& buttonName, std::string& field);
  void BuyItemByCategory();
  void RemoveButtonPressed();
  void BuyMilk();
  void BuyDiaper();
  // +25 coins; also the free-coins video's reward.
  void ReceiveCoinReward();

  void ShowBodySettings(bool show);
  void SelectNewEyes(const std::string& name);
  void SelectNewHair(const std::string& name);
  void SelectNewEyesStyle(const std::string& style);
  void SelectNewBody(const std::string& body);
  void SelectNewGender(const std::string& gender);

  // Apply a stored value; CharacterValues::LoadPrefs calls them in this order.
  void UpdateEyesMaterial(const std::string& name);
  void UpdateEyesStyle(const std::string& style);
  void UpdateHairMaterial(const std::string& name);
  void UpdateBodyMaterial(const std::string& body);
  void UpdateClothesMaterial(const std::string& name);
  void UpdateGender(const std::string& gender);
  void UpdateWallAndGradientMaterial();
  void UpdateFloorMaterial();
  void UpdateSheetPillowMaterial();
  void LoadLastSelectedHat();
  void LoadLastSelectedShades();
  void UpdateGradientColor(const std::string& key);

  void UpdateDirtyBodyMaterials(bool dirty);
  // One frame of washing: the dirt value falls by clamp01(dt) of what is left.
  void CleanUpTheBody();
  void ShowAccessories(bool show);
  void UpdateBodyInBathroom();
  void UpdateBodyAfterBathroom();
  void ShowButtonRemoveItem(bool show);

  // Owned: its "Pref_" flag is 1, or it is one of the looks the baby starts with.
  static bool IsOwned(const std::string& item);
  static bool IsDefaultItem(const std::string& item);

  engine::WeakRef<Main> main;
  std::vector<engine::WeakRef<engine::GameObject>> shopCategorySelectors, shopCategoryItems;
  std::vector<engine::WeakRef<engine::Scrollbar>> shopScrollbars;
  engine::WeakRef<engine::GameObject> shopScrollContentClothes, shopScrollContentFloors, shopScrollContentWalls,
      shopScrollContentSheets, shopScrollContentAccessories, shopScrollContentShades;
  engine::WeakRef<engine::GameObject> titleObj, buyButtonObj, removeButtonObj;
  engine::WeakRef<engine::Text> buyButtonText;
  engine::WeakRef<engine::GameObject> touchObj;
  engine::WeakRef<engine::Collider> milkBottleCollider, toyRattleCollider;
  std::vector<engine::WeakRef<engine::GameObject>> panelBodySettings;
  engine::WeakRef<engine::GameObject> panelCoinReward;
  engine::WeakRef<engine::Text> textCoinRewardValue;
  engine::WeakRef<engine::Renderer> eyeRightMeshRenderer, eyeLeftMeshRenderer, hairMeshRenderer;
  // Material 0 the clothes, material 1 the bare body.
  engine::WeakRef<engine::Renderer> bodyMeshRenderer;
  // The baby is made of several shapes: the ones of bare skin (head, arms, legs) draw
  // material 1 of the body too.
  std::vector<engine::WeakRef<engine::Renderer>> skinRenderers;
  engine::WeakRef<engine::Renderer> floorMeshRenderer, wallMeshRenderer, sheetMeshRenderer, pillowMeshRenderer,
      blanketMeshRenderer;
  engine::WeakRef<engine::GameObject> diaperObj, buttonDefaultClothesObj;
  engine::WeakRef<engine::GameObject> hats, earrings, shades, hatRibbon, earringsDefault;
  engine::WeakRef<engine::GameObject> shopButtonHatRibbon, shopButtonHatRibbonBlack;
  engine::WeakRef<engine::Text> textCharacterName;
  engine::Color colorNameBoy = engine::Color::Rgb(40, 110, 200);
  engine::Color colorNameGirl = engine::Color::Rgb(215, 70, 140);
  // The wall's gradient overlay.
  engine::WeakRef<engine::Renderer> imageGradient;

  std::map<std::string, std::string> arrayGradients;
  engine::Color gradientColor = engine::Color::White();
  std::string LastSelectedItemName;
  int LastSelectedItemPrice = 0;
  int LastSelectedCategory = 0;
  float DirtyValue = 0;
  bool IsShopOpened = false;
  int CoinRewardValue = COIN_REWARD;
  std::uint8_t PRICE_MILK = 5;
  std::uint8_t PRICE_DIAPER = 6;

 private:
  enum class Selection { Owned, ForSale, NotSold };
  Selection SelectNewItem(engine::Renderer* renderer, const std::string& buttonName, const char* folder,
                          std::string& field);
  void BuyItem(std::string& field);
  void UpdateButtonsState(engine::GameObject* content);
  void UpdateBuyedItem(const std::string& item);
  void UpdateAllShopMaterials();
  void SwitchTitleAndBuyButton(bool showBuy);
  void ShowGirlAccessories(bool show);
  void ShowOnly(engine::GameObject* parent, const std::string& child);
  void SetDirtyValue();
  bool RefusedWhileDirtyOrCrying();
  engine::Routine IResetScrollbars();
  engine::Routine IShowBodySettings();
  engine::GameObject* ContentOf(int category) const;
  class CharacterValues* Values() const;

  DirtSpots dirtSpots_;
};

// The material at folder + name with any "Pref_" taken out; null (logged) when missing.
std::shared_ptr<engine::Material> LoadLookMaterial(const std::string& folder, const std::string& name);

}  // namespace game
