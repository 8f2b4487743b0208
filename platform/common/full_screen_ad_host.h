#pragma once
// The one place a full-screen ad (interstitial or rewarded, of either network) is on
// screen. Headless, a shown ad stays on until a test finishes it or the auto-finish
// time passes; a window build sets an AdPresenter to draw a placeholder and calls
// Finish when the player closes it early or watches it to the end.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace platform {

class MainThreadDispatcher;

struct ShownAd {
  std::string network;   // "first", "second"
  std::string format;    // "interstitial", "rewarded"
  std::string adUnitId;  // the unit id or placement
};

enum class AdPresenterEvent { Opened, Closed };
using AdPresenter = std::function<void(AdPresenterEvent, const ShownAd&)>;

class FullScreenAdHost : public engine::Service {
 public:
  // Settings: platform.ads.show.autoFinish (true), .seconds (1), .watchedToEnd (true),
  // .changesFocus (false: the app loses focus while an ad is on screen, as on a phone).
  explicit FullScreenAdHost(engine::Runtime& runtime);

  static FullScreenAdHost& Current();

  // Puts `ad` on screen; false when another one is showing. `finished` is called once,
  // when it closes, with whether it was watched to the end.
  bool Open(ShownAd ad, std::function<void(bool watchedToEnd)> finished);
  // Closes the ad on screen; false when none is showing.
  bool Finish(bool watchedToEnd);

  bool IsShowing() const { return showing_.has_value(); }
  const std::optional<ShownAd>& showing() const { return showing_; }

  void SetPresenter(AdPresenter presenter) { presenter_ = std::move(presenter); }
  // With auto-finish off, an ad stays on screen until Finish.
  void SetAutoFinish(bool enabled, double seconds = 1.0, bool watchedToEnd = true);
  void SetChangesFocus(bool changesFocus) { changes_focus_ = changesFocus; }

 private:
  engine::Runtime& runtime_;
  MainThreadDispatcher& dispatcher_;
  AdPresenter presenter_;
  std::optional<ShownAd> showing_;
  std::function<void(bool)> finished_;
  unsigned long show_number_ = 0;
  bool auto_finish_;
  double auto_finish_seconds_;
  bool auto_watched_;
  bool changes_focus_;
};

}  // namespace platform
