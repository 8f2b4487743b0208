#pragma once
// An in-hub game opened from the real hub's games dialog, played by clicks on its named
// controls in a headless runtime.
#include <gtest/gtest.h>

#include <string>

#include "../baby_home/hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"

namespace game::testing {

class InHubGameTest : public HubTest {
 protected:
  // Opens the game whose games-dialog control is `control`, as the player would, and
  // steps until its tree is on and set up.
  void OpenFromGamesDialog(const std::string& control, int gameIndex) {
    ASSERT_TRUE(OpenGamesDialog());
    ASSERT_TRUE(ClickUntil(control, [&] { return switcher().games[gameIndex]->activeSelf(); })) << control;
    rt().Step(2);  // the tree's first frame wires it
  }
  // Clicks a control that acts after its click animation, and waits for that.
  void ClickAndWait(const std::string& control) {
    ASSERT_TRUE(rt().Click(control)) << control;
    rt().Advance(0.6);
  }
  // Interstitials the first ad network has shown; each request here shows one.
  int InterstitialsShown() { return platform::SimulatedFirstAds::Current().callLog().Count("ShowInterstitial"); }
};

}  // namespace game::testing
