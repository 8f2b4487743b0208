#pragma once
// How a full-screen ad looks in a window: a placeholder over everything with a countdown
// and a "Close" button. Watching the countdown to its end finishes the ad as watched,
// closing it early as skipped. Headless runs do not install it, so the platform's
// auto-finish decides there.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "platform/common/full_screen_ad_host.h"

namespace game {

class AdPlaceholderScreen : public engine::Behaviour {
 public:
  static constexpr const char* CANVAS_AD_PLACEHOLDER = "Canvas_Ad_Placeholder";
  static constexpr const char* TEXT_AD_TITLE = "Text_Ad_Title";
  static constexpr const char* TEXT_AD_COUNTDOWN = "Text_Ad_Countdown";
  static constexpr const char* BUTTON_AD_CLOSE = "Button_Ad_Close";
  static constexpr const char* TEXT_CLOSE = "Close";
  // Above every other canvas.
  static constexpr int SORTING_ORDER = 1000;

  AdPlaceholderScreen();

  // Installs itself when the runtime has a window.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Builds the placeholder and makes it the platform's presenter of full-screen ads.
  void Install();
  // The "Close" button: the ad ends as skipped.
  void Close();

  // Length of the countdown ("ads.placeholderSeconds").
  float seconds;
  float remaining = 0;
  bool installed = false;
  engine::WeakRef<engine::GameObject> canvas;
  engine::WeakRef<engine::Text> title;
  engine::WeakRef<engine::Text> countdown;

 private:
  void Present(platform::AdPresenterEvent event, const platform::ShownAd& ad);
  void ShowCountdown();
};

}  // namespace game
