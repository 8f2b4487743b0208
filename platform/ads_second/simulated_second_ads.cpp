/*
 * Plays the second ad network from settings and a few switches: requests are recorded in log_, and
 * answers are queued on the dispatcher instead of being given inside the call. The usual path is
 * Initialize, then Load, which puts the placement in loaded_ once the latency has passed, then
 * Show, which uses that entry up and hands the ad to the shared FullScreenAdHost. When the host
 * closes the ad, the callback given to it queues the completion answer. Banners take a separate
 * path through banner_ and banner_show_, without the host.
 */
#include "platform/ads_second/simulated_second_ads.h"

#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

using engine::Settings;

namespace {

// Queues `call` for a later frame; dropped when the listener is gone by then.
template <class Listener, class Call>
void Tell(MainThreadDispatcher& dispatcher, engine::WeakRef<Listener> listener, Call call, double delaySeconds = 0) {
  if (!listener) return;
  dispatcher.Post(
      [listener, call = std::move(call)] {
        if (Listener* l = listener.get()) call(*l);
      },
      delaySeconds);
}

const char* ToString(SecondBannerPosition position) {
  switch (position) {
    case SecondBannerPosition::TopLeft: return "top-left";
    case SecondBannerPosition::TopCenter: return "top-center";
    case SecondBannerPosition::TopRight: return "top-right";
    case SecondBannerPosition::BottomLeft: return "bottom-left";
    case SecondBannerPosition::BottomCenter: return "bottom-center";
    case SecondBannerPosition::BottomRight: return "bottom-right";
    case SecondBannerPosition::Center: return "center";
  }
  return "?";
}

}  // namespace

SimulatedSecondAds::SimulatedSecondAds(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      host_(runtime.GetService<FullScreenAdHost>()),
      init_succeeds_(Settings::GetBool("platform.ads.second.initSucceeds", true)),
      fill_(Settings::GetBool("platform.ads.second.fill", true)),
      latency_(Settings::GetFloat("platform.ads.second.latencySeconds", 0.2f)),
      show_fails_(Settings::GetBool("platform.ads.second.showFails", false)) {
  const SecondAdPlacements p = SecondAdPlacements::FromSettings();
  placements_ = {p.banner, p.interstitial, p.rewarded};
  rewarded_placement_ = p.rewarded;
}

SimulatedSecondAds& SimulatedSecondAds::Current() {
  return engine::Runtime::Current()->GetService<SimulatedSecondAds>();
}

bool SimulatedSecondAds::IsKnownPlacement(const std::string& placementId) const {
  return placements_.count(placementId) > 0;
}

void SimulatedSecondAds::Initialize(const std::string& gameId, bool testMode, engine::WeakRef<SecondAdsInitListener> listener) {
  log_.Record("Initialize", {gameId, testMode ? "test" : "live"});
  if (gameId.empty()) {
    Tell(dispatcher_, listener, [](SecondAdsInitListener& l) {
      l.OnInitializationFailed(SecondAdsInitError::InvalidArgument, "The game id is empty.");
    });
    return;
  }
  // Failure is simulated only until the network is up; after that a repeated call is told complete
  // even with init_succeeds_ off.
  if (!init_succeeds_ && !initialized_) {
    Tell(
        dispatcher_, listener,
        [](SecondAdsInitListener& l) {
          l.OnInitializationFailed(SecondAdsInitError::Internal, "Initialization failed.");
        },
        latency_);
    return;
  }
  // Posted directly rather than through Tell, because initialized_ must be set even when the
  // listener is null or gone. Until this runs, loads are refused: with a latency of 0.2, a Load
  // made 0.1 s after the first Initialize gets InitializeFailed.
  dispatcher_.Post(
      [this, listener] {
        initialized_ = true;
        if (auto* l = listener.get()) l->OnInitializationComplete();
      },
      latency_);
}

void SimulatedSecondAds::SetMetaData(const std::string& category, const std::string& key, bool value) {
  log_.Record("SetMetaData", {category, key, value ? "true" : "false"});
  meta_data_[category + "." + key] = value;
}

void SimulatedSecondAds::Load(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) {
  log_.Record("Load", {placementId});
  // Capturing by reference works because fail is called only before Load returns; the lambda it
  // queues holds its own copies.
  auto fail = [&](SecondAdsLoadError error, std::string message, double delay) {
    Tell(
        dispatcher_, listener,
        [placementId, error, message](SecondAdsListener& l) { l.OnOrrinAdsFailedToLoad(placementId, error, message); },
        delay);
  };
  // The order decides the answer: an unknown placement on an uninitialised network gets
  // InitializeFailed. These two refusals skip the latency, while no fill takes as long as a
  // successful load.
  if (!initialized_) return fail(SecondAdsLoadError::InitializeFailed, "The network is not initialized.", 0);
  if (!IsKnownPlacement(placementId))
    return fail(SecondAdsLoadError::InvalidArgument, "No placement '" + placementId + "'.", 0);
  if (!fill_) return fail(SecondAdsLoadError::NoFill, "No fill for '" + placementId + "'.", latency_);
  dispatcher_.Post(
      [this, placementId, listener] {
        // Marked before the listener hears of it, so a Show made inside OnOrrinAdsAdLoaded finds
        // the entry. Being a set, two loads of one placement still allow only one show.
        loaded_.insert(placementId);
        if (auto* l = listener.get()) l->OnOrrinAdsAdLoaded(placementId);
      },
      latency_);
}

void SimulatedSecondAds::Show(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) {
  log_.Record("Show", {placementId});
  auto fail = [&](SecondAdsShowError error, std::string message) {
    Tell(dispatcher_, listener,
         [placementId, error, message](SecondAdsListener& l) { l.OnOrrinAdsShowFailure(placementId, error, message); });
  };
  if (!initialized_) return fail(SecondAdsShowError::NotInitialized, "The network is not initialized.");
  if (!IsLoaded(placementId)) return fail(SecondAdsShowError::NotReady, "'" + placementId + "' is not loaded.");
  if (show_fails_) {
    // A simulated playback failure uses up the load as well, so the placement must be loaded
    // again.
    loaded_.erase(placementId);
    return fail(SecondAdsShowError::VideoPlayerError, "The video could not be played.");
  }
  // Any placement other than the configured rewarded one counts as an interstitial, even the
  // banner's if it came through Load.
  const std::string format = placementId == rewarded_placement_ ? "rewarded" : "interstitial";
  // The host keeps this until the ad closes, long after Show has returned, so it holds copies of
  // the id and the listener.
  auto finished = [this, placementId, listener](bool watchedToEnd) {
    const auto state = watchedToEnd ? SecondAdsCompletionState::Completed : SecondAdsCompletionState::Skipped;
    Tell(dispatcher_, listener,
         [placementId, state](SecondAdsListener& l) { l.OnOrrinAdsShowComplete(placementId, state); });
  };
  if (!host_.Open({"second", format, placementId}, finished))
    return fail(SecondAdsShowError::AlreadyShowing, "Another full-screen ad is showing.");
  // Erased only once Open has accepted the ad: after AlreadyShowing the placement stays loaded and
  // can be shown later.
  loaded_.erase(placementId);
  Tell(dispatcher_, listener, [placementId](SecondAdsListener& l) { l.OnOrrinAdsShowStart(placementId); });
}

// The host is shared between networks, so the name must match the one Show passes to Open.
// FinishShowing relies on this to leave another network's ad on screen.
bool SimulatedSecondAds::IsShowing() const { return host_.showing() && host_.showing()->network == "second"; }

bool SimulatedSecondAds::FinishShowing(bool watchedToEnd) { return IsShowing() && host_.Finish(watchedToEnd); }

void SimulatedSecondAds::SetBannerPosition(SecondBannerPosition position) {
  log_.Record("SetBannerPosition", {ToString(position)});
  banner_.position = position;
}

void SimulatedSecondAds::LoadBanner(const std::string& placementId, SecondBannerLoadCallbacks callbacks) {
  log_.Record("LoadBanner", {placementId});
  // Failing loads take a number too. If load A takes 1 and load B takes 2 before A's answer is
  // due, A's task finds 2 and ends without calling either of its callbacks.
  const unsigned long number = ++banner_load_number_;
  // The outcome is settled here and only delivered later, so a SetFill after this call does not
  // change it.
  std::string error;
  if (!initialized_)
    error = "The network is not initialized.";
  else if (!IsKnownPlacement(placementId))
    error = "No placement '" + placementId + "'.";
  else if (!fill_)
    error = "No fill for '" + placementId + "'.";
  dispatcher_.Post(
      [this, number, placementId, error, callbacks = std::move(callbacks)] {
        // A newer load replaces this one.
        if (number != banner_load_number_) return;
        // A failed load leaves banner_ untouched, so a banner loaded earlier can still be shown.
        if (!error.empty()) {
          if (callbacks.error) callbacks.error(error);
          return;
        }
        banner_.placementId = placementId;
        banner_.loaded = true;
        if (callbacks.loaded) callbacks.loaded();
      },
      error.empty() ? latency_ : 0);
}

void SimulatedSecondAds::ShowBanner(const std::string& placementId, SecondBannerShowCallbacks callbacks) {
  log_.Record("ShowBanner", {placementId});
  if (!banner_.loaded || banner_.placementId != placementId) {
    engine::Log::Warning("second ads: banner '" + placementId + "' shown before it loaded; nothing shown");
    return;
  }
  banner_.visible = true;
  // Replaces the callbacks of the previous show, so HideBanner reports to the latest successful
  // ShowBanner.
  banner_show_ = std::move(callbacks);
  if (banner_show_.shown) dispatcher_.Post(banner_show_.shown);
}

void SimulatedSecondAds::HideBanner() {
  log_.Record("HideBanner");
  if (!banner_.visible) return;
  // Only visible is cleared; loaded stays set, so the same banner can be shown again without a new
  // load.
  banner_.visible = false;
  if (banner_show_.hidden) dispatcher_.Post(banner_show_.hidden);
}

}  // namespace platform
