/*
 * Shows the player's best scores in a window above the other screens. Awake builds the window
 * once, hides it and registers a callback with the social service; a later request through that
 * callback reaches Show, which rebuilds the rows and activates the canvas. Hide just deactivates
 * it, so the rows stay until the next Show replaces them.
 */
#include "game/baby_home/leaderboard_overlay.h"

#include <vector>

#include "game/baby_home/game_achievements.h"
#include "game/shared/ui_factory.h"
#include "platform/services.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float WINDOW_WIDTH = 620;
constexpr float ROW_HEIGHT = 96;
constexpr float ROW_PITCH = ROW_HEIGHT + ui::SPACING;

struct Board {
  const char* picture;
  std::string word;
};

// The game a leaderboard belongs to, by its id.
Board BoardOf(const std::string& id) {
  // Ids come from GameAchievements and are compared at run time. An unknown id still gets a row,
  // with a star and the raw id as its word.
  if (id == GameAchievements::LEADERBOARD_RACING_RANKING()) return {"🚗", "Racing"};
  if (id == GameAchievements::LEADERBOARD_M3_CANDOREL_RANKING()) return {"🍬", "Match 3"};
  if (id == GameAchievements::LEADERBOARD_LEVEL_RANKING()) return {"🏆", "Level"};
  return {"⭐", id};
}

}  // namespace

void LeaderboardOverlay::Awake() {
  GameObject* root = ui::CreateCanvas(CANVAS_LEADERBOARD, gameObject(), SORTING_ORDER);
  // Dims the screen and takes every press, so nothing under the window reacts.
  ui::CreateBackdrop("Leaderboard_Background", root, Color::Rgb(20, 20, 30, 170));
  engine::Image* window =
      ui::CreateCard("Leaderboard_Window", root, Color::Rgb(255, 250, 240), {ui::CENTER, {0, 0}, {WINDOW_WIDTH, 900}});
  GameObject* w = window->gameObject();
  ui::CreatePicture("Picture", w, "🏆", {ui::TOP, {0, -70}, {100, 100}});
  ui::CreateLabel("Title", w, "Best scores", 40, {ui::TOP, {0, -160}, {WINDOW_WIDTH - 40, 60}});
  // The element has a width but no height: rows hang down from its top line, and AddRow reads the
  // width back from sizeDelta.
  rows = ui::CreateElement(PANEL_ROWS, w, {ui::TOP, {0, -200}, {WINDOW_WIDTH - 2 * ui::SPACING * 3, 0}});
  ui::CreateControl(BUTTON_CLOSE, w, "Close", Color::Rgb(255, 205, 205), {ui::BOTTOM, {0, 70}, {240, 100}}, "❌")
      ->onClick.Add(*this, [this](GameObject*) { Hide(); });
  root->SetActive(false);
  canvas = root;

  // The view outlives the hub in the service; it holds the overlay only weakly.
  engine::WeakRef<LeaderboardOverlay> self(this);
  platform::Services::Social().SetLeaderboardView(
      [self](const std::string& id, const std::map<std::string, std::int64_t>& best) {
        if (self) self->Show(id, best);
      });
}

void LeaderboardOverlay::Show(const std::string& leaderboardId, const std::map<std::string, std::int64_t>& best) {
  // Both references are weak and empty until Awake has run, so an early or late call does nothing.
  if (!canvas || !rows) return;
  // Old rows go at once, so one frame never shows both lists.
  for (GameObject* row : rows->children()) {
    row->SetActive(false);
    engine::Destroy(row);
  }
  std::vector<std::pair<std::string, std::int64_t>> listed;
  // The asked board goes in first, so the cut to MAX_ROWS can't drop it. With eight boards it is
  // kept along with the first five others in id order. If it has no score, the rest are listed and
  // no row is marked.
  if (auto asked = best.find(leaderboardId); asked != best.end()) listed.push_back(*asked);
  for (const auto& entry : best)
    if (entry.first != leaderboardId) listed.push_back(entry);
  if (listed.size() > static_cast<std::size_t>(MAX_ROWS)) listed.resize(MAX_ROWS);
  for (std::size_t i = 0; i < listed.size(); ++i)
    AddRow(static_cast<int>(i), listed[i].first, listed[i].second, listed[i].first == leaderboardId);
  // Reached with no scores at all; this label is a child of rows too, so the next Show clears it
  // like a row.
  if (listed.empty()) ui::CreateLabel("Text_No_Scores", rows.get(), TEXT_NO_SCORES, 30, {ui::TOP, {0, -60}, {520, 80}});
  canvas->SetActive(true);
}

void LeaderboardOverlay::AddRow(int index, const std::string& leaderboardId, std::int64_t score, bool asked) {
  const Board board = BoardOf(leaderboardId);
  const float width = ui::RectOf(rows.get())->sizeDelta.x;
  const Color color = asked ? Color::Rgb(255, 225, 120) : Color::Rgb(235, 235, 245);
  // The position is the row's centre, measured down from the top: row 0 at -48, row 1 at -144 less
  // one SPACING.
  engine::Image* card = ui::CreateCard("Leaderboard_Row_" + leaderboardId, rows.get(), color,
                                       {ui::TOP, {0, -(ROW_HEIGHT / 2 + ROW_PITCH * index)}, {width, ROW_HEIGHT}});
  GameObject* row = card->gameObject();
  const float side = ROW_HEIGHT * ui::PICTURE_BESIDE;
  ui::CreatePicture("Picture", row, board.picture, {ui::LEFT, {ui::SPACING + side / 2, 0}, {side, side}});
  engine::Text* name = ui::CreateLabel("Label", row, board.word, 30, {ui::LEFT, {side + 150, 0}, {260, 70}});
  name->alignment = engine::TextAnchor::MiddleLeft;
  engine::Text* value = ui::CreateLabel("Score", row, std::to_string(score), 40, {ui::RIGHT, {-110, 0}, {200, 70}});
  value->alignment = engine::TextAnchor::MiddleRight;
}

void LeaderboardOverlay::Hide() {
  if (canvas) canvas->SetActive(false);
}

}  // namespace game
