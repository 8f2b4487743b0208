/*
 * Simulates an ad network: each load is logged, its outcome is settled at once, and the answer is
 * posted to the main thread after the set latency. Successful loads hand out new ad objects that
 * keep a reference to this service and use its log, dispatcher and host. Banner views own their
 * state records, while the service keeps weak pointers to them, so that Banners can report on
 * views without keeping them alive. The fill, latency and failure switches start from the settings
 * and can be changed while running.
 */
#include "platform/ads_first/simulated_first_ads.h"

#include "engine/resources/settings.h"
#include "platform/ads_first/simulated_first_ad_objects.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

using engine::Settings;

SimulatedFirstAds::SimulatedFirstAds(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      host_(runtime.GetService<FullScreenAdHost>()),
      fill_(Settings::GetBool("platform.ads.first.fill", true)),
      latency_(Settings::GetFloat("platform.ads.first.latencySeconds", 0.2f)),
      show_fails_(Settings::GetBool("platform.ads.first.showFails", false)) {}

// Needs a current runtime, as the pointer is used unchecked.
SimulatedFirstAds& SimulatedFirstAds::Current() { return engine::Runtime::Current()->GetService<SimulatedFirstAds>(); }

void SimulatedFirstAds::Initialize(std::function<void()> done) {
  log_.Record("Initialize");
  // Without a callback the call is logged and nothing is posted.
  if (done) dispatcher_.Post(std::move(done), latency_);
}

void SimulatedFirstAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  // Stored for later requests: RequestArgs reads it anew for each load.
  configuration_ = configuration;
  log_.Record("SetRequestConfiguration",
              {ToString(configuration.tagForChildDirectedTreatment), ToString(configuration.maxAdContentRating)});
}

std::unique_ptr<FirstBannerView> SimulatedFirstAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                                 AdPosition position) {
  // The size is logged as width x height, so 320 by 50 becomes "320x50".
  log_.Record("CreateBanner", {adUnitId, std::to_string(size.widthDp) + "x" + std::to_string(size.heightDp),
                               position == AdPosition::Top ? "top" : "bottom"});
  auto state = std::make_shared<FirstBannerState>();
  state->adUnitId = adUnitId;
  state->size = size;
  state->position = position;
  // Drops the records of views that are gone, so the list does not grow with each banner made; the
  // order of the rest is kept.
  std::erase_if(banners_, [](const auto& b) { return b.expired(); });
  // Must come before the move below, which empties `state`.
  banners_.push_back(state);
  return std::make_unique<SimulatedFirstBanner>(*this, std::move(state));
}

void SimulatedFirstAds::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                         std::function<void(std::shared_ptr<FirstInterstitialAd>)> loaded,
                                         std::function<void(const AdError&)> failedToLoad) {
  log_.Record("LoadInterstitial", RequestArgs(adUnitId, request));
  // The outcome is fixed before the wait, so SetFill affects later requests and not those under
  // way.
  if (auto error = LoadOutcome(adUnitId)) {
    if (failedToLoad) dispatcher_.Post([failedToLoad, e = *error] { failedToLoad(e); }, latency_);
    return;
  }
  dispatcher_.Post(
      [this, adUnitId, loaded] {
        // The ad is made when the answer is delivered, and only if someone takes it.
        if (loaded) loaded(std::make_shared<SimulatedFirstInterstitial>(*this, adUnitId));
      },
      latency_);
}

void SimulatedFirstAds::LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                                     std::function<void(std::shared_ptr<FirstRewardedAd>)> loaded,
                                     std::function<void(const AdError&)> failedToLoad) {
  log_.Record("LoadRewarded", RequestArgs(adUnitId, request));
  // Works as LoadInterstitial does, but hands out a rewarded ad.
  if (auto error = LoadOutcome(adUnitId)) {
    if (failedToLoad) dispatcher_.Post([failedToLoad, e = *error] { failedToLoad(e); }, latency_);
    return;
  }
  dispatcher_.Post(
      [this, adUnitId, loaded] {
        if (loaded) loaded(std::make_shared<SimulatedFirstRewarded>(*this, adUnitId));
      },
      latency_);
}

// The host may hold another network's ad, so the name is compared too; it must match the "first"
// that Show passes to Open.
bool SimulatedFirstAds::IsShowing() const { return host_.showing() && host_.showing()->network == "first"; }

// The check comes first so that an ad of another network is not closed from here.
bool SimulatedFirstAds::FinishShowing(bool watchedToEnd) { return IsShowing() && host_.Finish(watchedToEnd); }

// Returns copies, so the result is a snapshot that later loads and hides do not change. Hidden and
// destroyed banners are included while their view exists.
std::vector<FirstBannerState> SimulatedFirstAds::Banners() const {
  std::vector<FirstBannerState> live;
  for (const auto& weak : banners_)
    if (auto state = weak.lock()) live.push_back(*state);
  return live;
}

std::optional<AdError> SimulatedFirstAds::LoadOutcome(const std::string& adUnitId) const {
  // Tested before fill, so an empty id gives InvalidRequest even when nothing fills.
  if (adUnitId.empty()) return AdError{FirstAdsError::InvalidRequest, "Invalid request: empty ad unit id."};
  if (!fill_) return AdError{FirstAdsError::NoFill, "No fill."};
  return std::nullopt;
}

// The configuration in force is part of each request: tests check every request is child-directed.
std::vector<std::string> SimulatedFirstAds::RequestArgs(const std::string& adUnitId, const AdRequest& request) const {
  std::string keywords;
  // The comma depends on text already gathered: "a" and "b" give "a,b", and no keywords give an
  // empty entry that keeps the later arguments in their places.
  for (const auto& k : request.keywords) keywords += (keywords.empty() ? "" : ",") + k;
  return {adUnitId, keywords, ToString(configuration_.tagForChildDirectedTreatment),
          ToString(configuration_.maxAdContentRating)};
}

}  // namespace platform
