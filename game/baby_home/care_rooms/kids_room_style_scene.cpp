// The kids room's style dialog: two tabs, walls and floors, each a grid of the styles
// with a swatch of each, the lock of a style not won yet, the owned tick and the new dot.
#include <string>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/event_manager_kid_room.h"
#include "game/baby_home/care_rooms/kids_room_scene_parts.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "game/shared/main_prefs.h"

namespace game::kids_room {
namespace {

using engine::Color;
using engine::GameObject;
using Styles = PlayroomStyleManager;

// Five columns of 124 take 620 of the list's 680 units, which leaves 60 for the gaps and the side
// margins.
constexpr int COLUMNS = 5;
const engine::Vector2 STYLE_SIZE{124, 124};

// "Pl_Wall_Kinder_Bee" reads "Kinder Bee".
std::string Word(std::string_view item, std::string_view prefix) {
  // The + 1 skips the underscore after the prefix: with "Pl_Wall" (7 characters) the word starts
  // at character 8. The item must be longer than the prefix, because substr throws when the start
  // lies past the end.
  std::string word(item.substr(prefix.size() + 1));
  for (char& c : word)
    if (c == '_') c = ' ';
  return word;
}

// Lays one style out by its index in the grid and builds its marks. The object's name carries the
// full item name after BUTTON_PREFIX, while the label shows the shortened word.
void StyleButton(GameObject* content, std::string_view item, std::string_view prefix, const char* folder, int index,
                 bool unlocked, EventManagerKidRoom& events) {
  // Columns are centred on the list: index 0 sits two steps left, index 4 two steps right, and
  // index 7 (7 % 5 = 2) in the middle at x = 0.
  const float x = (index % COLUMNS - (COLUMNS - 1) / 2.0f) * (STYLE_SIZE.x + ui::SPACING);
  // Integer division gives the row, so index 7 is in row 1. The extra half height keeps the first
  // row below the list's top edge instead of across it.
  const float y = -(index / COLUMNS) * (STYLE_SIZE.y + ui::SPACING) - STYLE_SIZE.y / 2;
  GameObject* button = room_kit::Control(Styles::BUTTON_PREFIX + std::string(item), content, Word(item, prefix), "🎨",
                                         Color::White(), {ui::TOP, {x, y}, STYLE_SIZE}, events);
  // The style itself is the button's picture.
  auto material = engine::Material::Load(folder + std::string(item));
  // Relies on the control having a child named "Picture" with an Image on it; neither lookup is
  // checked.
  auto* picture = button->transform()->Find("Picture")->GetComponent<engine::Image>();
  // A style without a material or main texture keeps the palette picture.
  if (material && material->mainTexture) picture->sprite = engine::Sprite::FromTexture(material->mainTexture);
  picture->preserveAspect = false;

  // Both marks are built for every style and differ just in their active flag, so a change of lock
  // state needs no new objects.
  GameObject* lock = ui::CreatePicture(Styles::MARK_LOCK, button, "🔒", {ui::TOP_RIGHT, {-22, -22}, {40, 40}})->gameObject();
  lock->SetActive(!unlocked);
  GameObject* owned = ui::CreatePicture(Styles::MARK_OWNED, button, "✅", {ui::TOP_LEFT, {22, -22}, {36, 36}})->gameObject();
  owned->SetActive(unlocked);
  ui::CreateMarker(Styles::MARK_NEW, button);
}

// A tab's list: the default style first (always unlocked), then the free card's styles.
GameObject* StyleList(const char* name, GameObject* dialog, std::string_view prefix, const char* defaultItem,
                      const char* folder, EventManagerKidRoom& events, engine::WeakRef<GameObject>& content) {
  GameObject* list = ui::CreateElement(name, dialog, {ui::TOP, {0, -620}, {680, 700}});
  GameObject* grid = ui::CreateStretched("Content", list);
  // Hands the grid back through the caller's weak reference; the scene keeps the object, not the
  // reference.
  content = grid;
  // The default style takes slot 0, so the card styles count from 1. They start out locked here,
  // whatever the player has won before.
  StyleButton(grid, defaultItem, prefix, folder, 0, true, events);
  int index = 1;
  for (std::string_view item : Styles::CardStyles(prefix)) StyleButton(grid, item, prefix, folder, index++, false, events);
  return list;
}

void Tab(const char* name, GameObject* dialog, const char* word, const char* picture, float x, int category,
         Styles& styles) {
  // The frame shares the tab's centre and is 20 units larger each way, so 10 units of it show on
  // every side. It is created first to lie behind the tab.
  GameObject* selector =
      ui::CreateCard(std::string(name) + "_Selected", dialog, Color::Rgb(250, 150, 60), {ui::TOP, {x, -190}, {250, 110}})
          ->gameObject();
  styles.styleCategorySelectors.push_back(selector);
  engine::Button* tab = ui::CreateControl(name, dialog, word, Color::Rgb(255, 230, 180), {ui::TOP, {x, -190}, {230, 90}},
                                          picture);
  ui::Animate(tab->gameObject(), ui::BUTTON_ANIMATOR);
  // The category is captured by copy since this parameter is gone by the time of a tap; styles is
  // captured by reference and must outlive the button's use.
  tab->onClick.Add(styles, [&styles, category](GameObject*) { styles.SelectStyleCategory(category); });
  selector->SetActive(category == Styles::CATEGORY_PL_WALLS);
}

}  // namespace

// Builds the dialog hidden and fills the style manager's references on the way. Selectors and
// lists are both pushed walls first, then floors, so the same index in the two vectors means the
// same tab.
GameObject* BuildStyleDialog(GameObject* canvas, Styles& styles, EventManagerKidRoom& events) {
  GameObject* dialog = ui::CreateCard("Form_Playroom_Style", canvas, Color::Rgb(255, 244, 214),
                                      {ui::CENTER, {0, 0}, {700, 1160}})->gameObject();
  ui::Animate(dialog, ui::DIALOG_ANIMATOR);
  engine::Text* title = ui::CreateLabel("Title", dialog, "🎨 Room style", 40, {ui::TOP, {0, -70}, {640, 80}});
  title->color = Color::Rgb(70, 45, 100);
  styles.titleObj = title->gameObject();
  // Lies over the title's place, so the two are meant to be shown in turn: the title starts
  // visible, the notice hidden.
  engine::Image* locked = ui::CreateCard("Locked_Notice", dialog, Color::Rgb(255, 210, 120), {ui::TOP, {0, -70}, {640, 90}});
  ui::CreateLabel("Label", locked->gameObject(), "🔒 Win it with the free card!", 30, {ui::CENTER, {0, 0}, {620, 80}});
  locked->raycastTarget = false;
  locked->gameObject()->SetActive(false);
  styles.lockedButtonObj = locked->gameObject();

  Tab("Button_Style_Walls", dialog, "Walls", "🧱", -130, Styles::CATEGORY_PL_WALLS, styles);
  Tab("Button_Style_Floors", dialog, "Floors", "🟫", 130, Styles::CATEGORY_PL_FLOORS, styles);
  styles.styleCategoryItems.push_back(StyleList("Walls_List", dialog, Styles::CARD_PREFIX_PL_WALL,
                                                MainPrefs::PREF_PLAYROOM_WALL_DEFAULT,
                                                Styles::RESOURCES_PLAYROOM_WALL_PREFIX, events, styles.contentWalls));
  GameObject* floors = StyleList("Floors_List", dialog, Styles::CARD_PREFIX_PL_FLOOR, MainPrefs::PREF_PLAYROOM_FLOOR_DEFAULT,
                                 Styles::RESOURCES_PLAYROOM_FLOORS_PREFIX, events, styles.contentFloors);
  // Matches the walls selector, which starts as the lit one.
  floors->SetActive(false);
  styles.styleCategoryItems.push_back(floors);

  room_kit::Control(MainPrefsKidsRoom::BUTTON_PLAYROOM_STYLE_X, dialog, "Done", "✅", Color::Rgb(140, 215, 140),
                    {ui::BOTTOM, {0, 80}, {240, 100}}, events);
  dialog->SetActive(false);
  return dialog;
}

}  // namespace game::kids_room
