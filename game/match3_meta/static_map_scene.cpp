#include "game/match3_meta/static_map_scene.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/levels_map_scene.h"
#include "game/match3_meta/map_level.h"
#include "game/match3_meta/orientation_scaler_m3.h"
#include "game/match3_meta/proportional_scale_ui_m3.h"
#include "game/match3_meta/static_map_m3.h"
#include "game/shared/ui_factory.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

constexpr int BLOCK = 20;
constexpr float TILE = 120;
constexpr float TILE_GAP = 14;
constexpr float TILE_PITCH = TILE + TILE_GAP;
// Upright: four tiles a row, right of the side buttons' column down the left edge, and
// Play under them. Turned, where a phone has 720 units of height under a 130-unit top
// bar: five a row, near the bottom edge, with Play and the baby's coins in the free width
// beside them, clear of the bottom corners' buttons.
const ui::Place LIST_UPRIGHT{ui::CENTER, {70, 90}, {4 * TILE_PITCH, 5 * TILE_PITCH}};
const ui::Place LIST_TURNED{ui::CENTER, {-152, -66}, {5 * TILE_PITCH, 4 * TILE_PITCH}};
const ui::Place PLAY_UPRIGHT{ui::CENTER, {70, -350}, {340, 150}};
const ui::Place PLAY_TURNED{ui::CENTER, {420, 90}, {340, 150}};
const ui::Place COINS_TURNED{ui::CENTER, {420, -75}, {260, 100}};
const engine::Color TILE_COLOR = engine::Color::Rgb(255, 246, 225);
const engine::Color PLAY_COLOR = engine::Color::Rgb(130, 210, 110);

std::shared_ptr<engine::Sprite> Meadow(const engine::Color& color) {
  return engine::Sprite::FromTexture(engine::Texture2D::Solid(color, 4, 4, "StaticMapBackground"), 4);
}

// The level's tile: its number (or the lock while closed) and its stars above.
void AddTile(GameObject* grid, int number) {
  GameObject* tile =
      ui::CreateCard("Level" + std::to_string(number), grid, TILE_COLOR, {ui::CENTER, {0, 0}, {TILE, TILE}})->gameObject();
  auto* level = tile->AddComponent<LevelM3>();
  level->number = number;
  level->label = ui::CreateLabel("Number", tile, "", 48, {ui::CENTER, {0, -8}, {TILE, 70}});
  level->label->alignment = engine::TextAnchor::MiddleCenter;
  level->lockimage = ui::CreatePicture("Lock", tile, "🔒", {ui::CENTER, {0, -8}, {64, 64}})->gameObject();
  for (int i = 1; i <= 3; ++i) {
    GameObject* star = ui::CreatePicture("Star" + std::to_string(i), tile, "⭐",
                                         {ui::TOP, {(static_cast<float>(i) - 2) * 34, i == 2 ? -16.0f : -20.0f}, {32, 32}})
                           ->gameObject();
    star->SetActive(false);
  }
}

void FollowFromBuiltPlace(OrientationHandle& handle, GameObject* object, const ui::Place& turned) {
  if (!object) return;
  const engine::RectTransform* rect = ui::RectOf(object);
  handle.Follow(object, {rect->anchorMin, rect->anchoredPosition(), rect->sizeDelta}, turned);
}

}  // namespace

void BuildStaticMap(GameObject* map, int levels) {
  auto* levelsMap = map->AddComponent<LevelsMap>();
  // No road to walk: the map keeps its markers only for which level is open.
  levelsMap->IsGenerated = false;
  levelsMap->IsClickEnabled = false;
  GameObject* markers = GameObject::Create("Levels", map);
  markers->SetActive(false);
  for (int n = 1; n <= levels; ++n) GameObject::Create("Level" + std::to_string(n), markers)->AddComponent<MapLevel>()->Number = n;

  GameObject* canvas = ui::CreateCanvas("Canvas", map, 0);
  canvas->AddComponent<OrientationScalerM3>();
  auto* background = ui::CreateBackdrop("Background", canvas, engine::Color::White());
  auto* pictures = background->gameObject()->AddComponent<BackgroundsForStaticMap>();
  for (const engine::Color& c : {engine::Color::Rgb(150, 210, 120), engine::Color::Rgb(240, 215, 150),
                                 engine::Color::Rgb(190, 220, 245), engine::Color::Rgb(245, 190, 210),
                                 engine::Color::Rgb(200, 190, 240), engine::Color::Rgb(170, 225, 215)})
    pictures->pictures.push_back(Meadow(c));
  background->sprite = pictures->pictures.front();

  // The block of the highest open level.
  const int latest = std::max(1, LevelsMap::GetLastestReachedLevel());
  const int first = (latest - 1) / BLOCK * BLOCK + 1;
  const int last = std::min(levels, first + BLOCK - 1);
  // As many tiles to a row as the list is wide.
  GameObject* grid = ui::CreateElement("LevelList", canvas, LIST_UPRIGHT);
  auto* rows = grid->AddComponent<GridLayoutM3>();
  rows->cellSize = {TILE, TILE};
  rows->spacing = {TILE_GAP, TILE_GAP};
  for (int n = first; n <= last; ++n) AddTile(grid, n);

  engine::Button* play = ui::CreateControl("StaticMapPlay", canvas, "Level", PLAY_COLOR, PLAY_UPRIGHT, "▶️");
  auto* press = play->gameObject()->AddComponent<StaticMapPlay>();
  if (GameObject* word = play->gameObject()->FindChild("Label")) press->text = word->GetComponent<engine::Text>();
  play->onClick.Add(*press, [press](GameObject*) { press->PressPlay(); });
  AddVideoButtonMap(map);
}

void FollowOrientationOnStaticMap(GameObject* map, OrientationHandle& handle) {
  GameObject* canvas = map->FindChild("Canvas");
  if (!canvas) return;
  FollowFromBuiltPlace(handle, canvas->FindChild("LevelList"), LIST_TURNED);
  FollowFromBuiltPlace(handle, canvas->FindChild("StaticMapPlay"), PLAY_TURNED);
  FollowFromBuiltPlace(handle, canvas->FindChild("BabyCoins"), COINS_TURNED);
}
