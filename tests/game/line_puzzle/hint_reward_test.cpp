// A rewarded video for a hint reaches the line puzzle's game manager by its object name.
#include "engine/ui/text.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "tests/game/ads_services/ads_fixture.h"

namespace game::testing {
namespace {

using HintRewardTest = AdsTest;

TEST_F(HintRewardTest, AWatchedHintVideoAddsOneHintAndRefreshesTheCounter) {
  engine::GameObject* object = engine::GameObject::Create(GameManagerZM::OBJECT_NAME);
  auto* manager = object->AddComponent<GameManagerZM>();
  auto* counter = engine::GameObject::Create("Text_Hints")->AddComponent<engine::Text>();
  manager->hintAmountText = counter;
  StartAds();
  const int start = manager->HintAmount;  // the starting hints
  for (int expected : {start + 1, start + 2}) {
    video->RequestRewardAd();
    rt.Advance(0.5);
    video->PlayVideoAd(VideoAd::AD_TYPE_FREE_ZM_HINT);
    FinishAd(true);
    EXPECT_EQ(manager->HintAmount, expected);
    EXPECT_EQ(counter->text, std::to_string(expected));
  }
  manager->GiveHints(-(start + 2));
  EXPECT_EQ(counter->text, "+");
}

}  // namespace
}  // namespace game::testing
