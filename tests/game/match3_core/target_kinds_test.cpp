// The level's target-kind object: made by its class name, its own tallies, and its
// listening to the marked objects' destruction for exactly as long as it lives.
#include "game/match3_core/target_kinds.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "game/match3_core/target_component.h"
#include "target_fixture.h"

namespace {

// Names must match in full: "Collect", the start of a valid name, gives null just as the empty
// name does, so callers have to check the result.
TEST(TargetKindsTest, EachKindIsMadeByItsClassName) {
  for (std::string_view name : TARGET_KIND_NAMES) {
    std::unique_ptr<Target> target = MakeTarget(name);
    ASSERT_NE(target, nullptr) << name;
    // The copy is of the same kind.
    EXPECT_EQ(typeid(*target->DeepCopy()), typeid(*target)) << name;
  }
  EXPECT_EQ(MakeTarget("Collect"), nullptr);
  EXPECT_EQ(MakeTarget(""), nullptr);
  EXPECT_TRUE(MakeTarget("Ingredients")->IsIngredientRequire());
  EXPECT_FALSE(MakeTarget("CollectItems")->IsIngredientRequire());
}

// Two boards of four squares with known totals. Jelly is on square 0 of both and square 3 of the
// second, making 3. Solid is on squares 1 and 2 of both, making 4. Sugar is on square 3 of the
// first alone, making 1.
LevelData StoredLevel() {
  LevelData level(1);
  FieldData a;
  a.levelSquares.assign(4, SquareBlocks{});
  a.levelSquares[0].block = SquareTypesM3::JellyBlock;
  a.levelSquares[1].block = SquareTypesM3::SolidBlock;
  // Stored as an obstacle and not as a block, to show that the solid count takes in both fields of
  // a square.
  a.levelSquares[2].obstacle = SquareTypesM3::SolidBlock;
  a.levelSquares[3].block = SquareTypesM3::SugarSquare;
  FieldData b = a;
  b.levelSquares[3].block = SquareTypesM3::JellyBlock;
  level.fields = {a, b};
  return level;
}

// Collecting kinds add up their sub-targets, 3 + 4 = 7, and leave each count as given. Block kinds
// keep an amount of 0 and write the number of stored squares into the first sub-target, so solid
// turns its 3 into 4 and sugar into 1.
TEST(TargetKindsTest, InitTargetTakesItsCountsFromTheSubTargetsOrTheStoredSquares) {
  engine::TestRuntime rt;
  const LevelData level = StoredLevel();
  struct Case {
    const char* kind;
    int amount;    // after InitTarget
    int firstSub;  // the first sub-target's count after InitTarget
  };
  for (const Case& c : {Case{"CollectItems", 7, 3}, Case{"Ingredients", 7, 3}, Case{"JellyBlock", 0, 3},
                        Case{"SolidBlock", 0, 4}, Case{"SugarSquare", 0, 1}, Case{"Stars", 0, 3}}) {
    std::unique_ptr<Target> target = MakeTarget(c.kind);
    target->subTargetContainers = {SubTargetContainer("", 3, "Items/item_0"),
                                   SubTargetContainer("", 4, "Items/item_1")};
    target->InitTarget(level);
    EXPECT_EQ(target->amount, c.amount) << c.kind;
    EXPECT_EQ(target->subTargetContainers.front().count, c.firstSub) << c.kind;
  }
  auto collect = MakeTarget("CollectItems");
  collect->subTargetContainers = {SubTargetContainer("", 3, "Items/item_0"), SubTargetContainer("", 4, "Items/item_1")};
  collect->InitTarget(level);
  EXPECT_EQ(collect->GetCount("Items/item_1"), 4);
  // A sprite that none of the sub-targets has falls back to the total amount, 7.
  EXPECT_EQ(collect->GetCount("Items/item_5"), 7);
  auto ingredients = MakeTarget("Ingredients");
  ingredients->InitTarget(level);
  // One entry for each of the level's two fields. The cast holds because MakeTarget was given this
  // class's name.
  EXPECT_EQ(static_cast<Ingredients&>(*ingredients).fulledCountPerLevel.size(), 2u);
  auto jelly = MakeTarget("JellyBlock");
  jelly->InitTarget(level);
  EXPECT_EQ(jelly->description, "Spread the jelly everywhere");
}

// These tallies come from the board in play, with no InitTarget call before them. On the 2 by 2
// board jelly has 4 - 1 = 3 squares left to cover, and one solid block is left to break.
TEST(TargetKindsTest, BoardTalliesOfTheBlockKindsAndTheStars) {
  GoalWorld world;
  FieldData field = FieldFromRows({"v* v*", "v v"});
  AddLayers(field, 0, 0, {SquareTypesM3::JellyBlock});
  AddLayers(field, 1, 1, {SquareTypesM3::SolidBlock});
  auto goal =
      MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::FromLevel, 0, {"Blocks/solid_0"}, "Blocks/SolidBlock");
  world.BuildWithGoals(field, {goal});
  auto jelly = MakeTarget("JellyBlock");
  EXPECT_EQ(jelly->CountTarget(), 3);
  EXPECT_FALSE(jelly->IsTotalTargetReached());
  auto solid = MakeTarget("SolidBlock");
  EXPECT_EQ(solid->CountTarget(), 1);
  EXPECT_FALSE(solid->IsTotalTargetReached());

  LevelData& level = *world.manager->levelData;
  auto stars = MakeTarget("Stars");
  EXPECT_EQ(stars->CountTarget(), level.star1);
  // One point short of the third star must fail and the exact score must pass, so the limit itself
  // counts as reached. CountTarget, by contrast, reports the first star's score.
  LevelManagerM3::Score = level.star3 - 1;
  EXPECT_FALSE(stars->IsTotalTargetReached());
  LevelManagerM3::Score = level.star3;
  EXPECT_TRUE(stars->IsTotalTargetReached());
}

// A kind subscribes to a static event, so its subscription must end with it; otherwise the event
// would call into a freed object. A copy needs a subscription of its own, as the two log lines
// show.
TEST(TargetKindsTest, AKindListensToMarkedObjectsOnlyWhileItLives) {
  engine::TestRuntime rt;
  auto stars = MakeTarget("Stars");
  auto gone = MakeTarget("Stars");
  auto copy = stars->DeepCopy();
  gone.reset();  // a freed kind must not be called
  engine::GameObject* marked = engine::GameObject::Create("marked block");
  marked->AddComponent<TargetComponent>();
  engine::DestroyImmediate(marked);
  // The live kind and its copy each hear it once.
  int heard = 0;
  // A kind that hears the event logs the destroyed object's name, so the matching lines count the
  // listeners.
  for (const auto& line : rt.logs()) heard += line.text == "marked block";
  EXPECT_EQ(heard, 2);

  // While the application quits nothing is announced.
  stars.reset();
  copy.reset();
  int announced = 0;
  const engine::Subscription listening = TargetComponent::OnDestroyEvent().Add([&](engine::GameObject*) { ++announced; });
  engine::GameObject* quitting = engine::GameObject::Create("quitting");
  // Called by hand on this one component. Its destruction then goes unannounced, while the object
  // made afterwards is announced as usual, so announced ends at 1 and not 2.
  quitting->AddComponent<TargetComponent>()->OnApplicationQuit();
  engine::DestroyImmediate(quitting);
  engine::GameObject* other = engine::GameObject::Create("other");
  other->AddComponent<TargetComponent>();
  engine::DestroyImmediate(other);
  EXPECT_EQ(announced, 1);
}

}  // namespace
