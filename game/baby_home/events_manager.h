#pragma once
// The hub's two-step button dispatcher, on "Class_Object": the click sound of
// "Audio_Player", and what every hub control does.
#include <string>

#include "game/shared/button_dispatcher.h"

namespace game {

class Main;

class EventsManager : public ButtonDispatcher {
 public:
  // The control of the games dialog that opens the slot machine's in-hub tree, and its
  // index in GameSwitcher::games.
  static constexpr const char* BUTTON_GAME_SLOTS = "Button_Game_Slots";
  static constexpr int GAME_SLOTS = 2;

  void Awake() override;

  engine::WeakRef<Main> main;

 private:
  void OpenGame(int game, bool hideMainGame);
  // The rows of the baby's controls (events_manager_baby.cpp).
  void AddBabyActions();
  // The shop, bathroom-style, free-card and video-offer controls (events_manager_shop.cpp).
  void AddShopRows();
  // The leaderboard, badge, links, rating and exit controls (events_manager_services.cpp).
  void AddServiceRows();
};

}  // namespace game
