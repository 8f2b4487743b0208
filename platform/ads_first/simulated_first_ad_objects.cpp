/*
 * Plays the part of loaded banners and full-screen ads without a real network. Calls are logged at
 * once, but answers are posted to the main thread dispatcher and check on arrival that their
 * object still exists and has not been destroyed. A banner writes what happens to it into a state
 * record that the network can read. A full-screen ad is put up through the shared host, whose
 * finish callback leads to the reward and closed events.
 */
#include "platform/ads_first/simulated_first_ad_objects.h"

#include "engine/core/screen.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

SimulatedFirstBanner::SimulatedFirstBanner(SimulatedFirstAds& network, std::shared_ptr<FirstBannerState> state)
    : network_(network), state_(std::move(state)) {}

void SimulatedFirstBanner::Load(const AdRequest& request, BannerEvents events) {
  network_.log_.Record("LoadBanner", network_.RequestArgs(state_->adUnitId, request));
  if (destroyed_) return;
  // The number taken here is compared when the answer arrives, so of several overlapping loads
  // only the last one is answered.
  const unsigned long number = ++load_number_;
  engine::WeakRef<SimulatedFirstBanner> self(this);
  // Decided at the call, not at delivery: a later SetFill does not change this answer.
  auto error = network_.LoadOutcome(state_->adUnitId);
  network_.dispatcher_.Post(
      [self, number, error, events = std::move(events)] {
        SimulatedFirstBanner* banner = self.get();
        if (!banner || banner->destroyed_ || banner->load_number_ != number) return;
        if (error) {
          // A failed load leaves the state alone, so a banner loaded earlier stays as it was.
          if (events.failedToLoad) events.failedToLoad(*error);
          return;
        }
        banner->state_->loaded = true;
        // A successful load puts the banner up without a call to Show.
        banner->state_->visible = true;
        if (events.loaded) events.loaded();
      },
      network_.latency_);
}

void SimulatedFirstBanner::Show() {
  network_.log_.Record("ShowBanner", {state_->adUnitId});
  // Has no effect before a load has succeeded or after Destroy.
  if (!destroyed_ && state_->loaded) state_->visible = true;
}

void SimulatedFirstBanner::Hide() {
  network_.log_.Record("HideBanner", {state_->adUnitId});
  state_->visible = false;
}

void SimulatedFirstBanner::Destroy() {
  network_.log_.Record("DestroyBanner", {state_->adUnitId});
  destroyed_ = true;
  // The state record lives as long as this view, so Banners still lists it, now neither loaded nor
  // visible.
  state_->loaded = false;
  state_->visible = false;
}

float SimulatedFirstBanner::heightInPixels() const { return AdSize::PixelsPerDp() * static_cast<float>(state_->size.heightDp); }
float SimulatedFirstBanner::widthInPixels() const { return AdSize::PixelsPerDp() * static_cast<float>(state_->size.widthDp); }

SimulatedFirstFullScreenAd::SimulatedFirstFullScreenAd(SimulatedFirstAds& network, std::string format,
                                                       std::string adUnitId)
    : network_(network), format_(std::move(format)), ad_unit_id_(std::move(adUnitId)) {}

void SimulatedFirstFullScreenAd::Deliver(std::function<void()> deliver) {
  engine::WeakRef<SimulatedFirstFullScreenAd> self(this);
  network_.dispatcher_.Post([self, deliver = std::move(deliver)] {
    SimulatedFirstFullScreenAd* ad = self.get();
    // Checked when the post runs, so Destroy also silences events that are already queued.
    if (ad && !ad->destroyed_) deliver();
  });
}

void SimulatedFirstFullScreenAd::FailToShow(const FullScreenEvents& events, FirstAdsError code, std::string message) {
  if (!events.failedToShow) return;
  // Copies just the one callback it needs, since `events` is a reference that may be gone by the
  // later frame.
  Deliver([failed = events.failedToShow, error = AdError{code, std::move(message)}] { failed(error); });
}

void SimulatedFirstFullScreenAd::Show(FullScreenEvents events, std::function<void(const Reward&)> rewardEarned) {
  network_.log_.Record(format_ == "rewarded" ? "ShowRewarded" : "ShowInterstitial", {ad_unit_id_});
  if (destroyed_) return FailToShow(events, FirstAdsError::AdNotReady, "The ad has been destroyed.");
  if (shown_) return FailToShow(events, FirstAdsError::AdReused, "The ad has already been shown.");
  if (network_.show_fails_) {
    // A failure of this kind uses the ad up: the next Show answers AdReused.
    shown_ = true;
    return FailToShow(events, FirstAdsError::Internal, "Internal error while showing the ad.");
  }
  engine::WeakRef<SimulatedFirstFullScreenAd> self(this);
  // Runs when the host finishes the ad. The reward is posted before closed to keep the order
  // promised to callers; an ad closed early posts closed alone.
  auto finished = [self, events, rewardEarned](bool watchedToEnd) {
    SimulatedFirstFullScreenAd* ad = self.get();
    if (!ad) return;
    if (watchedToEnd && rewardEarned) ad->Deliver([rewardEarned] { rewardEarned(Reward{"reward", 1}); });
    if (events.closed) ad->Deliver(events.closed);
  };
  // A refusal by the host leaves shown_ false, so the same ad can be shown once the screen is
  // free.
  if (!network_.host_.Open({"first", format_, ad_unit_id_}, finished))
    return FailToShow(events, FirstAdsError::AnotherAdShowing, "Another full-screen ad is showing.");
  shown_ = true;
  if (events.opened) Deliver(events.opened);
  if (events.impression) Deliver(events.impression);
}

void SimulatedFirstFullScreenAd::Destroy() {
  network_.log_.Record(format_ == "rewarded" ? "DestroyRewarded" : "DestroyInterstitial", {ad_unit_id_});
  destroyed_ = true;
}

}  // namespace platform
