#pragma once
// The kids room's style dialog: the walls' and the floors' lists of styles. A click on a
// style shows it on the room; an owned one becomes the room's choice (stored when the
// dialog closes) and loses its new mark, a locked one is only previewed with the locked
// notice in place of the title and is taken back on close.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/scrollbar.h"

namespace game {

class MainKidsRoom;

class PlayroomStyleManager : public engine::Behaviour {
 public:
  static constexpr int CATEGORY_PL_WALLS = 0;
  static constexpr int CATEGORY_PL_FLOORS = 1;
  static constexpr const char* RESOURCES_PLAYROOM_WALL_PREFIX = "PlayroomWalls/";
  static constexpr const char* RESOURCES_PLAYROOM_FLOORS_PREFIX = "PlayroomFloors/";
  // The marks on a style's button. They are found by these names, beside the button's
  // own picture and word.
  static constexpr const char* MARK_LOCK = "Lock";
  static constexpr const char* MARK_OWNED = "Owned";
  static constexpr const char* MARK_NEW = "New";
  static constexpr std::string_view CARD_PREFIX_PL_WALL = "Pl_Wall";
  static constexpr std::string_view CARD_PREFIX_PL_FLOOR = "Pl_Floor";
  static constexpr const char* BUTTON_PREFIX = "Button_";
  static constexpr const char* INDICATOR_SUFFIX = "_indicator";

  // The playroom styles the free card can give, walls then floors, in card order.
  static std::vector<std::string_view> CardStyles(std::string_view prefix);

  void Initialize(MainKidsRoom* root);
  void ShowPlayroomStyle();
  void HidePlayroomStyle();
  void SelectStyleCategory(int category);
  void SelectNewWall(engine::GameObject& button, std::string& name);
  void SelectNewFloor(engine::GameObject& button, std::string& name);
  // Owned styles unlocked with the owned mark, and the new mark while not looked at.
  void UpdateButtonsState(engine::GameObject* content);
  void SwitchTitleAndLockedButton(bool showBuy);
  // The chosen wall and floor back on the room, dropping a preview.
  void UpdateAllStyleMaterials();
  void UpdateWallMaterial(const std::string& name);
  void UpdateFloorMaterial(const std::string& name);
  void UpdateObjectMaterial(engine::Renderer* renderer, const std::string& folder, const std::string& name);

  std::vector<engine::WeakRef<engine::Scrollbar>> wallScrollbars;
  std::vector<engine::WeakRef<engine::GameObject>> styleCategorySelectors;
  std::vector<engine::WeakRef<engine::GameObject>> styleCategoryItems;
  engine::WeakRef<engine::GameObject> contentWalls;
  engine::WeakRef<engine::GameObject> contentFloors;
  engine::WeakRef<engine::GameObject> titleObj;
  engine::WeakRef<engine::GameObject> lockedButtonObj;
  engine::WeakRef<engine::Renderer> wallFont, wallBack, wallLeft, wallRight;
  engine::WeakRef<engine::Renderer> floor;
  engine::WeakRef<MainKidsRoom> main;

  std::string LastSelectedItemName;
  int LastSelectedCategory = CATEGORY_PL_WALLS;

 private:
  // The clicked style's item name; true when it is owned and so now the choice.
  bool SelectStyle(engine::GameObject& button, std::string& name);
  engine::Routine IResetScrollbars();
};

}  // namespace game
