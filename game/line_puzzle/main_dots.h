#pragma once
// The puzzle's link to the hub: the hub's loading screen taken down on the first frame,
// and the way home that hands the visit's coins to the baby through "Game_Switcher".
// ValuesDots ("Values_Dots") counts the coins of a visit and shows them on "Text_ZM_Coins".
#include "engine/core/component.h"

namespace game {

struct MainPrefsZM {
  static constexpr const char* CLASS_OBJECT_DOTS = "Class_Object_Dots";
  static constexpr const char* TEXT_ZM_COINS = "Text_ZM_Coins";
  static constexpr const char* VALUES_DOTS = "Values_Dots";
};

class ValuesDots : public engine::Behaviour {
 public:
  static constexpr int COINS_PER_LEVEL = 4;
  int CoinsCount = 0;

  void UpdateCoinsCount(int value);
  // The coins counted so far, handed to the hub at once: the app may end inside the
  // puzzle, and a visit's coins must not be lost with it.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The scene's counter, or null.
  static ValuesDots* Find();

 private:
  void CreditToHub();
};

class MainDots : public engine::Behaviour {
 public:
  void Start() override;
  void QuitGame();
};

}  // namespace game
