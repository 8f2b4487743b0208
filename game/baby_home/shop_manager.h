#pragma once
// The shop and the baby's look. Least form: the look calls that loading the baby makes, all
// still to be completed with the shop.
#include <string>

#include "engine/core/component.h"

namespace game {

class Main;

class ShopManager : public engine::Behaviour {
 public:
  static constexpr const char* EYES_DEFAULT = "tbabEyes_default";
  static constexpr const char* HAIR_DEFAULT = "tbabHair_default";
  // Material folders; the care rooms dress their baby from KidsRoom/.
  static constexpr const char* RESOURCES_EYES_PREFIX = "Eyes/";
  static constexpr const char* RESOURCES_CLOTHES_KIDS_ROOM_PREFIX = "KidsRoom/";

  void InitGradientColors() {}
  void UpdateEyesMaterial(const std::string&) {}
  void UpdateEyesStyle(const std::string&) {}
  void UpdateHairMaterial(const std::string&) {}
  void UpdateBodyMaterial(const std::string&) {}
  void UpdateClothesMaterial(const std::string&) {}
  void UpdateGender(const std::string&) {}
  void UpdateWallAndGradientMaterial() {}
  void UpdateFloorMaterial() {}
  void UpdateSheetPillowMaterial() {}
  void LoadLastSelectedHat() {}
  void LoadLastSelectedShades() {}

  engine::WeakRef<Main> main;
  bool IsShopOpened = false;
};

}  // namespace game
