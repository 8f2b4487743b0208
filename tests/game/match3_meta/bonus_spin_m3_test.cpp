// The bonus wheel: when its map button shows, what a spin costs, which slot wins, and a
// whole spin from the tap to the prize paid once.
#include "game/match3_meta/bonus_spin_m3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/match3_meta/bonus_spin_button_m3.h"
#include "game/match3_meta/m3_reward_popups.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_core/flow_fixture.h"
#include "tests/game/match3_meta/rewards_fixture_m3.h"

namespace {

// One input to BonusSpinButtonM3::Decide and the decision expected from it. The hours count back
// from a fixed noon, so a negative number puts the last spin in the future.
struct ButtonCase {
  const char* name;
  const char* lastSpin;  // "" absent; "@" the date below
  int spinned;
  double hoursAgo;
  bool shown;
  bool newSeries;
};

// The ladder has four steps in all these cases. A missing, unreadable or zero date shows the
// button whatever the count. With a real date, a count below 4 shows it, while 4 or more hides it
// until a full 24 hours have passed: 23.9 is still hidden, 24 shows it and starts a new series. A
// last spin in the future counts as not yet a day old.
const ButtonCase BUTTONS[] = {
    {"FirstUseEver", "", 0, 0, true, false},
    {"UnreadableDate", "yesterday", 4, 0, true, false},
    {"ZeroDate", "0001-01-01 00:00:00", 4, 0, true, false},
    {"SpinsLeft", "@", 3, 1, true, false},
    {"SeriesSpent", "@", 4, 1, false, false},
    {"SeriesSpentAlmostADay", "@", 4, 23.9, false, false},
    {"ADayAfterTheLastSpin", "@", 4, 24, true, true},
    {"CountAboveTheLadder", "@", 9, 2, false, false},
    {"ClockSetBack", "@", 4, -5, false, false},
};

class SpinButtonTest : public testing::TestWithParam<ButtonCase> {};

// Decide takes the current time as an argument, so the cases need neither a scene nor a clock.
TEST_P(SpinButtonTest, ShownAndNewSeries) {
  const ButtonCase& c = GetParam();
  const engine::DateTime now = At(2026, 3, 10, 12);
  // The date passes through its text form, as it would when read back from the preferences.
  const std::string last = std::string(c.lastSpin) == "@" ? now.AddHours(-c.hoursAgo).ToString() : c.lastSpin;
  const BonusSpinButtonM3::Decision d = BonusSpinButtonM3::Decide(last, c.spinned, 4, now);
  EXPECT_EQ(d.shown, c.shown);
  EXPECT_EQ(d.newSeries, c.newSeries);
}

INSTANTIATE_TEST_SUITE_P(Wheel, SpinButtonTest, testing::ValuesIn(BUTTONS),
                         [](const auto& info) { return std::string(info.param.name); });

// The map with the menus and the wheel's button, on a server date.
struct WheelWorld : FlowWorld {
  // The base has already built the menus and the manager when this body runs, and the fixed date
  // is in place before the map state is set. The wheel component is fetched from its popup while
  // that popup may still be closed.
  WheelWorld() : date(At(2026, 3, 10, 12)) {
    // The daily reward is taken today: it stays shut.
    engine::Prefs::SetString("DateReward", date.date().ToString());
    manager->SetGameStatus(GameStateM3::Map);
    engine::GameObject* canvas = game::ui::CreateCanvas("MapCanvas", nullptr, 0);
    AddMapSideButtons(canvas);
    button = canvas->FindChild("BonusSpinButton");
    wheel = menus->BonusSpin->GetComponent<BonusSpinM3>();
    rt.Step();
  }
  // The price label is brought up to date when the popup becomes active, so a test that wants a
  // fresh label must close the popup before calling this again.
  void Open() {
    menus->BonusSpin->SetActive(true);
    rt.Step();
  }
  std::string Price() { return wheel->priceButton->text; }
  // The spin button pressed on the popup opened after `spinned` spins, with `gems`.
  void Buy(int spinned, int gems) {
    // The spin count is stored before opening because the label depends on it. The gems are set
    // last, just before the button is pressed.
    engine::Prefs::SetInt("Spinned", spinned);
    Open();
    InitScriptM3::Gems = gems;
    wheel->BuyStartSpin();
  }

  FixedServerDate date;
  engine::GameObject* button = nullptr;
  BonusSpinM3* wheel = nullptr;
};

// The count of spins made so far selects the entry of the ladder, held within its ends: 9 spins
// give the last entry, 15, and -2 gives entry 0, which stands for a video instead of a price.
TEST(BonusSpinTest, ThePriceOfEachSpinOfTheSeries) {
  WheelWorld world;
  ASSERT_EQ(world.wheel->spinPrice.size(), 4u);
  // Spins made so far → the label; entry 0 is never asked.
  const std::pair<int, std::string> prices[] = {
      {0, BonusSpinM3::TEXT_WATCH_VIDEO}, {-2, BonusSpinM3::TEXT_WATCH_VIDEO}, {1, "5"}, {3, "15"}, {9, "15"}};
  for (const auto& [spinned, label] : prices) {
    SCOPED_TRACE(spinned);
    engine::Prefs::SetInt("Spinned", spinned);
    world.Open();
    EXPECT_EQ(world.Price(), label);
    EXPECT_EQ(world.wheel->coins->activeSelf(), label != BonusSpinM3::TEXT_WATCH_VIDEO);
    EXPECT_EQ(world.wheel->txtAdObj->activeSelf(), label == BonusSpinM3::TEXT_WATCH_VIDEO);
    world.menus->BonusSpin->SetActive(false);
  }
  // With a single step, 3 spins are held to entry 0, so the label offers the video and the 7 is
  // never shown.
  world.wheel->spinPrice = {7};
  engine::Prefs::SetInt("Spinned", 3);
  world.Open();
  EXPECT_EQ(world.Price(), BonusSpinM3::TEXT_WATCH_VIDEO) << "a ladder of one step";
}

// The result is an index into the list, and the height y is compared first. In the second list,
// two slots share y 200, so x decides and 40 beats -40, giving index 1; the slot at x 100 is lower
// and does not count.
TEST(BonusSpinTest, TheHighestSlotWinsAndTheRightmostOfATie) {
  EXPECT_EQ(BonusSpinM3::HighestSlot({{0, 10}, {5, 50}, {-5, 30}}), 1u);
  EXPECT_EQ(BonusSpinM3::HighestSlot({{-40, 200}, {40, 200}, {100, 150}}), 1u);
  EXPECT_EQ(BonusSpinM3::HighestSlot({{30, -1}, {-30, -1}}), 0u);
}

// Nine gems fall short of the price after two spins. The refusal must leave everything as it was:
// gems, spin count, and a button that can be pressed again.
TEST(BonusSpinTest, TooFewGemsOpenTheGemShopAndSpendNothing) {
  WheelWorld world;
  world.Buy(2, 9);
  EXPECT_EQ(InitScriptM3::Gems, 9);
  EXPECT_TRUE(world.menus->GemsShop->activeSelf());
  EXPECT_FALSE(world.wheel->spin);
  EXPECT_EQ(engine::Prefs::GetInt("Spinned"), 2);
  EXPECT_TRUE(world.menus->BonusSpin->FindChild("Image/BuyPlay")->GetComponent<engine::Button>()->interactable);
}

// The purse holds exactly the price of the second spin, 5, so equality must be enough to buy. From
// there the test follows a single spin through driving, stopping, reading the winner and paying.
TEST(BonusSpinTest, APaidSpinTurnsStopsAndPaysTheTopSlotOnce) {
  WheelWorld world;
  world.Buy(1, 5);
  EXPECT_EQ(InitScriptM3::Gems, 0);
  EXPECT_TRUE(world.wheel->spin);
  EXPECT_EQ(engine::Prefs::GetInt("Spinned"), 2);
  // Calls the start directly, past the button, to show that the guard against a second start lies
  // in the wheel itself.
  world.wheel->StartSpin();
  EXPECT_EQ(engine::Prefs::GetInt("Spinned"), 2) << "a running spin is not started again";
  EXPECT_FALSE(world.menus->BonusSpin->FindChild("Image/Close")->GetComponent<engine::Button>()->interactable);

  world.rt.Advance(2.5);
  auto* body = world.wheel->wheel->GetComponent<engine::Rigidbody2D>();
  EXPECT_NEAR(body->angularVelocity, world.wheel->velocity, 200) << "driven, less one step's drag";

  // Stocks and gems before the prize, to find what was paid.
  const auto stock = [] {
    // Gems and all boost stocks go into one sum, so a prize paid twice or paid in two kinds would
    // show up whichever slot wins.
    int sum = InitScriptM3::Gems;
    for (std::string_view name : BOOST_TYPE_NAMES) sum += engine::Prefs::GetInt(std::string(name), 0);
    return sum;
  };
  const int before = stock();
  RewardWheelM3* winner = nullptr;
  float speedWhenRead = -1;
  // The condition is evaluated again and again while the wheel runs down. Each time stopspin is
  // set, the winner and speed are overwritten, so the values kept are the last ones read up to the
  // moment the popup closes.
  ASSERT_TRUE(world.rt.RunUntil([&] {
    if (world.wheel->stopspin) {
      std::vector<engine::Vector2> at;
      for (const auto& slot : world.wheel->boosts) at.push_back({slot->transform()->position().x, slot->transform()->position().y});
      winner = world.wheel->boosts[BonusSpinM3::HighestSlot(at)].get();
      speedWhenRead = std::abs(body->angularVelocity);
    }
    return !world.menus->BonusSpin->activeSelf();
  }, 20));
  ASSERT_NE(winner, nullptr);
  EXPECT_LT(speedWhenRead, BonusSpinM3::STOPPED_SPEED) << "the prize is read from a wheel at rest";
  EXPECT_EQ(stock(), before + winner->count) << "the top slot, paid once";
  // A slot of type None pays gems. The purse was emptied by the purchase, so the stored value must
  // equal the prize itself and not a sum.
  const std::string key = winner->type == BoostType::None ? "Gems" : std::string(BoostTypeName(winner->type));
  EXPECT_EQ(engine::Prefs::GetInt(key), winner->count);
  EXPECT_TRUE(world.menus->Reward->activeSelf());
  auto* name = world.menus->Reward->FindChild("Image/Name")->GetComponent<engine::Text>();
  EXPECT_EQ(name->text, winner->GetDescription());
  EXPECT_NE(world.menus->Reward->FindChild("Image/IconHolder"), nullptr);
  EXPECT_TRUE(engine::DateTime::Parse(engine::Prefs::GetString("Spin")));
  EXPECT_TRUE(world.button->activeSelf()) << "two spins of the series are left";

  // Two more spins end the series; the button comes back a day later.
  engine::Prefs::SetInt("Spinned", 4);
  // Four spins with a date stored moments ago spend the series, so the button hides. Moving the
  // server date on by 24 hours and checking again shows it and sets the count back to 0.
  world.button->GetComponent<BonusSpinButtonM3>()->OnSpin();
  EXPECT_FALSE(world.button->activeSelf());
  world.date.Forward(24);
  world.button->GetComponent<BonusSpinButtonM3>()->CheckSpin();
  EXPECT_TRUE(world.button->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("Spinned"), 0);
  world.Open();
  EXPECT_EQ(world.Price(), BonusSpinM3::TEXT_WATCH_VIDEO) << "the new series starts with a video";
}

TEST(BonusSpinTest, TheVideoRewardFindsTheOpenWheel) {
  WheelWorld world;
  // The lookup goes by object name, and the wheel is then reached through an interface, so both
  // the name and the base class are part of the contract checked here.
  world.Open();
  engine::GameObject* found = engine::GameObject::Find("BonusSpin");
  ASSERT_NE(found, nullptr);
  auto* target = found->GetComponent<game::BonusSpinRewardTarget>();
  ASSERT_EQ(target, static_cast<game::BonusSpinRewardTarget*>(world.wheel));
  // Without the hub there is no video: the tap spins nothing.
  world.wheel->BuyStartSpin();
  EXPECT_FALSE(world.wheel->spin);
  // The reward call starts the spin without passing through the purchase, which is why it works
  // where the tap did not.
  target->StartSpin();
  EXPECT_TRUE(world.wheel->spin);
}

TEST(BonusSpinTest, AButtonGoneBeforeTheDateCameHearsNoMore) {
  engine::TestRuntime rt;
  engine::GameObject* popup = engine::GameObject::Create("BonusSpin");
  popup->SetActive(false);
  popup->AddComponent<BonusSpinM3>()->spinPrice = {0, 5};
  engine::GameObject* object = engine::GameObject::Create("BonusSpinButton");
  object->AddComponent<BonusSpinButtonM3>()->spin = popup;
  rt.Step();
  // The last spin lies nine days back, so a button still listening would begin a new series and
  // set the count of 2 to 0 when the date arrives.
  engine::Prefs::SetString("Spin", At(2026, 3, 1).ToString());
  engine::Prefs::SetInt("Spinned", 2);
  engine::Destroy(object);
  // Destruction takes effect by the end of a frame, so this step completes it before the date
  // event is raised.
  rt.Step();
  FixedServerDate date(At(2026, 3, 10));
  ServerTimeM3::OnDateReceived().Raise();
  EXPECT_EQ(engine::Prefs::GetInt("Spinned"), 2) << "the gone button reset nothing";
}

}  // namespace
