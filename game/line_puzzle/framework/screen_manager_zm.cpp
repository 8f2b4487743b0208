/*
 * Keeps one current screen, moves between screens found by id, and records the way back. Start
 * hides the listed screens and shows the home screen; later moves go through the three-argument
 * Show, which hides the old screen, raises the switch event and then shows the new one. Show
 * pushes onto the stack only on forward moves, while Back pops before showing.
 */
#include "game/line_puzzle/framework/screen_manager_zm.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"

namespace game {

std::string ScreenManagerZM::CurrentScreenId() const {
  ScreenZM* current = currentScreen.get();
  return current ? current->Id() : "";
}

ScreenZM* ScreenManagerZM::Find(const std::string& screenId) const {
  for (const auto& ref : screens)
    if (ScreenZM* s = ref.get(); s && s->Id() == screenId) return s;
  return nullptr;
}

void ScreenManagerZM::Start() {
  backStack.clear();
  for (const auto& ref : screens) {
    ScreenZM* screen = ref.get();
    if (!screen) continue;
    screen->CG();
    screen->Initialize();
    screen->gameObject()->SetActive(true);
    screen->Hide(false, true);
  }
  Show(homeScreenId, false, true);
}

void ScreenManagerZM::Show(const std::string& screenId) {
  if (CurrentScreenId() == screenId) return;
  Show(screenId, false, false);
}

void ScreenManagerZM::Show(const std::string& screenId, bool back, bool immediate) {
  engine::Log::Info("[ScreenController] Showing screen " + screenId);
  ScreenZM* next = Find(screenId);
  if (!next) {
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
    return;
  }
  // Showing the current screen again would hide it and stack its own id.
  if (next == currentScreen.get()) return;
  // currentScreen still names the old screen here, so a listener to the switch event that asks for
  // CurrentScreenId gets the screen being left; a listener to OnShowingScreen gets the new one.
  if (ScreenZM* current = currentScreen.get()) {
    current->Hide(back, immediate);
    if (!back) backStack.push_back(current->Id());
    OnSwitchingScreens.Raise(current->Id(), screenId);
  }
  next->Show(back, immediate);
  currentScreen = next;
  OnShowingScreen.Raise(screenId);
}

void ScreenManagerZM::Back() {
  if (backStack.empty()) {
    engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied, because pop_back destroys the string on the stack.
  const std::string id = backStack.back();
  backStack.pop_back();
  Show(id, true, false);
}

// With main, a, b on the stack, BackTo("a") drops b, then Back pops a and shows it. An id that is
// not on the stack empties it and leads home.
void ScreenManagerZM::BackTo(const std::string& screenId) {
  while (!backStack.empty() && backStack.back() != screenId) backStack.pop_back();
  if (backStack.empty())
    Home();
  else
    Back();
}

void ScreenManagerZM::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  Show(homeScreenId, true, false);
  backStack.clear();
}

void ScreenManagerZM::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  PopupManagerZM* popups = PopupManagerZM::Exists() ? PopupManagerZM::Instance() : nullptr;
  if (popups && popups->CloseActivePopup()) return;
  if (CurrentScreenId() != homeScreenId) Back();
}

}  // namespace game
