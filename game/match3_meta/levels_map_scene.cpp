/*
 * Builds the levels map from code: background, winding road with markers and dots, character,
 * camera limits and the buttons at the side. MarkerPosition is the one source of the road's shape,
 * used for markers, dots, the character's start and the map's height. BuildLevelsMap connects the
 * parts to LevelsMap and then makes the canvas that the side buttons need. AddMapSideButton can be
 * called again to stack further buttons in the same column.
 */
#include "game/match3_meta/levels_map_scene.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/font.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/map_camera_m3.h"
#include "game/match3_meta/map_target_icon_m3.h"
#include "game/match3_meta/moves_label_m3.h"
#include "game/match3_meta/orientation_scaler_m3.h"
#include "game/match3_meta/text_ids_m3.h"
#include "game/match3_meta/video_button_map.h"
#include "game/match3_meta/waypoints_mover.h"
#include "game/shared/ui_factory.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

constexpr float ROAD_STEP = 1.8f;   // world units between levels, upwards
constexpr float ROAD_SWING = 1.6f;  // how far the road winds left and right
constexpr float ROAD_START = -3.0f;
constexpr int DOTS_BETWEEN = 3;
constexpr float SIDE_BUTTON = 120;
constexpr float SIDE_TOP = 290;  // canvas units from the top
constexpr float SIDE_HEIGHT = 700;
constexpr const char* VIDEO_BUTTON_ANIMATOR = "animators/m3_video_button";
constexpr float BACKGROUND_WIDTH = 40;

// Higher orders are drawn in front: background -10, highlight 0, dots 1, markers 2, stars 3,
// numbers 4, lock and target icon 5, character 6. Keep this sequence when adding a picture, or it
// may cover a number or a lock.
GameObject* Sprite(const std::string& name, GameObject* parent, const std::string& picture, engine::Vector3 at,
                   float scale, int order) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = at;
  object->transform()->localScale = {scale, scale, 1};
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Fonts::Current().Picture(picture);
  renderer->sortingOrder = order;
  return object;
}

// Everything belonging to a level is a child of its marker and shares the marker's scale of 0.8. A
// star of scale 0.4 therefore appears at 0.32, and local offsets shrink in the same way.
MapLevel* AddMarker(GameObject* road, int n, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
  GameObject* marker = Sprite("Level" + std::to_string(n), road, "🔵", MarkerPosition(n), 0.8f, 2);
  auto* level = marker->AddComponent<MapLevel>();
  level->Number = n;
  GameObject* number = GameObject::Create("Number", marker);
  auto* text = number->AddComponent<engine::TextMesh>();
  text->text = std::to_string(n);
  text->characterSize = 0.7f;
  text->sortingOrder = 4;
  number->AddComponent<MapLevelNumberM3>()->mapLevel = level;
  level->Lock = Sprite("Lock", marker, "🔒", {0, 0, 0}, 0.7f, 5);
  GameObject* stars = GameObject::Create("Stars", marker);
  stars->transform()->localPosition = {0, 0.95f, 0};
  level->StarsHoster = stars;
  level->Star1 = Sprite("Star1", stars, "⭐", {-0.5f, -0.05f, 0}, 0.4f, 3);
  level->Star2 = Sprite("Star2", stars, "⭐", {0, 0.1f, 0}, 0.4f, 3);
  level->Star3 = Sprite("Star3", stars, "⭐", {0.5f, -0.05f, 0}, 0.4f, 3);
  // A clock beside a time-limited level.
  GameObject* icon = GameObject::Create("TargetIcon", marker);
  icon->transform()->localPosition = {0.55f, -0.5f, 0};
  icon->transform()->localScale = {0.4f, 0.4f, 1};
  icon->AddComponent<engine::SpriteRenderer>()->sortingOrder = 5;
  auto* picture = icon->AddComponent<MapTargetIconM3>();
  // All markers share the same sprites; only the list of pointers is copied.
  picture->targetSprite = pictures;
  picture->limitType = MapTargetIconM3::LimitOfLevel(n);
  // The spot where LevelsMap puts the character. With the marker's scale it lies 0.88 units left
  // of the centre and 0.24 above it, so the character stands beside the number.
  GameObject* pivot = GameObject::Create("PathPivot", marker);
  pivot->transform()->localPosition = {-1.1f, 0.3f, 0};
  level->PathPivot = pivot;
  return level;
}

// Places the dots at 1/4, 1/2 and 3/4 of the straight line to the next marker, leaving the ends to
// the markers. From level 1 to 2 their heights are -2.55, -2.1 and -1.65.
void AddDots(GameObject* road, int n) {
  const engine::Vector3 a = MarkerPosition(n), b = MarkerPosition(n + 1);
  for (int i = 1; i <= DOTS_BETWEEN; ++i) {
    const float t = static_cast<float>(i) / (DOTS_BETWEEN + 1);
    Sprite("Dot", road, "⚪", a + (b - a) * t, 0.22f, 1);
  }
}

// A single flat colour, so the picture can be stretched over the whole map without visible
// distortion.
std::shared_ptr<engine::Sprite> Meadow(const engine::Color& color) {
  return engine::Sprite::FromTexture(engine::Texture2D::Solid(color, 4, 4, "MapBackground"), 4);
}

}  // namespace

// Numbers count from 1. Level 1 lies at (0, -3), level 2 at about (1.25, -1.2) and level 3 at
// about (1.56, 0.6). The sine repeats after roughly seven levels, so the road swings right and
// back left in that span.
engine::Vector3 MarkerPosition(int number) {
  const float i = static_cast<float>(number - 1);
  return {ROAD_SWING * std::sin(i * 0.9f), ROAD_START + i * ROAD_STEP, 0};
}

void BuildLevelsMap(GameObject* map, GameObject* camera, int levels) {
  auto* levelsMap = map->AddComponent<LevelsMap>();
  // Three units of room beyond the first and last marker. With 20 levels the top is -3 + 19 * 1.8
  // + 3 = 34.2 and the bottom is -6; the background and the camera's bounds both follow from
  // these.
  const float top = MarkerPosition(levels).y + 3;
  const float bottom = ROAD_START - 3;
  GameObject* background = GameObject::Create("Background", map);
  // Centred between the ends, and made BACKGROUND_WIDTH taller than the road at both top and
  // bottom, so a view at either end still shows meadow.
  background->transform()->localPosition = {0, (top + bottom) / 2, 0};
  // Wide enough for a landscape screen's view beside the road.
  background->transform()->localScale = {BACKGROUND_WIDTH, top - bottom + 2 * BACKGROUND_WIDTH, 1};
  auto* meadow = background->AddComponent<engine::SpriteRenderer>();
  meadow->sortingOrder = -10;
  auto* pictures = background->AddComponent<BackgroundM3>();
  pictures->pictures = {Meadow(engine::Color::Rgb(150, 210, 120)), Meadow(engine::Color::Rgb(240, 215, 150)),
                        Meadow(engine::Color::Rgb(190, 220, 245))};
  meadow->sprite = pictures->pictures.front();

  GameObject* road = GameObject::Create("Road", map);
  // One highlight serves all the markers as their idleEffect, so it can stand at only one of them
  // at a time.
  GameObject* highlight = Sprite("Highlight", map, "🟡", {0, 0, 0}, 1.1f, 0);
  highlight->SetActive(false);
  // The map pictures of the target kinds; only the clock of a time-limited level shows.
  std::vector<std::shared_ptr<engine::Sprite>> targetPictures;
  for (const char* picture : {"🍬", "🧱", "🍒", "⭐", MovesLabelM3::TIME_PICTURE})
    targetPictures.push_back(engine::Fonts::Current().Picture(picture));
  for (int n = 1; n <= levels; ++n) {
    MapLevel* level = AddMarker(road, n, targetPictures);
    level->idleEffect = highlight;
    // The last marker has no successor, so no dots lead on from it.
    if (n < levels) AddDots(road, n);
  }
  GameObject* character = Sprite("Character", map, "🧸", MarkerPosition(1), 0.6f, 6);
  levelsMap->waypointsMover = character->AddComponent<WaypointsMover>();

  auto* mapCamera = camera->AddComponent<MapCameraM3>();
  mapCamera->Camera = camera->GetComponent<engine::Camera>();
  // The bounds share the road's top and bottom; sideways, 3.4 leaves room beyond the road's swing
  // of 1.6.
  mapCamera->boundsMin = {-3.4f, bottom};
  mapCamera->boundsMax = {3.4f, top};
  levelsMap->MapCamera = mapCamera;
  // The canvas must exist before the video button is added, because AddMapSideButton looks it up
  // by the name "Canvas" and returns null without it.
  ui::CreateCanvas("Canvas", map, 0)->AddComponent<OrientationScalerM3>();
  AddVideoButtonMap(map);
}

void AddVideoButtonMap(GameObject* map) {
  auto* video = map->AddComponent<VideoButtonMap>();
  // The tap holds only a weak reference, so a button that outlives the component does nothing.
  engine::Button* button = AddMapSideButton(map, "VideoButtonMap", "Video", "🎬",
                                            [video = engine::WeakRef<VideoButtonMap>(video)] {
                                              if (video) video->ShowVideoAds();
                                            });
  if (!button) return;
  LocalizeWord(button->gameObject(), text_id_m3::WATCH_VIDEO);
  video->button = button;
  // The show animation scales a holder in the button's place; the press animation stays
  // on the button.
  GameObject* control = button->gameObject();
  // This points at the button's live rectangle, so the holder has to be made from it before the
  // button's own anchors and position are reset below.
  const engine::RectTransform* place = ui::RectOf(control);
  // The holder replaces the button as the column's child. The number of children stays the same,
  // so the next side button still gets the right slot.
  GameObject* holder = ui::CreateElement("VideoButtonHolder", control->parent(),
                                         {place->anchorMin, place->anchoredPosition(), place->sizeDelta});
  control->SetParent(holder, false);
  engine::RectTransform* inside = ui::RectOf(control);
  inside->anchorMin = inside->anchorMax = ui::CENTER;
  inside->SetAnchoredPosition({0, 0});
  ui::Animate(holder, VIDEO_BUTTON_ANIMATOR);
  video->anim = holder->GetComponent<engine::Animator>();
}

// Returns null when the map has no canvas, so callers must check the result before using it.
engine::Button* AddMapSideButton(GameObject* map, const std::string& name, const std::string& word,
                                 const std::string& picture, std::function<void()> tap) {
  GameObject* canvas = map->FindChild("Canvas");
  if (!canvas) return nullptr;
  // The column is made by the first call and found by name afterwards. Its centre lies 290 + 350 =
  // 640 units below the top, which puts its upper edge at SIDE_TOP.
  GameObject* column = canvas->FindChild("SideButtons");
  // From under the top bar down, so a landscape screen's short height keeps it clear.
  if (!column)
    column = ui::CreateElement("SideButtons", canvas, {ui::TOP_LEFT, {80, -SIDE_TOP - SIDE_HEIGHT / 2}, {SIDE_BUTTON, SIDE_HEIGHT}});
  // The children already there give the next free slot: the first button's centre is 60 units
  // below the column's top, and each further one is 120 plus the spacing lower.
  const int index = column->transform()->childCount();
  engine::Button* button = ui::CreateControl(name, column, word, engine::Color::Rgb(255, 214, 90),
                                             {ui::TOP, {0, -SIDE_BUTTON / 2 - index * (SIDE_BUTTON + ui::SPACING)},
                                              {SIDE_BUTTON, SIDE_BUTTON}},
                                             picture);
  // The tap must hold a function, since calling an empty std::function throws.
  button->onClick.Add(*button, [tap = std::move(tap)](GameObject*) { tap(); });
  return button;
}
