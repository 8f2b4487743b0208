// The level's goals as the level data holds them: made at load for play from the goal
// list, the queries the board and the screens ask, and the marks on new items and blocks.
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_core/scriptable_level_manager.h"
#include "game/match3_core/target.h"
#include "game/match3_core/target_component.h"
#include "game/match3_core/target_kinds.h"
#include "target_fixture.h"

namespace {

TargetObject Entry(int type, int count, std::vector<std::string> looks = {"Items/item_0"}) {
  TargetObject entry;
  entry.targetType.type = type;
  entry.CountDrawer.count = count;
  for (const auto& look : looks) entry.sprites.push_back({look, false});
  return entry;
}

// The shared kinds, by index: 0 items by hand, 1 blocks from the level, 2 spread by hand
// (bad data), 3 the stars.
std::shared_ptr<TargetEditorScriptable> Kinds() {
  auto list = std::make_shared<TargetEditorScriptable>();
  list->targets.resize(4);
  list->targets[0] = {"CollectItems", {}, CollectingTypes::Destroy, SetCount::Manually, false, {}, {"Items/Item"}};
  list->targets[1] = {"SolidBlock", {}, CollectingTypes::Destroy, SetCount::FromLevel,
                      false,        {}, {"Blocks/SolidBlock"}};
  list->targets[2] = {"JellyBlock", {}, CollectingTypes::Spread, SetCount::Manually, false, {}, {"Blocks/JellyBlock"}};
  list->targets[3] = {"Stars", {}, CollectingTypes::Destroy, SetCount::Manually, false, {}, {}};
  return list;
}

LevelData PlayLevel(const std::string& kind = "CollectItems") {
  LevelData stored(4);
  stored.fields = {FieldFromRows({"v* v*", "v v"})};
  stored.target = TargetContainer{kind};
  stored.subTargetsContainers = {SubTargetContainer("Items/Item", 6, "Items/item_0")};
  stored.LoadTargetObject(Kinds());
  LevelData play = stored.DeepCopy(4);
  play.LoadTargetObject(Kinds());
  return play;
}

TEST(TargetLevelDataTest, GoalsAreMadeFromTheGoalListAtLoad) {
  engine::TestRuntime rt;
  LevelData level = PlayLevel();
  ASSERT_NE(dynamic_cast<CollectItems*>(level.GetTargetObject()), nullptr);
  TargetLevel goals;
  goals.targets = {Entry(0, 10, {"Items/item_0", "Items/item_1"}), Entry(0, 0), Entry(1, 0, {"Blocks/solid_0"}),
                   Entry(2, 5, {"Blocks/jelly_0"}), Entry(7, 3)};
  goals.targets[0].sprites[1].uiSprite = true;
  level.InitTargetObjects(true, &goals);
  // The entry counted by hand with nothing to do goes; the one counted from the level stays
  // (the board may give it something); the one of an unknown kind is left out.
  ASSERT_EQ(level.TargetCounters.size(), 3u);
  const TargetCounter& items = *level.TargetCounters[0];
  EXPECT_EQ(items.count, 10);
  EXPECT_EQ(items.targetPrefab, "Items/Item");
  EXPECT_EQ(items.extraObjects, (std::vector<std::string>{"Items/item_0", "Items/item_1"}));
  EXPECT_EQ(items.extraObject, "Items/item_1");  // the look marked for the header
  EXPECT_EQ(items.color, -1);
  EXPECT_EQ(level.TargetCounters[1]->GetTargetName(), "SolidBlock");
  EXPECT_TRUE(rt.LogContains("goal kind 7 is not in the shared target list"));
  // A spread goal counted by hand would only grow: it is counted from the level.
  const TargetCounter& spread = *level.TargetCounters[2];
  EXPECT_EQ(spread.targetLevel.setCount, SetCount::FromLevel);
  EXPECT_EQ(spread.count, 0);
  EXPECT_TRUE(rt.LogContains("spread goal \"JellyBlock\" is counted by hand"));
  // The target-kind object got the sub-targets and was initialised.
  EXPECT_EQ(level.GetTargetObject()->amount, 6);
}

TEST(TargetLevelDataTest, AKindWithoutSubTargetsIsNotInitialised) {
  engine::TestRuntime rt;
  LevelData level = PlayLevel();
  level.subTargetsContainers.clear();
  TargetLevel goals;
  level.InitTargetObjects(true, &goals);
  EXPECT_TRUE(level.TargetCounters.empty());
  EXPECT_EQ(level.GetTargetObject()->amount, 0);
  EXPECT_TRUE(rt.LogContains("set CollectItems more than 0"));
  // A kind no class is named after gives no object.
  EXPECT_EQ(PlayLevel("Collect").GetTargetObject(), nullptr);
  EXPECT_TRUE(rt.LogContains("no target kind is named \"Collect\""));
}

TEST(TargetLevelDataTest, QueriesOnTheGoals) {
  engine::TestRuntime rt;
  LevelData level = PlayLevel();
  EXPECT_TRUE(level.IsTotalTargetReached());
  EXPECT_EQ(level.GetFirstTarget(false), nullptr);
  TargetLevel goals;
  goals.targets = {Entry(3, 3, {"UI/star"})};
  level.InitTargetObjects(true, &goals);
  // The star goal alone is shown, and skipped when asked.
  ASSERT_EQ(level.GetTargetContainersForUI().size(), 1u);
  EXPECT_EQ(level.GetFirstTarget(true), nullptr);
  EXPECT_EQ(level.GetFirstTarget(false)->name, "Stars");

  goals.targets = {Entry(3, 3, {"UI/star"}), Entry(0, 9, {"Items/item_0"}), Entry(0, 4, {}),
                   Entry(0, 9, {"Items/item_2"})};
  level.InitTargetObjects(true, &goals);
  const auto shown = level.GetTargetContainersForUI();
  ASSERT_EQ(shown.size(), 3u);
  // Fewest first; equal counts keep their order.
  EXPECT_EQ(shown[0]->count, 4);
  EXPECT_EQ(shown[1]->extraObject, "Items/item_0");
  EXPECT_EQ(shown[2]->extraObject, "Items/item_2");
  // Goals without a look show none.
  EXPECT_EQ(level.GetTargetSprites(), (std::vector<std::string>{"Items/item_0", "Items/item_2"}));
  EXPECT_EQ(level.GetFirstTarget(true)->name, "CollectItems");
  EXPECT_EQ(level.GetTargetCounters().size(), 4u);
  EXPECT_EQ(level.GetTargetsByAction(CollectingTypes::Destroy).size(), 4u);
  EXPECT_TRUE(level.GetTargetsByAction(CollectingTypes::Spread).empty());
  EXPECT_TRUE(level.IsTargetByNameExist("Stars"));
  EXPECT_FALSE(level.IsTargetByNameExist("SolidBlock"));
  EXPECT_TRUE(level.IsTargetByActionExist(CollectingTypes::Destroy));
  EXPECT_FALSE(level.IsTargetByActionExist(CollectingTypes::ReachBottom));
  EXPECT_FALSE(level.IsTotalTargetReached());
}

TEST(TargetLevelDataTest, NewItemsAndBlocksAreMarkedForTheirGoals) {
  GoalWorld world;
  FieldData field = FieldFromRows({"v* v*", "v v"});
  AddLayers(field, 0, 1, {SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock});
  auto items =
      MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 3, {"Items/item_0"}, "Items/Item");
  auto blocks =
      MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::Manually, 0, {"Blocks/solid_0"}, "Blocks/SolidBlock");
  // A second goal of the same block only counts when the first is not there.
  auto again =
      MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::Manually, 0, {"Blocks/solid_0"}, "Blocks/SolidBlock");
  world.BuildWithGoals(field, {items, blocks, again});
  EXPECT_EQ(blocks->count, 2);
  EXPECT_EQ(again->count, 0);
  for (SquareM3* square : world.board->GetSquares()) {
    // A solid block holds no item.
    if (square->Item()) {
      EXPECT_NE(square->Item()->GetComponent<TargetComponent>(), nullptr) << Cell(square);
    }
    EXPECT_EQ(square->gameObject()->GetComponent<TargetComponent>(), nullptr) << Cell(square);
    for (const auto& layer : square->subSquares)
      EXPECT_NE(layer->GetComponent<TargetComponent>(), nullptr) << Cell(square);
  }
  // Marking twice leaves one mark.
  LevelData& level = *world.manager->levelData;
  ItemM3* item = world.ItemAt(0, 0);
  level.SetItemTarget(item);
  EXPECT_EQ(item->gameObject()->GetComponents<TargetComponent>().size(), 1u);

  // A goal with nothing left to do marks nothing; an item of another template neither.
  items->count = 0;
  engine::GameObject* fresh = world.pool->GetPooledObject("Item", nullptr, true, false);
  ASSERT_NE(fresh, nullptr);
  fresh->GetComponent<ItemM3>()->GenColor();
  EXPECT_EQ(fresh->GetComponent<TargetComponent>(), nullptr);
  items->count = 3;
  engine::GameObject* package = world.pool->GetPooledObject("PACKAGE", nullptr, true, false);
  ASSERT_NE(package, nullptr);
  level.SetItemTarget(package->GetComponent<ItemM3>());
  EXPECT_EQ(package->GetComponent<TargetComponent>(), nullptr);
}

TEST(TargetLevelDataTest, EveryShippedLevelIsPlayedWithTheGoalsItsListGives) {
  engine::TestRuntime rt;
  const int levels = LoadingManager::GetLastLevelNum();
  ASSERT_GE(levels, 100);
  for (int n = 1; n <= levels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    auto level = LoadingManager::LoadForPlay(n);
    ASSERT_TRUE(level);
    auto goals = LoadTargetLevel(n, *engine::Resources::LoadText(TargetLevelResourcePath(n)));
    ASSERT_TRUE(goals) << goals.error();
    std::vector<std::string> expected;
    for (const TargetObject& goal : goals->targets) {
      const TargetContainer* kind = goal.targetType.GetTarget(*SharedTargetList());
      ASSERT_NE(kind, nullptr);
      if (kind->setCount == SetCount::Manually && goal.CountDrawer.count == 0) continue;
      expected.push_back(kind->name);
    }
    std::vector<std::string> names;
    for (const auto& counter : level->TargetCounters) names.push_back(counter->GetTargetName());
    EXPECT_EQ(names, expected);
    ASSERT_NE(level->GetTargetObject(), nullptr);
    EXPECT_EQ(MakeTarget(level->target->name) != nullptr, true);
  }
  EXPECT_FALSE(rt.LogContains("is counted by hand"));
}

}  // namespace
