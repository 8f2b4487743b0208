#pragma once
// How a leaderboard looks where the platform has no view of its own (the desktop): a
// window over every screen listing the player's best score of each leaderboard, the one
// asked for first and marked, and a close button. It becomes the social service's
// leaderboard view when it wakes.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class LeaderboardOverlay : public engine::Behaviour {
 public:
  static constexpr const char* CANVAS_LEADERBOARD = "Canvas_Leaderboard";
  static constexpr const char* PANEL_ROWS = "Leaderboard_Rows";
  static constexpr const char* BUTTON_CLOSE = "Button_Close_Leaderboard";
  static constexpr const char* TEXT_NO_SCORES = "No scores yet. Play a game!";
  // Above the hub's toast and loading screen, below a full-screen ad.
  static constexpr int SORTING_ORDER = 500;
  static constexpr int MAX_ROWS = 6;

  void Awake() override;

  // Shows the best scores, `leaderboardId`'s first.
  void Show(const std::string& leaderboardId, const std::map<std::string, std::int64_t>& best);
  void Hide();
  bool IsShown() const { return canvas && canvas->activeSelf(); }

  engine::WeakRef<engine::GameObject> canvas;
  engine::WeakRef<engine::GameObject> rows;

 private:
  void AddRow(int index, const std::string& leaderboardId, std::int64_t score, bool asked);
};

}  // namespace game
