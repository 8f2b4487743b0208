// The kids room's floor coins: each counts once when the baby touches it, the last one
// opens the all-coins dialog even when taken right after another, and the count is paid
// once on the way home.
#include <gtest/gtest.h>

#include "game/baby_home/care_rooms/coin_rotation.h"
#include "kids_room_fixture.h"

namespace game::testing {
namespace {

using Names = MainPrefsKidsRoom;

class KidsRoomCoinsTest : public KidsRoomTest {};

TEST_F(KidsRoomCoinsTest, EveryCoinCountsOnceTheLastOpensTheDialogAndTheWayHomePaysOnce) {
  OpenKidsRoom();
  const int purse = values().Coins;
  std::vector<engine::Vector3> coins;
  for (engine::GameObject* coin : rt().Find(Names::COINS)->children()) coins.push_back(coin->transform()->position());
  ASSERT_GE(coins.size(), 2u);

  PutBabyAt(coins[0].x, coins[0].z);
  rt().Step(3);
  PutBabyAt(0, -6);
  rt().Step(3);
  PutBabyAt(coins[0].x, coins[0].z);
  rt().Step(3);
  EXPECT_EQ(Counted(), 1) << "a coin still shrinking counts no more";
  rt().Advance(1);
  for (std::size_t i = 1; i < coins.size(); ++i) {
    EXPECT_FALSE(Room().m_Forms->IsFormShowed()) << i;
    // The last two within a few frames, both still shrinking when the last is taken.
    PutBabyAt(coins[i].x, coins[i].z);
    rt().Step(3);
  }
  EXPECT_EQ(Counted(), static_cast<int>(coins.size()));
  EXPECT_TRUE(Room().m_Forms->forms[FormsKidsRoom::FORM_COLLECT_ALL_COINS]->activeSelf());
  EXPECT_EQ(rt().Find(Names::TEXT_COINS)->GetComponent<engine::Text>()->text, std::to_string(coins.size()));

  ASSERT_TRUE(rt().Click(Names::BUTTON_FORM_X));
  ASSERT_TRUE(rt().RunUntil([this] { return !Room().m_Forms->IsFormShowed(); }, 2));
  ASSERT_TRUE(GoHomeByClicks());
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().mainGame->activeSelf(); }, 2));
  EXPECT_EQ(values().Coins, purse + static_cast<int>(coins.size()));
  EXPECT_EQ(Counted(), 0);
  rt().Advance(2);
  EXPECT_EQ(values().Coins, purse + static_cast<int>(coins.size())) << "paid once";
}

}  // namespace
}  // namespace game::testing
