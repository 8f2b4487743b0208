/*
 * Checks the simulated second ad network, which answers through listener objects given to each
 * call instead of through ad handles. The network has to be initialized first, then a placement is
 * loaded and shown by name, and each step is answered on a later frame. The tests record the
 * answers as text and compare whole lists, so a missing, extra or misplaced answer fails. Banners
 * are the exception: they take callbacks, and their state is read from the simulator.
 */
#include "platform/ads_second/simulated_second_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/services.h"

namespace platform {
namespace {

// Records every slot as "Slot(placement[, detail])".
class RecordingListener : public engine::Object, public SecondAdsListener, public SecondAdsInitListener {
 public:
  std::vector<std::string> events;

  void OnInitializationComplete() override { events.push_back("InitComplete"); }
  void OnInitializationFailed(SecondAdsInitError, const std::string& message) override {
    events.push_back("InitFailed(" + message + ")");
  }
  void OnOrrinAdsAdLoaded(const std::string& p) override { events.push_back("Loaded(" + p + ")"); }
  // The error is written as its number and the message is left out, so expectations depend on the
  // code alone.
  void OnOrrinAdsFailedToLoad(const std::string& p, SecondAdsLoadError error, const std::string&) override {
    events.push_back("FailedToLoad(" + p + ", " + std::to_string(static_cast<int>(error)) + ")");
  }
  void OnOrrinAdsShowFailure(const std::string& p, SecondAdsShowError error, const std::string&) override {
    events.push_back("ShowFailure(" + p + ", " + std::to_string(static_cast<int>(error)) + ")");
  }
  void OnOrrinAdsShowStart(const std::string& p) override { events.push_back("ShowStart(" + p + ")"); }
  void OnOrrinAdsShowClick(const std::string& p) override { events.push_back("ShowClick(" + p + ")"); }
  void OnOrrinAdsShowComplete(const std::string& p, SecondAdsCompletionState state) override {
    // The state is used as an index, so the names must stand in the order of the enum's values,
    // and a state added there needs a name here.
    const char* names[] = {"Completed", "Skipped", "Unknown"};
    events.push_back("ShowComplete(" + p + ", " + names[static_cast<int>(state)] + ")");
  }
};

// Load and Show turn an error into the same number text the listener writes, so that expectations
// can name the enum value.
std::string Load(SecondAdsLoadError e) { return std::to_string(static_cast<int>(e)); }
std::string Show(SecondAdsShowError e) { return std::to_string(static_cast<int>(e)); }

class SimulatedSecondAdsTest : public ::testing::Test {
 protected:
  // Zero latency brings answers on the next Step, and without auto-finish a shown ad waits for
  // FinishShowing.
  SimulatedSecondAdsTest() : ads(SimulatedSecondAds::Current()) {
    ads.SetLatency(0);
    FullScreenAdHost::Current().SetAutoFinish(false);
  }
  // Needed before a load or show that should succeed. The events are cleared at the end, so
  // InitComplete does not appear in the lists the tests compare.
  void Initialise() {
    ads.Initialize("game-1", false, &listener);
    rt.Step();
    listener.events.clear();
  }
  // The Step between the calls lets the load finish first, since showing a placement with nothing
  // loaded is answered with NotReady. Afterwards the ad is on screen and Loaded and ShowStart have
  // been recorded.
  void LoadAndShow(const std::string& placement) {
    ads.Load(placement, &listener);
    rt.Step();
    ads.Show(placement, &listener);
    rt.Step();
  }

  engine::TestRuntime rt;
  SimulatedSecondAds& ads;
  RecordingListener listener;
};

TEST_F(SimulatedSecondAdsTest, InitialisingCompletesOnALaterFrameAndAgainHarmlessly) {
  EXPECT_EQ(&Services::AdsSecond(), &ads);
  ads.Initialize("game-1", false, &listener);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_TRUE(listener.events.empty());
  rt.Step();
  EXPECT_TRUE(ads.IsInitialized());
  // Initializing again is not an error: it is answered with a second InitComplete and the network
  // stays ready.
  ads.Initialize("game-1", false, &listener);
  rt.Step();
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(listener.events, (std::vector<std::string>{"InitComplete", "InitComplete"}));
  EXPECT_EQ(ads.callLog().Last("Initialize")->ToString(), "Initialize(game-1, live)");
}

TEST_F(SimulatedSecondAdsTest, InitialisingFailsForAnEmptyIdOrWhenTold) {
  // This call is made before initialization is told to fail, and its own message about the empty
  // id must survive that switch, although both answers arrive in the same Step.
  ads.Initialize("", false, &listener);
  ads.SetInitSucceeds(false);
  ads.Initialize("game-1", true, &listener);
  rt.Step();
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_EQ(listener.events,
            (std::vector<std::string>{"InitFailed(The game id is empty.)", "InitFailed(Initialization failed.)"}));
}

TEST_F(SimulatedSecondAdsTest, LoadFailurePaths) {
  // A listener of its own keeps this answer apart, as Initialise clears the events of the shared
  // one.
  RecordingListener early;
  ads.Load("rewardedVideo", &early);
  rt.Step();
  EXPECT_EQ(early.events, (std::vector<std::string>{"FailedToLoad(rewardedVideo, " +
                                                    Load(SecondAdsLoadError::InitializeFailed) + ")"}));
  Initialise();
  ads.Load("NoSuchPlacement", &listener);
  // Fill is turned off only after the unknown placement was asked for, so the two failures have
  // separate causes: InvalidArgument for the name, NoFill for the known placement.
  ads.SetFill(false);
  ads.Load("Interstitial", &listener);
  rt.Step();
  EXPECT_EQ(listener.events, (std::vector<std::string>{
                                 "FailedToLoad(NoSuchPlacement, " + Load(SecondAdsLoadError::InvalidArgument) + ")",
                                 "FailedToLoad(Interstitial, " + Load(SecondAdsLoadError::NoFill) + ")"}));
}

TEST_F(SimulatedSecondAdsTest, ShowStartsThenCompletesOrSkipsAndNeedsANewLoad) {
  Initialise();
  for (bool watched : {true, false}) {
    listener.events.clear();
    LoadAndShow("rewardedVideo");
    EXPECT_TRUE(ads.IsShowing());
    // Showing uses up the loaded ad, which is why the second pass of the loop loads again.
    EXPECT_FALSE(ads.IsLoaded("rewardedVideo"));
    ads.FinishShowing(watched);
    rt.Step();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"Loaded(rewardedVideo)", "ShowStart(rewardedVideo)",
                                                         watched ? "ShowComplete(rewardedVideo, Completed)"
                                                                 : "ShowComplete(rewardedVideo, Skipped)"}));
  }
  // The last pass used up its ad and nothing was loaded since, so this Show must be refused.
  listener.events.clear();
  ads.Show("rewardedVideo", &listener);
  rt.Step();
  EXPECT_EQ(listener.events,
            (std::vector<std::string>{"ShowFailure(rewardedVideo, " + Show(SecondAdsShowError::NotReady) + ")"}));
}

TEST_F(SimulatedSecondAdsTest, ShowFailurePaths) {
  RecordingListener early;
  ads.Show("Interstitial", &early);
  rt.Step();
  EXPECT_EQ(early.events,
            (std::vector<std::string>{"ShowFailure(Interstitial, " + Show(SecondAdsShowError::NotInitialized) + ")"}));
  Initialise();
  // Both placements are loaded, so the second Show can be refused only because the first ad is on
  // screen.
  ads.Load("Interstitial", &listener);
  ads.Load("rewardedVideo", &listener);
  rt.Step();
  listener.events.clear();
  ads.Show("Interstitial", &listener);
  ads.Show("rewardedVideo", &listener);
  rt.Step();
  ads.FinishShowing(true);
  rt.Step();
  ads.SetShowFails(true);
  // No new load comes before this call. The refused Show left the ad in place, so the answer is
  // VideoPlayerError and not NotReady.
  ads.Show("rewardedVideo", &listener);
  rt.Step();
  EXPECT_EQ(listener.events, (std::vector<std::string>{
                                 "ShowStart(Interstitial)",
                                 "ShowFailure(rewardedVideo, " + Show(SecondAdsShowError::AlreadyShowing) + ")",
                                 "ShowComplete(Interstitial, Completed)",
                                 "ShowFailure(rewardedVideo, " + Show(SecondAdsShowError::VideoPlayerError) + ")"}));
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(SimulatedSecondAdsTest, EachAnswerGoesOnlyToTheListenerOfItsCall) {
  Initialise();
  RecordingListener other;
  ads.Load("Interstitial", &listener);
  // Two answers fall due in the same frame, and neither listener may see the other's.
  ads.Load("rewardedVideo", &other);
  rt.Step();
  EXPECT_EQ(listener.events, (std::vector<std::string>{"Loaded(Interstitial)"}));
  EXPECT_EQ(other.events, (std::vector<std::string>{"Loaded(rewardedVideo)"}));
}

TEST_F(SimulatedSecondAdsTest, AnswerForADestroyedListenerIsDropped) {
  Initialise();
  auto gone = std::make_unique<RecordingListener>();
  ads.Load("rewardedVideo", gone.get());
  // Nothing is loaded for this placement, so a failure is due as well: two answers of different
  // kinds are pending when the listener goes.
  ads.Show("Interstitial", gone.get());
  gone.reset();
  rt.Step();  // would use the destroyed listener (caught by the address sanitizer)
  // Only the message is dropped; the load itself still completes.
  EXPECT_TRUE(ads.IsLoaded("rewardedVideo"));
}

TEST_F(SimulatedSecondAdsTest, BannerLoadsAtItsPositionAndShowsAndHides) {
  std::vector<std::string> events;
  // Asked for before initialization, so the error callback runs and its text becomes the first
  // entry in the list.
  ads.LoadBanner("Banner", {[&] { events.push_back("loaded"); }, [&](const std::string& m) { events.push_back(m); }});
  rt.Step();
  Initialise();
  // The position is set before the banner is loaded and is read back once it is shown.
  ads.SetBannerPosition(SecondBannerPosition::TopCenter);
  ads.LoadBanner("Banner", {[&] { events.push_back("loaded"); }, [&](const std::string& m) { events.push_back(m); }});
  rt.Step();
  ads.ShowBanner("Banner", {nullptr, [&] { events.push_back("shown"); }, [&] { events.push_back("hidden"); }});
  // Read before the next Step, so the banner has to become visible within the call itself.
  EXPECT_TRUE(ads.banner().visible);
  EXPECT_EQ(ads.banner().position, SecondBannerPosition::TopCenter);
  rt.Step();
  ads.HideBanner();
  rt.Step();
  EXPECT_FALSE(ads.banner().visible);
  EXPECT_EQ(events, (std::vector<std::string>{"The network is not initialized.", "loaded", "shown", "hidden"}));
}

TEST_F(SimulatedSecondAdsTest, PrivacyMetaDataIsKeptAndLogged) {
  ads.SetMetaData("privacy", "consent", false);
  ads.SetMetaData("user", "nonbehavioral", true);
  // Category and key are joined with a dot to form the name under which the value is kept.
  EXPECT_EQ(ads.metaData().at("privacy.consent"), false);
  EXPECT_EQ(ads.metaData().at("user.nonbehavioral"), true);
  // The list is compared whole, so the SetLatency call in the constructor must not be logged.
  EXPECT_EQ(ads.callLog().Names(), (std::vector<std::string>{"SetMetaData", "SetMetaData"}));
}

}  // namespace
}  // namespace platform
