#include "game/match3_meta/static_map_scene.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/levels_map_scene.h"
#include "game/match3_meta/map_level.h"
#include "game/match3_meta/static_map_m3.h"
#include "game/shared/ui_factory.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

constexpr int BLOCK = 20;
constexpr int COLUMNS = 4;
constexpr float TILE = 120;
constexpr float TILE_GAP = 14;
// Right of the side buttons' column, which runs down the left edge.
constexpr float SHIFT_X = 70;
const engine::Color TILE_COLOR = engine::Color::Rgb(255, 246, 225);
const engine::Color PLAY_COLOR = engine::Color::Rgb(130, 210, 110);

std::shared_ptr<engine::Sprite> Meadow(const engine::Color& color) {
  return engine::Sprite::FromTexture(engine::Texture2D::Solid(color, 4, 4, "StaticMapBackground"), 4);
}

// The level's tile: its number (or the lock while closed) and its stars above.
void AddTile(GameObject* grid, int number, engine::Vector2 at) {
  GameObject* tile = ui::CreateCard("Level" + std::to_string(number), grid, TILE_COLOR, {ui::CENTER, at, {TILE, TILE}})
                         ->gameObject();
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
  const int rows = (BLOCK + COLUMNS - 1) / COLUMNS;
  GameObject* grid = ui::CreateElement("LevelList", canvas,
                                       {ui::CENTER, {SHIFT_X, 90}, {COLUMNS * (TILE + TILE_GAP), rows * (TILE + TILE_GAP)}});
  for (int n = first; n <= last; ++n) {
    const int i = n - first;
    const float x = (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) / 2.0f) * (TILE + TILE_GAP);
    const float y = ((rows - 1) / 2.0f - static_cast<float>(i / COLUMNS)) * (TILE + TILE_GAP);
    AddTile(grid, n, {x, y});
  }

  engine::Button* play = ui::CreateControl("StaticMapPlay", canvas, "Level", PLAY_COLOR,
                                           {ui::CENTER, {SHIFT_X, -350}, {340, 150}}, "▶️");
  auto* press = play->gameObject()->AddComponent<StaticMapPlay>();
  if (GameObject* word = play->gameObject()->FindChild("Label")) press->text = word->GetComponent<engine::Text>();
  play->onClick.Add(*press, [press](GameObject*) { press->PressPlay(); });
  AddVideoButtonMap(map);
}
