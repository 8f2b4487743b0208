// Boost buttons before and during a level: what a tap does in each state, the purchase
// from the boost shop that arms the button, and the pre-level ticks cleared when the
// popup opens again.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/boost_shop.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

using Events = AnimationEventManagerM3;

// How the button is before the tap.
enum class Before { Idle, Ticked, Armed, Locked, Tutorial };

// A single tap: the state, stock and condition of the button before it, and what must hold
// afterwards. The last field is what the tap adds to the level's limit.
struct TapCase {
  const char* name;
  GameStateM3 state;
  BoostType type;
  int stock;
  Before before;
  bool armedAfter;  // ticked, or the board's armed boost
  bool shopShown;
  int stockAfter;
  int limitAdded;
};

// Arming never spends stock; only a boost that acts at once does. ExtraMoves goes from 1 to 0,
// adds 5 to the limit and leaves nothing armed. An empty stock opens the shop both on the map and
// in play, while a locked button, a tutorial step and the PreFailed state swallow the tap without
// any effect.
const TapCase TAPS[] = {
    {"PreLevelTicks", GameStateM3::Map, BoostType::Stripes, 2, Before::Idle, true, false, 2, 0},
    {"PreLevelUnticks", GameStateM3::Map, BoostType::Stripes, 2, Before::Ticked, false, false, 2, 0},
    {"EmptyStockOpensTheShop", GameStateM3::Map, BoostType::Stripes, 0, Before::Idle, false, true, 0, 0},
    {"InPlayArms", GameStateM3::Playing, BoostType::Bomb, 2, Before::Idle, true, false, 2, 0},
    {"InPlayDisarmsWithoutSpending", GameStateM3::Playing, BoostType::Bomb, 2, Before::Armed, false, false, 2, 0},
    {"LockedDoesNothing", GameStateM3::Playing, BoostType::Bomb, 2, Before::Locked, false, false, 2, 0},
    {"ExtraMovesTakeEffectAndAreSpent", GameStateM3::Playing, BoostType::ExtraMoves, 1, Before::Idle, false, false, 0, 5},
    {"InPlayEmptyStockOpensTheShop", GameStateM3::Playing, BoostType::FreeMove, 0, Before::Idle, false, true, 0, 0},
    {"OtherStatesDoNothing", GameStateM3::PreFailed, BoostType::Bomb, 2, Before::Idle, false, false, 2, 0},
    {"TutorialStepDoesNothing", GameStateM3::Playing, BoostType::Bomb, 2, Before::Tutorial, false, false, 2, 0},
};

class BoostTapTest : public testing::TestWithParam<TapCase> {};

// Builds two buttons of its own, so that each case can also see what arming one does to the other.
TEST_P(BoostTapTest, ArmedStockAndShop) {
  const TapCase& c = GetParam();
  FlowWorld world;
  engine::GameObject* canvas = game::ui::CreateCanvas("Buttons", nullptr, 0);
  BoostIconM3* icon = CreateBoostButton("Boost", canvas, c.type, {game::ui::BOTTOM, {0, 90}, {130, 110}});
  BoostIconM3* other = CreateBoostButton("Other", canvas, BoostType::ExplodeArea, {game::ui::BOTTOM, {150, 90}, {130, 110}});
  // The manager must know both buttons before either is armed, because arming one locks the others
  // in this list.
  world.manager->InGameBoosts = {engine::WeakRef<BoostIconM3>(icon), engine::WeakRef<BoostIconM3>(other)};
  engine::Prefs::SetInt(std::string(BoostTypeName(c.type)), c.stock);
  engine::Prefs::SetInt("ExplodeArea", 1);
  // Shown with the stock as it now is.
  canvas->SetActive(false);
  // Switching the canvas off and on enables the buttons again, which makes them read the stock
  // written after they were created.
  canvas->SetActive(true);
  world.manager->SetGameStatus(c.state);
  if (c.before == Before::Ticked) icon->Check(true);
  if (c.before == Before::Armed) world.manager->SetActivatedBoost(icon);
  // Locking is reached the way it happens in play, by arming the neighbour, and not by setting a
  // flag on the button.
  if (c.before == Before::Locked) world.manager->SetActivatedBoost(other);
  world.manager->tutorialTime = c.before == Before::Tutorial;
  // Remembered before the tap so that the check measures only the change, whatever limit the level
  // starts with.
  const int limit = world.manager->levelData->limit;

  icon->ActivateBoost();

  // A tick before the level and an armed boost in play are stored in different places, the
  // button's checkOn and the manager's ActivatedBoost; either one counts as armed here.
  const bool armed = icon->checkOn || world.manager->ActivatedBoost() == icon;
  EXPECT_EQ(armed, c.armedAfter);
  EXPECT_EQ(icon->check->activeSelf(), c.armedAfter) << "the check mark follows";
  EXPECT_EQ(world.menus->BoostShop->activeSelf(), c.shopShown);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(BoostTypeName(c.type))), c.stockAfter);
  EXPECT_EQ(world.manager->levelData->limit, limit + c.limitAdded);
  // The plus badge needs both an empty stock and a button that is not armed. After ExtraMoves is
  // used up the stock is 0 and the badge appears; with 2 Bombs left it stays hidden.
  EXPECT_EQ(icon->plus->activeSelf(), !c.armedAfter && c.stockAfter <= 0);
  if (c.type == BoostType::Stripes) {
    // Ticking the Stripes button sets the manager's value to 2, and unticking must bring it back
    // to 0.
    EXPECT_EQ(world.manager->BoostStriped, c.armedAfter ? 2 : 0);
  }
  if (c.state == GameStateM3::Playing && c.armedAfter) {
    EXPECT_TRUE(other->IsLocked());
  }
  if (c.before == Before::Armed) {
    EXPECT_FALSE(other->IsLocked()) << "disarming unlocks the others";
  }
}

INSTANTIATE_TEST_SUITE_P(Boosts, BoostTapTest, testing::ValuesIn(TAPS),
                         [](const auto& info) { return std::string(info.param.name); });

// The pre-level popup open on the map, with its three buttons shown.
struct PreLevelWorld : FlowWorld {
  // The wait runs a little past the opening animation, so that later clicks land on a popup that
  // has finished opening.
  PreLevelWorld() {
    manager->SetGameStatus(GameStateM3::Map);
    menus->MenuPlay->SetActive(true);
    rt.Advance(Events::OPEN_SECONDS + 0.1);
  }
  // The buttons are numbered from 1, and Button(1) is the one for Stripes.
  BoostIconM3* Button(int n) {
    return menus->MenuPlay->FindChild("Image/Boosters/Boost" + std::to_string(n))->GetComponent<BoostIconM3>();
  }
  engine::GameObject* Buy() { return menus->BoostShop->FindChild("Image/BuyBoost"); }
  std::string Label(const char* name) { return Buy()->FindChild(name)->GetComponent<engine::Text>()->text; }
};

// Covers the whole path from an empty button through the shop and back, first with one gem too few
// and then with enough.
TEST(BoostShopTest, BuyingFromAnEmptyStockArmsTheButton) {
  PreLevelWorld world;
  BoostIconM3* stripes = world.Button(1);
  ASSERT_EQ(stripes->type, BoostType::Stripes);
  ASSERT_TRUE(stripes->plus->activeInHierarchy()) << "an empty stock shows the plus badge";
  ASSERT_TRUE(world.rt.Click("Boost1"));
  ASSERT_TRUE(world.menus->BoostShop->activeSelf());
  // The expected count and price are taken from the shop's own product, so the test still holds
  // when those numbers are changed.
  const BoostProduct& product = *world.menus->BoostShop->GetComponent<BoostShop>()->Product(BoostType::Stripes);
  EXPECT_EQ(world.Label("Count"), "x" + std::to_string(product.count));
  EXPECT_EQ(world.Label("Price"), std::to_string(product.GemPrices));
  EXPECT_TRUE(product.boostIconObject->activeSelf()) << "the product's own picture";
  EXPECT_FALSE(world.menus->BoostShop->GetComponent<BoostShop>()->Product(BoostType::Bomb)->boostIconObject->activeSelf());

  // Too few gems: the gem shop, nothing spent.
  InitScriptM3::Gems = product.GemPrices - 1;
  // The shop needs its opening time too before its button is clicked.
  world.rt.Advance(Events::OPEN_SECONDS + 0.1);
  ASSERT_TRUE(world.rt.Click("BuyBoost"));
  EXPECT_EQ(InitScriptM3::Gems, product.GemPrices - 1);
  EXPECT_EQ(engine::Prefs::GetInt("Stripes"), 0);
  EXPECT_TRUE(world.menus->GemsShop->activeSelf());
  // The gem shop opened by the refusal is closed again so that it does not cover the button for
  // the second click.
  world.menus->GemsShop->SetActive(false);

  // Two gems above the price, so the purse must end at exactly 2 if the price is taken once.
  InitScriptM3::Gems = product.GemPrices + 2;
  ASSERT_TRUE(world.rt.Click("BuyBoost"));
  EXPECT_EQ(InitScriptM3::Gems, 2);
  EXPECT_EQ(engine::Prefs::GetInt("Stripes"), product.count);
  // The player does not have to tap the button again: the purchase ticks it, and the manager's
  // value follows as with an ordinary tick.
  EXPECT_TRUE(stripes->checkOn) << "the purchase arms the button";
  EXPECT_EQ(world.manager->BoostStriped, 2);
  EXPECT_FALSE(world.menus->BoostShop->activeSelf());
  EXPECT_EQ(stripes->boostCount->text, std::to_string(product.count));
}

// The amount is read from the label's text, so a label that does not parse must stop the sale
// before any gem is taken. The label x3x4 begins like a valid one and must still be refused as a
// whole.
TEST(BoostShopTest, LabelsThatHoldNoNumberSellNothing) {
  PreLevelWorld world;
  world.menus->BoostShop->SetActive(true);
  InitScriptM3::Gems = 100;
  for (const char* count : {"x", "three", "x3x4"}) {
    SCOPED_TRACE(count);
    world.Buy()->FindChild("Count")->GetComponent<engine::Text>()->text = count;
    // Called directly, because the labels are under test here and not the way to the button.
    world.menus->BoostShop->GetComponent<BoostShop>()->BuyBoost(world.Buy());
    EXPECT_EQ(InitScriptM3::Gems, 100);
  }
}

// Ticks belong to one showing of the popup. Closing and opening it must clear both the button and
// the manager's value, or the boost would carry over unseen, while the stock of 1 stays unspent.
TEST(BoostShopTest, ReopeningThePreLevelPopupClearsItsTicks) {
  PreLevelWorld world;
  engine::Prefs::SetInt("Stripes", 1);
  world.Button(1)->ActivateBoost();
  ASSERT_EQ(world.manager->BoostStriped, 2);
  world.menus->MenuPlay->GetComponent<Events>()->CloseMenu();
  // Showing the popup again is what clears the ticks, so the checks come only after this.
  world.menus->MenuPlay->SetActive(true);
  world.rt.Advance(Events::OPEN_SECONDS + 0.1);
  EXPECT_FALSE(world.Button(1)->checkOn);
  EXPECT_FALSE(world.Button(1)->check->activeSelf());
  EXPECT_EQ(world.manager->BoostStriped, 0);
  EXPECT_TRUE(world.Button(1)->counter->activeSelf()) << "the stock of 1 shows again";
  EXPECT_EQ(world.Button(1)->boostCount->text, "1");
}

}  // namespace
