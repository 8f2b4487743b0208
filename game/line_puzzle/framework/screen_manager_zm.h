#pragma once
// Switches the puzzle's screens, one current at a time, and keeps the ids of the screens
// left by forward moves on a back stack. The back key closes the top popup first, else
// goes back one screen.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/line_puzzle/framework/screen_zm.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace game {

class ScreenManagerZM : public SingletonComponentZM<ScreenManagerZM> {
 public:
  static constexpr const char* TYPE_NAME = "ScreenManagerZM";

  std::string homeScreenId = "main";
  std::vector<engine::WeakRef<ScreenZM>> screens;
  std::vector<std::string> backStack;
  // (from id, to id), only when a screen was current.
  engine::Event<const std::string&, const std::string&> OnSwitchingScreens;
  engine::Event<const std::string&> OnShowingScreen;

  const std::string& HomeScreenId() const { return homeScreenId; }
  // "" while no screen is current.
  std::string CurrentScreenId() const;

  // A forward move, unless that screen is already current.
  void Show(const std::string& screenId);
  void Show(const std::string& screenId, bool back, bool immediate);
  void Back();
  void BackTo(const std::string& screenId);
  void Home();
  void ClearBackStack() { backStack.clear(); }

  void Start() override;
  void Update() override;

 private:
  ScreenZM* Find(const std::string& screenId) const;

  engine::WeakRef<ScreenZM> currentScreen;
};

}  // namespace game
