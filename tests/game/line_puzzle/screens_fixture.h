/*
 * Builds a running scene with both managers, four screens and two popups, all findable by id. The
 * managers are wired while their object is inactive and wake only once the lists are full, so no
 * test sees them half set up. Tests then drive the managers and step rt to let transitions play.
 */
#pragma once
// The puzzle's four screens and two popups under their managers, as a scene lays them out.
#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"

namespace game {

class ScreensFixture {
 public:
  engine::TestRuntime rt;  // first: the objects below need it

  ScreensFixture() {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);  // fields are set before the managers wake
    popupManager = managers->AddComponent<PopupManagerZM>();
    screenManager = managers->AddComponent<ScreenManagerZM>();
    for (const char* id : {"main", "bundles", "pack_levels", "game"}) {
      engine::GameObject* g = engine::CreateUIObject(std::string("Screen_") + id, nullptr);
      auto* screen = g->AddComponent<ScreenZM>();
      screen->id = id;
      screen->showTransition.animate = screen->hideTransition.animate = true;
      // Show and hide share one length, so the same number of frames covers a transition either
      // way; the tests' step counts depend on it.
      screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.3f;
      screenManager->screens.emplace_back(screen);
    }
    for (const char* id : {"pack_locked", "level_complete"}) {
      auto* popup = engine::CreateUIObject(std::string("Popup_") + id, nullptr)->AddComponent<PopupZM>();
      popup->animDuration = 0.2f;
      popupManager->popupInfos.push_back({id, popup});
    }
    managers->SetActive(true);
  }

  // Returns null for an unknown id, and the tests use the result unchecked, so pass only ids
  // created above.
  ScreenZM* ScreenOf(const std::string& id) const {
    for (const auto& s : screenManager->screens)
      if (s->id == id) return s.get();
    return nullptr;
  }
  PopupZM* PopupOf(const std::string& id) const {
    for (const auto& info : popupManager->popupInfos)
      if (info.popupId == id) return info.popup.get();
    return nullptr;
  }

  // Both point to components living in rt, so they are valid only as long as it is.
  PopupManagerZM* popupManager;
  ScreenManagerZM* screenManager;
};

}  // namespace game
