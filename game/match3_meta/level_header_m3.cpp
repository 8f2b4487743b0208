/*
 * Builds the interface of a running level in code: two header canvases, one per orientation, and
 * one row of boosts that both share. Each header gets its own limit display, score bar, target row
 * and character, so the same pieces exist twice. BuildLevelLayouts makes the boosts' row first,
 * then the headers, lists header and boosts as the panels of each layout, and finally gives both
 * to the orientation activator. AddTargetRow stands apart from the header so that other screens
 * can use it.
 */
#include "game/match3_meta/level_header_m3.h"

#include <string>

#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/canvas_helper_m3.h"
#include "game/match3_meta/character_anim_m3.h"
#include "game/match3_meta/counter_m3.h"
#include "game/match3_meta/custom_outline_m3.h"
#include "game/match3_meta/moves_label_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_handle.h"
#include "game/match3_meta/progress_bar_script_m3.h"
#include "game/match3_meta/proportional_scale_ui_m3.h"
#include "game/match3_meta/target_gui_group_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

constexpr int HEADER_CANVAS_ORDER = 4;  // under the corner buttons
constexpr float HEADER_HEIGHT = 300;
// Both layouts use this size, and BuildLevelLayouts derives their distance from the screen edge
// from it.
const engine::Vector2 HEADER_SIZE{700, HEADER_HEIGHT};
// Side of a square target slot. The header's four slots take 480 of the 680 units its target row
// is wide.
constexpr float SLOT = 120;
// Shared by the bar's back, its fill and the place of the star marks; a width changed in only one
// of them would leave the last star off the bar's end.
constexpr float BAR_WIDTH = 170;
const engine::Color HEADER_COLOR = engine::Color::Rgb(90, 50, 120, 235);
const engine::Color BAR_BACK = engine::Color::Rgb(60, 30, 80);
const engine::Color BAR_FILL = engine::Color::Rgb(255, 200, 60);

engine::Text* WhiteLabel(const std::string& name, GameObject* parent, const std::string& text, int size,
                         const ui::Place& place) {
  engine::Text* label = ui::CreateLabel(name, parent, text, size, place);
  label->color = engine::Color::White();
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

// A white label that starts empty and carries a Counter_M3 and an outline. The outline begins in
// the counter's TIME_OUTLINE colour whatever the label is for.
engine::Text* Counter(const std::string& name, GameObject* parent, int size, const ui::Place& place) {
  engine::Text* label = WhiteLabel(name, parent, "", size, place);
  label->gameObject()->AddComponent<Counter_M3>();
  auto* outline = label->gameObject()->AddComponent<CustomOutlineM3>();
  outline->effectColor = Counter_M3::TIME_OUTLINE;
  return label;
}

// Returns the object of the number, not of the picture or caption, because BuildLayout hands it to
// OrientationPanels as movesTransform. The picture is made first since the caption's MovesLabelM3
// needs a pointer to it.
GameObject* AddLimit(GameObject* header) {
  engine::Image* picture = ui::CreatePicture("LimitPicture", header, MovesLabelM3::MOVES_PICTURE,
                                             {ui::TOP_LEFT, {60, -70}, {80, 80}});
  engine::Text* limit = Counter("Limit", header, 54, {ui::TOP_LEFT, {170, -70}, {140, 90}});
  engine::Text* caption = WhiteLabel("MovesLabel", header, "Moves", ui::WORD, {ui::TOP_LEFT, {115, -135}, {200, 36}});
  caption->gameObject()->AddComponent<MovesLabelM3>()->picture = picture;
  return limit->gameObject();
}

void AddScore(GameObject* header) {
  // Left of the corner buttons, which stand over the header's right end: the last star
  // ends 455 units from the header's left edge, clear of the settings button.
  ui::CreatePicture("ScorePicture", header, "⭐", {ui::TOP_LEFT, {280, -45}, {56, 56}});
  Counter("Score", header, 40, {ui::TOP_LEFT, {375, -45}, {130, 56}});
  GameObject* bar = ui::CreatePanel("Bar", header, BAR_BACK, {ui::TOP_LEFT, {330, -110}, {BAR_WIDTH, 34}})->gameObject();
  engine::Image* fill = ui::CreatePanel("Fill", bar, BAR_FILL, {ui::CENTER, {0, 0}, {BAR_WIDTH, 34}});
  // A filled image shows a share of itself and keeps its full rectangle, so the star marks
  // parented to it don't move or stretch while the bar grows. It starts empty at 0.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  auto* progress = fill->gameObject()->AddComponent<ProgressBarScriptM3>();
  for (int i = 0; i < 3; ++i) {
    // The third mark stands at the bar's right end; the bar places the other two.
    GameObject* mark = ui::CreatePicture("Star" + std::to_string(i + 1), fill->gameObject(), "☆",
                                         {ui::CENTER, {BAR_WIDTH / 2, 0}, {44, 44}})
                           ->gameObject();
    // The lit star lies exactly over the outlined one and starts hidden. The progress bar gets the
    // outlined mark, whose child the lit star is.
    ui::CreatePicture("Lit", mark, "⭐", {ui::CENTER, {0, 0}, {44, 44}})->gameObject()->SetActive(false);
    progress->stars[i] = mark;
  }
}

// Makes one complete header on a canvas of its own under the level. The two layouts differ only in
// name and place, so a piece added here appears in both.
GameObject* BuildLayout(GameObject* level, const std::string& name, const ui::Place& place) {
  GameObject* canvas = ui::CreateCanvas(name, level, HEADER_CANVAS_ORDER);
  canvas->SetActive(false);  // until the orientation is known
  GameObject* header = ui::CreateCard("Header", AddSafeArea(canvas), HEADER_COLOR, place)->gameObject();
  engine::GameObject* limit = AddLimit(header);
  AddScore(header);
  AddTargetRow(header, {ui::BOTTOM, {0, 80}, {680, 140}}, 4);
  AddCharacter(header);
  // The panel list holds just the header at this point; BuildLevelLayouts adds the boosts' row
  // when there is one. The component sits on the canvas, where that later step looks for it.
  auto* panels = canvas->AddComponent<OrientationPanels>();
  panels->panels = {ui::RectOf(header)};
  panels->movesTransform = limit;
  return canvas;
}

// The board's boosts in a row along the bottom in portrait and down the right edge in
// landscape, their cells as large as the number shown allows.
engine::RectTransform* AddBoostsRow(LevelManagerM3& board, OrientationHandle& handle) {
  // The row needs the level's CanvasTurn. Without a level or that canvas the result is null, the
  // boosts stay where they are and the layouts list the header alone.
  GameObject* canvas = board.Level ? board.Level->FindChild("CanvasTurn") : nullptr;
  if (!canvas) return nullptr;
  GameObject* row = ui::CreateElement("Boosts", AddSafeArea(canvas), BOOSTS_PORTRAIT);
  row->AddComponent<GridLayoutM3>();
  row->AddComponent<ProportionalScaleUIM3>();
  // Moves the board's existing icons into the row instead of making new ones, so they keep their
  // state; references that have gone empty are passed over.
  for (const auto& icon : board.InGameBoosts)
    if (icon) icon->gameObject()->SetParent(row, false);
  handle.Follow(row, BOOSTS_PORTRAIT, BOOSTS_LANDSCAPE);
  return ui::RectOf(row);
}

}  // namespace

// Creates slots named Target1, Target2 and so on, and adds them to the group's list in that order.
// Picture and count start empty, and each slot is created at the row's centre.
TargetGUIGroupM3* AddTargetRow(GameObject* parent, const ui::Place& place, int slots) {
  GameObject* row = ui::CreateElement("Targets", parent, place);
  // Filled while off, so the row first shows with its slots known.
  row->SetActive(false);
  auto* group = row->AddComponent<TargetGUIGroupM3>();
  for (int i = 0; i < slots; ++i) {
    GameObject* slot = ui::CreateCard("Target" + std::to_string(i + 1), row, ui::PANEL_COLOR,
                                      {ui::CENTER, {0, 0}, {SLOT, SLOT}})
                           ->gameObject();
    auto* gui = slot->AddComponent<TargetGUI>();
    gui->image = ui::CreatePicture("Image", slot, "", {ui::TOP, {0, -40}, {70, 70}});
    gui->text = ui::CreateLabel("Count", slot, "", 30, {ui::BOTTOM, {0, 22}, {SLOT, 40}});
    gui->text->alignment = engine::TextAnchor::MiddleCenter;
    // The two marks share one spot over the count, so showing both would draw one on top of the
    // other.
    gui->check = ui::CreatePicture("Check", slot, "✅", {ui::BOTTOM, {0, 24}, {44, 44}})->gameObject();
    gui->uncheck = ui::CreatePicture("UnCheck", slot, "❌", {ui::BOTTOM, {0, 24}, {44, 44}})->gameObject();
    group->list.emplace_back(gui);
  }
  row->SetActive(true);
  return group;
}

// Does nothing when the board has no level, and then leaves the activator's lists as they were.
void BuildLevelLayouts(LevelManagerM3& board, OrientationActivatorM3& activator, OrientationHandle& handle) {
  GameObject* level = board.Level.get();
  if (!level) return;
  engine::RectTransform* boosts = AddBoostsRow(board, handle);
  // The header's centre lies 10 + 150 = 160 units below the top edge, which leaves a gap of 10
  // above it. In landscape the centre is 10 + 350 = 360 units from the left edge, for the same
  // gap.
  GameObject* vertical = BuildLayout(level, "LevelHeaderVertical", {ui::TOP, {0, -10 - HEADER_HEIGHT / 2}, HEADER_SIZE});
  GameObject* horizontal =
      BuildLayout(level, "LevelHeaderHorizontal", {ui::LEFT, {10 + HEADER_SIZE.x / 2, 0}, HEADER_SIZE});
  // The board fits between the header and the boosts' row in either layout.
  for (GameObject* layout : {vertical, horizontal})
    if (boosts) layout->GetComponent<OrientationPanels>()->panels.emplace_back(boosts);
  activator.verticalObjects = {vertical};
  activator.horrizontalObjects = {horizontal};
  // The HD list gets the same landscape object, so there are two layouts to keep up to date, not
  // three.
  activator.horrizontalObjectsHD = {horizontal};
}
