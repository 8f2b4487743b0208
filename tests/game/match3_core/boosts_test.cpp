/*
 * Plays the boosts as a player would use them: icons are armed, items are pressed or swapped, and
 * the stock kept in the preferences is compared afterwards. Arming an icon makes it the manager's
 * activated boost and locks the other icons; using the boost spends one from the stock, clears the
 * activated boost and unlocks the icons again. Boosts chosen before the level take another path,
 * from counts on the manager through SetPreBoosts. Two tests drive the boost animation directly,
 * without an icon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/render/particle_system.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/boost_animation.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// Reads the same preference key, the name of the boost type, that Icon fills, so it shows what
// using the boost took away. A type that was never stored counts as 0.
int Stock(BoostType type) { return engine::Prefs::GetInt(std::string(BoostTypeName(type)), 0); }

// Builds an icon with the two child objects Lock and Indicator, sets the stock of its type to 3
// and registers it with the manager beside the icons made earlier. One use therefore shows as a
// stock of 2. The Lock child starts inactive.
BoostIconM3* Icon(TurnWorld& t, BoostType type) {
  engine::GameObject* object = engine::GameObject::Create("Boost " + std::string(BoostTypeName(type)));
  engine::GameObject::Create("Lock", object)->SetActive(false);
  engine::GameObject::Create("Indicator", object);
  auto* icon = object->AddComponent<BoostIconM3>();
  icon->type = type;
  engine::Prefs::SetInt(std::string(BoostTypeName(type)), 3);
  t.manager()->InGameBoosts.emplace_back(icon);
  return icon;
}

TEST(InPlayBoosts, ExtraMovesAndExtraTimeGrowTheLevelsOwnLimitAndAreSpentAtOnce) {
  struct Case {
    BoostType boost;
    LIMIT limit;
    int added;
  };
  // The amount follows the limit of the level and not the boost: 5 where moves are limited, 30
  // where time is. ExtraTime on a level limited by moves thus takes the limit from 20 to 25.
  for (const Case c : {Case{BoostType::ExtraMoves, LIMIT::MOVES, 5}, Case{BoostType::ExtraMoves, LIMIT::TIME, 30},
                       Case{BoostType::ExtraTime, LIMIT::MOVES, 5}, Case{BoostType::ExtraTime, LIMIT::TIME, 30}}) {
    SCOPED_TRACE(std::string(BoostTypeName(c.boost)) + (c.limit == LIMIT::MOVES ? " moves" : " time"));
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    LevelManagerM3* m = t.manager();
    m->levelData->limitType = c.limit;
    BoostIconM3* icon = Icon(t, c.boost);
    BoostIconM3* other = Icon(t, BoostType::Bomb);
    icon->ActivateBoost();
    EXPECT_EQ(m->levelData->limit, 20 + c.added);
    EXPECT_EQ(Stock(c.boost), 2);
    EXPECT_EQ(m->activatedBoost.get(), nullptr);
    EXPECT_FALSE(other->IsLocked());  // spent, so nothing stays locked
  }
}

TEST(InPlayBoosts, ArmedFreeMoveLocksTheOthersAndTheNextMoveCostsNothing) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
  LevelManagerM3* m = t.manager();
  BoostIconM3* free = Icon(t, BoostType::FreeMove);
  BoostIconM3* bomb = Icon(t, BoostType::Bomb);
  free->ActivateBoost();
  EXPECT_EQ(m->ActivatedBoost(), free);
  EXPECT_TRUE(bomb->IsLocked());
  EXPECT_FALSE(free->IsLocked());
  ItemM3* moved = t.At(0, 0);
  // The vector points opposite to the move, so a negative x sends the item right, from (0, 0) to
  // (1, 0).
  moved->SwitchDirection({-0.5f, 0, 0});  // a swap that makes no line
  t.world.rt.Advance(0.5);
  // The swap stands although it makes no line, and it neither lowers the limit nor counts as a
  // move.
  EXPECT_EQ(t.At(1, 0), moved);
  EXPECT_EQ(m->levelData->limit, 20);
  EXPECT_EQ(m->moveID, 0);
  EXPECT_EQ(m->activatedBoost.get(), nullptr);
  EXPECT_EQ(Stock(BoostType::FreeMove), 2);
  EXPECT_FALSE(bomb->IsLocked());
}

TEST(InPlayBoosts, TappingTheArmedIconDisarmsItWithoutSpending) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
  BoostIconM3* bomb = Icon(t, BoostType::Bomb);
  BoostIconM3* area = Icon(t, BoostType::ExplodeArea);
  bomb->ActivateBoost();
  ASSERT_TRUE(area->IsLocked());
  // A second call on the same icon takes the arming back, which is why the stock is still 3.
  bomb->ActivateBoost();
  EXPECT_EQ(t.manager()->activatedBoost.get(), nullptr);
  EXPECT_EQ(Stock(BoostType::Bomb), 3);
  EXPECT_FALSE(area->IsLocked());
}

TEST(InPlayBoosts, BombAndAreaFireOnAPlainItemButTouchingAMulticolourStartsADrag) {
  struct Case {
    BoostType boost;
    bool onMulticolour;
    int destroyed;  // items of the 4 x 4 board gone
  };
  // The area boost takes the 3 x 3 block around the touched item, which lies wholly on the board
  // from (1, 1), hence 9 items; the bomb takes just the touched one.
  for (const Case c : {Case{BoostType::Bomb, false, 1}, Case{BoostType::ExplodeArea, false, 9},
                       Case{BoostType::Bomb, true, 0}, Case{BoostType::ExplodeArea, true, 0}}) {
    SCOPED_TRACE(std::string(BoostTypeName(c.boost)) + (c.onMulticolour ? " on multicolour" : ""));
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    LevelManagerM3* m = t.manager();
    ItemM3* touched = t.At(1, 1);
    if (c.onMulticolour) {
      touched->SetNextType(ItemsTypesM3::MULTICOLOR);
      touched->ChangeType(nullptr, false, false);
      t.world.rt.Step();
      // The item is looked up again after the change of type, so that the test presses whatever
      // now stands on the square and does not rely on the old pointer.
      touched = t.At(1, 1);
      ASSERT_EQ(touched->currentType, ItemsTypesM3::MULTICOLOR);
    }
    BoostIconM3* icon = Icon(t, c.boost);
    icon->ActivateBoost();
    // The counter has to exist before the press, or it would miss the event.
    EventCount starts(LevelManagerM3::OnStartPlay());
    t.Press(touched);
    EXPECT_EQ(starts.count, 1);
    // Touching a multicolour item starts a drag instead of firing, so the boost stays armed and
    // unspent. Nothing is destroyed, and the checks below do not apply.
    if (c.onMulticolour) {
      EXPECT_TRUE(touched->dragThis);
      EXPECT_EQ(m->ActivatedBoost(), icon);
      EXPECT_EQ(Stock(c.boost), 3);
      continue;
    }
    EXPECT_TRUE(m->dragBlocked);
    EXPECT_FALSE(touched->dragThis);
    // The boost is spent by the press itself: these checks run before time advances and the effect
    // has played.
    EXPECT_EQ(m->activatedBoost.get(), nullptr);
    EXPECT_EQ(Stock(c.boost), 2);
    t.world.rt.Advance(1.5);
    // Counting empty squares instead of checking fixed ones keeps the result right when items
    // above fall into the gaps, since a fall moves a gap without closing it.
    std::size_t gone = 0;
    for (SquareM3* square : t.board->GetSquares()) gone += square->Item() ? 0 : 1;
    EXPECT_EQ(gone, static_cast<std::size_t>(c.destroyed));
    EXPECT_EQ(engine::FindObjectOfType<BoostAnimation>(), nullptr);
  }
}

TEST(InPlayBoosts, BombFiredInATutorialIsSpentAndFreesTheOtherIcons) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
  LevelManagerM3* m = t.manager();
  BoostIconM3* bomb = Icon(t, BoostType::Bomb);
  BoostIconM3* area = Icon(t, BoostType::ExplodeArea);
  bomb->ActivateBoost();
  // The status changes after arming, so the press happens in the tutorial while the boost is
  // already active.
  m->SetGameStatus(GameStateM3::Tutorial);
  t.Press(t.At(2, 2));
  EXPECT_EQ(m->activatedBoost.get(), nullptr);
  EXPECT_EQ(Stock(BoostType::Bomb), 2);
  EXPECT_FALSE(area->IsLocked());
}

TEST(InPlayBoosts, BoostFinishingOnAGoneItemOrSquareDestroysNothingAndStillLooksForMatches) {
  for (int type : {4, 7}) {
    for (bool squareGone : {false, true}) {
      SCOPED_TRACE(std::to_string(type) + (squareGone ? " square gone" : " item gone"));
      TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
      SquareM3* hit = t.board->GetSquare(0, 0);
      ItemM3* item = hit->Item();
      auto* boost = engine::GameObject::Create("boost")->AddComponent<BoostAnimation>();
      boost->square = hit;
      // The item leaves both the screen and its square before the boost finishes. In the second
      // pass the square is destroyed at once as well, so the boost's reference to it no longer
      // leads to a live object when OnFinished runs.
      item->Hide(true);
      hit->SetItem(nullptr);
      if (squareGone) engine::DestroyImmediate(hit->gameObject());
      boost->OnFinished(type);
      // The search for matches starts only after a short delay, so time has to pass before the
      // flag is read. It must start even though nothing was destroyed, as the board would
      // otherwise not go on.
      t.world.rt.Advance(0.25);
      EXPECT_TRUE(t.manager()->findMatchesStarted);
      t.world.rt.Step();
      EXPECT_EQ(engine::FindObjectOfType<BoostAnimation>(), nullptr);
    }
  }
}

TEST(InPlayBoosts, EffectIsAFireworkWhiteWithACircleBurstForTheAreaBoost) {
  for (const bool area : {false, true}) {
    SCOPED_TRACE(area);
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    // Named as the copies of the templates are; the templates' own timeline is left out.
    auto* boost = engine::GameObject::Create(area ? "area_explosion(Clone)" : "simple_explosion(Clone)")
                      ->AddComponent<BoostAnimation>();
    // The two passes differ only in the name of the object, so the name is what tells ShowEffect
    // which effect to build.
    boost->ShowEffect();
    engine::GameObject* firework = engine::GameObject::Find("Firework(Clone)");
    ASSERT_NE(firework, nullptr);
    const engine::Color start = firework->GetComponent<engine::ParticleSystem>()->main.startColor;
    // Compared with the flag, this checks both ways: the area boost's firework starts white and
    // the plain one's does not.
    EXPECT_EQ(start == engine::Color::White(), area);
    EXPECT_EQ(engine::GameObject::Find("CircleExpl(Clone)") != nullptr, area);
    // The circle burst is gone after half a second while the firework is still there; the firework
    // goes by 1.1 seconds in total.
    t.world.rt.Advance(0.5);
    EXPECT_EQ(engine::GameObject::Find("CircleExpl(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Firework(Clone)"), nullptr);
    t.world.rt.Advance(0.6);
    EXPECT_EQ(engine::GameObject::Find("Firework(Clone)"), nullptr);
  }
}

TEST(PreLevelBoosts, EachTypeSpendsOneBoostAndConvertsItsCountOfItemsOnce) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
  LevelManagerM3* m = t.manager();
  for (BoostType type : {BoostType::Packages, BoostType::Stripes, BoostType::MulticolorCandy, BoostType::Marmalade})
    engine::Prefs::SetInt(std::string(BoostTypeName(type)), 5);
  // The counts say how many items to convert, not how many boosts to spend: two packages still
  // take the stock from 5 to 4.
  m->BoostPackage = 2;
  m->BoostStriped = 2;
  m->BoostColorfullBomb = 1;
  m->BoostMarmalade = 1;
  m->SetPreBoosts();
  t.world.rt.Advance(0.5);
  m->SetPreBoosts();  // the counts are used: nothing more
  t.world.rt.Advance(0.5);
  for (BoostType type : {BoostType::Packages, BoostType::Stripes, BoostType::MulticolorCandy, BoostType::Marmalade})
    EXPECT_EQ(Stock(type), 4) << BoostTypeName(type);
  EXPECT_EQ(m->BoostPackage + m->BoostStriped + m->BoostColorfullBomb + m->BoostMarmalade, 0);
  const std::vector<ItemM3*> items = t.board->GetItems();
  const auto count = [&](auto pred) { return std::count_if(items.begin(), items.end(), pred); };
  EXPECT_EQ(count([](ItemM3* i) { return i->currentType == ItemsTypesM3::PACKAGE; }), 2);
  // Either direction of stripe counts, so the test does not depend on which one an item was given.
  EXPECT_EQ(count([](ItemM3* i) { return IsStriped(i->currentType); }), 2);
  EXPECT_EQ(count([](ItemM3* i) { return i->currentType == ItemsTypesM3::MULTICOLOR; }), 1);
  EXPECT_EQ(count([](ItemM3* i) { return i->currentType == ItemsTypesM3::MARMALADE; }), 1);
  // Items are converted in place, so the 4 x 4 board still holds 16 of them.
  EXPECT_EQ(items.size(), 16u);
}

}  // namespace
