// The validator: a sound level passes, and each trap that would hang or crash the
// board, or leave a goal out of reach, is named with its level, field and cell.
#include <functional>

#include <gtest/gtest.h>

#include "game/match3_core/level_assets.h"
#include "game/match3_core/level_validator.h"

namespace {

// Level 3: one 5x5 board falling down with enter points along the top, collecting
// colour 0, and the shared kinds in the order the shipped list has them.
struct Fixture {
  // Builds a level that must validate without a single problem, since each trap is one change away
  // from it and the "Base" case below checks the untouched fixture.
  Fixture() : level(3) {
    level.limit = 20;
    level.colorLimit = 4;
    level.star1 = 100;
    level.star2 = 200;
    level.star3 = 300;
    // The order matters: a goal names its kind by index into this list, so Goal(3, ...) means
    // SolidBlock and Goal(5, ...) means Stars. A kind put in the middle would shift the goals of
    // the cases below.
    for (const char* name : {"CollectItems", "Ingredients", "JellyBlock", "SolidBlock", "SugarSquare", "Stars"}) {
      TargetContainer kind;
      kind.name = name;
      shared.targets.push_back(kind);
    }
    // Taken after the last push_back, because a growing vector would leave an earlier reference
    // dangling.
    auto& kinds = shared.targets;
    kinds[0].prefabs = {std::string(ITEM_TEMPLATE)};
    kinds[1].collectAction = CollectingTypes::ReachBottom;
    kinds[1].prefabs = {std::string(INGREDIENT_TEMPLATE)};
    kinds[2].collectAction = CollectingTypes::Spread;
    // With FromLevel the amount is counted from the boards, which is why goals of these kinds are
    // made with a count of 0 below.
    kinds[2].setCount = SetCount::FromLevel;
    kinds[2].prefabs = {BlockTemplate(SquareTypesM3::JellyBlock)};
    kinds[3].setCount = SetCount::FromLevel;
    kinds[3].prefabs = {BlockTemplate(SquareTypesM3::SolidBlock)};
    kinds[4].collectAction = CollectingTypes::Clear;
    kinds[4].setCount = SetCount::FromLevel;
    kinds[4].prefabs = {BlockTemplate(SquareTypesM3::SugarSquare)};
    level.target = kinds[0];
    level.subTargetsContainers.emplace_back(std::string(ITEM_TEMPLATE), 10, ItemColorSprite(0));
    level.fields.push_back(Board());
    // Type 0 is CollectItems at the head of the shared list, asking for the same 10 items of
    // colour 0 as the sub-target above.
    goals.targets.push_back(Goal(0, 10, {ItemColorSprite(0)}));
  }

  // Static so that SecondBoard can make another board without a fixture. The squares get no
  // entries in blocks; Layers adds those where a case needs them.
  static FieldData Board() {
    FieldData field;
    field.maxRows = 5;
    field.maxCols = 5;
    // Squares lie row by row, so the 25 entries are five rows of five and index 13 is row 2,
    // column 3.
    field.levelSquares.assign(25, SquareBlocks{});
    for (int i = 0; i < 25; ++i) {
      SquareBlocks& square = field.levelSquares[static_cast<std::size_t>(i)];
      square.block = SquareTypesM3::EmptySquare;
      // The y axis points up while rows count downwards, so y = -1 moves from row r to row r + 1.
      square.direction = {0, -1};
      // Indices 0 to 4 are the top row, where each column's downward chain begins.
      square.enterSquare = i < 5;
    }
    return field;
  }

  // Makes a goal for the kind at index type of the shared list. The looks become its sprites in
  // the given order, and messages refer to them by that position, as in sprites[0].
  static TargetObject Goal(int type, int count, std::vector<std::string> looks) {
    TargetObject goal;
    goal.targetType.type = type;
    goal.CountDrawer.count = count;
    // The flag is worked out before the push, so only the first look gets true: three looks give
    // true, false, false.
    for (auto& look : looks) goal.sprites.push_back({look, goal.sprites.empty()});
    return goal;
  }

  // Takes row before column, as the validator's messages do, whereas teleport links and
  // shared-layer anchors are written column first. There is no range check, so r and c must lie on
  // the board.
  SquareBlocks& At(int r, int c, int f = 0) {
    FieldData& field = level.fields[static_cast<std::size_t>(f)];
    return field.levelSquares[static_cast<std::size_t>(c + r * field.maxCols)];
  }
  // Gives the square an item whose look matches its colour and whose template is the plain item's,
  // whatever the kind. Ingredient cases fill in ItemForEditor themselves because they need another
  // look and template.
  void Preset(int r, int c, int color, ItemsTypesM3 kind = ItemsTypesM3::NONE) {
    At(r, c).item = ItemForEditor{color, kind, ItemColorSprite(color), std::string(ITEM_TEMPLATE)};
  }
  void Flow(int r, int c, engine::Vector2 direction) { At(r, c).direction = direction; }
  // Replaces the layers, listed from bottom to top, and sets block to the type of the topmost one.
  // The list must not be empty because back() is read. A case that wants block and blocks to
  // disagree has to change block after this call.
  void Layers(int r, int c, std::vector<SquareTypeLayer> layers, int f = 0) {
    At(r, c, f).blocks = std::move(layers);
    At(r, c, f).block = At(r, c, f).blocks.back().squareType;
  }

  // The first argument is the number the level is checked against, so the fixture's own number has
  // to be 3 as well; one case sets levelNum to 4 to break that.
  std::vector<std::string> Validate() const { return ValidateLevel(3, level, goals, shared); }

  // Public data, so that a case can change the level, its goals or the shared kinds independently
  // of each other.
  LevelData level;
  TargetLevel goals;
  TargetEditorScriptable shared;
};

// Unit steps with x to the right and y up, the same convention as the direction stored in a
// square.
constexpr engine::Vector2 DOWN{0, -1}, UP{0, 1}, LEFT{-1, 0}, RIGHT{1, 0};
// The base that the layered squares below start with; the blocks are stacked on top of it.
const SquareTypeLayer EMPTY{SquareTypesM3::EmptySquare};
const SquareTypeLayer SOLID{SquareTypesM3::SolidBlock};
const SquareTypeLayer JELLY{SquareTypesM3::JellyBlock};
const SquareTypeLayer UNDESTR{SquareTypesM3::UndestrBlock};
const SquareTypeLayer BIG{SquareTypesM3::BigBlock};
const SquareTypeLayer WIRE{SquareTypesM3::WireBlock};

// One way to spoil the sound level. The name becomes part of the test's name, so it must be unique
// and made of characters that GoogleTest accepts there, which rules out spaces.
struct Trap {
  const char* name;
  std::function<void(Fixture&)> make;
  std::vector<std::string> parts;  // all in one message
};

// Adds a plain 5x5 board as field 1, for rules that look at each board by itself or only apply to
// levels with several.
void SecondBoard(Fixture& x) { x.level.fields.push_back(Fixture::Board()); }

// Each entry changes a fresh Fixture and lists fragments of the message it must cause. Cells in
// the messages read row,column, so "cell 3,1" is the fourth row and second column.
const Trap TRAPS[] = {
    {"HoleWithAFallDirection",
     [](Fixture& x) { x.At(2, 2).block = SquareTypesM3::NONE; },
     {"Level 3, field 0, cell 2,2: direction: a hole with a fall direction"}},
    {"PlayableSquareWithoutFlow", [](Fixture& x) { x.Flow(3, 1, {0, 0}); },
     {"field 0, cell 3,1: direction: no fall direction"}},
    {"DiagonalFlow", [](Fixture& x) { x.Flow(3, 1, {1, -1}); }, {"cell 3,1: direction: no fall direction"}},
    {"ColourLimitBelowThree", [](Fixture& x) { x.level.colorLimit = 2; }, {"Level 3: colorLimit: 2 colours"}},
    {"ColourLimitAboveTheLooks", [](Fixture& x) { x.level.colorLimit = 7; }, {"Level 3: colorLimit: 7 colours"}},
    {"NoLimit", [](Fixture& x) { x.level.limit = 0; }, {"Level 3: limit: no moves"}},
    {"StarsNotRising", [](Fixture& x) { x.level.star2 = 50; }, {"Level 3: star1, star2, star3", "100, 50, 300"}},
    {"NoStarScore", [](Fixture& x) { x.level.star3 = x.level.star2 = x.level.star1 = 0; }, {"star1, star2, star3"}},
    {"LevelNumberOfAnotherFile", [](Fixture& x) { x.level.levelNum = 4; },
     {"Level 3: levelNum: 4 in the file of level 3"}},
    {"PresetLineAcrossARow",
     [](Fixture& x) {
       // Columns 1 to 3 of the bottom row share colour 2, and the message names the leftmost cell
       // of the run, 4,1.
       x.Preset(4, 1, 2);
       x.Preset(4, 2, 2);
       x.Preset(4, 3, 2);
     },
     {"field 0, cell 4,1: item:", "colour 2", "line of three across the row"}},
    {"PresetLineDownAColumn",
     [](Fixture& x) {
       // Rows 1 to 3 of the last column share colour 0. The third item is a package, which shows
       // that a special item still counts towards a line by its colour.
       x.Preset(1, 4, 0);
       x.Preset(2, 4, 0);
       x.Preset(3, 4, 0, ItemsTypesM3::PACKAGE);
     },
     {"cell 1,4: item:", "line of three down the column"}},
    {"PresetSquareOfFour",
     [](Fixture& x) {
       // Four equal colours in a 2x2 block hold no run of three, so only the check for squares can
       // find them. The top left cell is the one named.
       x.Preset(2, 0, 1);
       x.Preset(2, 1, 1);
       x.Preset(3, 0, 1);
       x.Preset(3, 1, 1);
     },
     {"cell 2,0: item:", "square of four"}},
    {"PresetColourPastTheLimit", [](Fixture& x) { x.Preset(2, 2, 4); },
     {"cell 2,2: item.Color: colour 4 with a colour limit of 4"}},
    {"PresetUnderASolidBlock",
     [](Fixture& x) {
       // Layers puts the solid block on top, which makes the square unable to hold the item preset
       // on the next line.
       x.Layers(2, 2, {EMPTY, SOLID});
       x.Preset(2, 2, 1);
     },
     {"cell 2,2: item:", "(SolidBlock) takes no item"}},
    {"PresetOnAHole",
     [](Fixture& x) {
       // The direction is cleared along with the block, so that the preset item is what is wrong
       // here and not a hole that still has a flow.
       x.At(4, 4).block = SquareTypesM3::NONE;
       x.Flow(4, 4, {0, 0});
       x.Preset(4, 4, 1);
     },
     {"cell 4,4: item: a preset item on a hole"}},
    {"IngredientPresetWithoutTemplate",
     [](Fixture& x) { x.At(1, 1).item = ItemForEditor{0, ItemsTypesM3::INGREDIENT, IngredientSprite(0), ""}; },
     {"cell 1,1: item.Item: an ingredient preset names no template"}},
    {"TimeBombsStartingAtZero",
     [](Fixture& x) {
       // The preset bomb is what makes the timer matter. The timer belongs to the board, so the
       // message names the field and no cell.
       x.Preset(2, 2, 1, ItemsTypesM3::TimeBomb);
       x.level.fields[0].bombTimer = 0;
     },
     {"Level 3, field 0: bombTimer"}},
    {"EnterPointOnAHole",
     [](Fixture& x) {
       // The enter flag from Board stays on while the square becomes a hole with no flow.
       x.At(0, 2).block = SquareTypesM3::NONE;
       x.Flow(0, 2, {0, 0});
     },
     {"cell 0,2: enterSquare: an enter point on a hole leads nowhere"}},
    {"ChainWithoutEnterPoint", [](Fixture& x) { x.At(0, 3).enterSquare = false; },
     {"field 0, cell 0,3: enterSquare: the chain starting here has no enter point"}},
    {"EnterPointUnderAnUndestroyableBlock", [](Fixture& x) { x.Layers(0, 1, {EMPTY, UNDESTR}); },
     {"cell 0,1: enterSquare: an enter point under an undestroyable block"}},
    {"UndestroyableBlockCuttingOffAColumn",
     [](Fixture& x) { x.Layers(2, 3, {EMPTY, UNDESTR}); },
     {"cell 2,3: blocks: an undestroyable block cuts the squares after it"}},
    {"LayersUnderAnUndestroyableBlock",
     [](Fixture& x) {
       // An undestroyable block may sit on the empty base alone, as the sound case at 4,2 shows;
       // the solid layer between them is the trap.
       x.Layers(4, 0, {EMPTY, SOLID, UNDESTR});
     },
     {"cell 4,0: blocks: layers under or over an undestroyable block"}},
    {"FlowInALoop",
     [](Fixture& x) {
       // The four squares feed each other in a ring: 2,1 to 2,2 to 3,2 to 3,1 and back to 2,1. Any
       // of them could be named first, so the expected text leaves the starting cell open and asks
       // for all four to be listed.
       x.Flow(2, 1, RIGHT);
       x.Flow(2, 2, DOWN);
       x.Flow(3, 2, LEFT);
       x.Flow(3, 1, UP);
     },
     {"field 0, cell ", "direction: the flow runs in a loop through", "2,1", "2,2", "3,2", "3,1"}},
    {"TeleportOffTheBoard",
     [](Fixture& x) { x.At(4, 0).teleportCoordinatesLinked = {7, 7}; },
     {"cell 4,0: teleportCoordinatesLinked: leads off the board"}},
    {"TeleportToItself", [](Fixture& x) { x.At(4, 0).teleportCoordinatesLinked = {0, 4}; },
     {"cell 4,0: teleportCoordinatesLinked: leads to its own square"}},
    {"TeleportIntoAHole",
     [](Fixture& x) {
       // The link {4, 4} is the same cell in either order; the hole there has its flow cleared so
       // that the teleport is the fault under test.
       x.At(4, 4).block = SquareTypesM3::NONE;
       x.Flow(4, 4, {0, 0});
       x.At(4, 0).teleportCoordinatesLinked = {4, 4};
     },
     {"cell 4,0: teleportCoordinatesLinked: leads into the hole at 4,4"}},
    {"TeleportEntranceFlowingIntoTheBoard",
     [](Fixture& x) { x.At(2, 0).teleportCoordinatesLinked = {4, 0}; },
     {"cell 2,0: direction: a teleport entrance flowing into 3,0, which then lies on no chain"}},
    {"TwoTeleportsToOneExit",
     [](Fixture& x) {
       // The link {2, 0} is column 2, row 0, which the message prints as 0,2. Both entrances are
       // at the bottom of their columns, and the second one, 4,1, gets the blame while 4,0 is
       // named as the earlier owner.
       x.At(4, 0).teleportCoordinatesLinked = {2, 0};
       x.At(4, 1).teleportCoordinatesLinked = {2, 0};
     },
     {"cell 4,1: teleportCoordinatesLinked: exit 0,2 is already the exit of the teleport at 4,0"}},
    {"TeleportLoop",
     [](Fixture& x) { x.At(4, 2).teleportCoordinatesLinked = {2, 0}; },
     {"direction: the flow runs in a loop through", "0,2", "4,2"}},
    {"SharedLayerWithoutAnchor",
     [](Fixture& x) { x.Layers(2, 2, {EMPTY, {SquareTypesM3::BigBlock, true, {3, 2}}}); },
     {"cell 2,2: blocks: a shared BigBlock layer whose anchor 2,3"}},
    {"BigBlockNotShared", [](Fixture& x) { x.Layers(1, 1, {EMPTY, BIG}); },
     {"cell 1,1: blocks: the big block covers 1,2, which does not share it"}},
    {"BigBlockPastTheBoard",
     [](Fixture& x) { x.Layers(4, 4, {EMPTY, BIG}); }, {"cell 4,4: blocks: the big block reaches past the board"}},
    {"UnlayeredSquareOnALayeredField",
     [](Fixture& x) {
       // The block is set directly and not through Layers, so the square has a block type but an
       // empty layer list on a field that claims two layers.
       x.level.fields[0].layers = 2;
       x.At(2, 2).block = SquareTypesM3::SolidBlock;
     },
     {"cell 2,2: blocks: no layers on a field marked as layered"}},
    {"HoleWithLayers",
     [](Fixture& x) {
       // The order counts: Layers sets block to SolidBlock, so the hole has to be made afterwards
       // for the layers to remain under it.
       x.Layers(3, 3, {EMPTY, SOLID});
       x.At(3, 3).block = SquareTypesM3::NONE;
       x.Flow(3, 3, {0, 0});
     },
     {"cell 3,3: blocks: a hole with block layers"}},
    {"UnknownTargetKind", [](Fixture& x) { x.level.target->name = "Coins"; },
     {"Level 3: target.name: \"Coins\" is no target kind"}},
    {"TargetKindNotShared",
     [](Fixture& x) {
       // "Stars" is a known kind, unlike "Coins" in the case before, and it is the last entry of
       // the shared list, so pop_back removes exactly that one.
       x.level.target->name = "Stars";
       x.shared.targets.pop_back();
     },
     {"Level 3: target.name: \"Stars\" is not in the shared target list"}},
    {"NoSubTargets", [](Fixture& x) { x.level.subTargetsContainers.clear(); }, {"Level 3: subTargetsContainers: none"}},
    {"NoGoal", [](Fixture& x) { x.goals.targets.clear(); }, {"Level 3: targets: the level has no goal"}},
    {"EveryGoalCountsZero", [](Fixture& x) { x.goals.targets[0].CountDrawer.count = 0; },
     {"Level 3: targets: every goal counts 0"}},
    {"GoalKindOutsideTheList", [](Fixture& x) { x.goals.targets[0].targetType.type = 6; },
     {"Level 3, goal 0: targetType.type: 6 is outside the shared target list of 6 kinds"}},
    {"GoalWithoutLooks", [](Fixture& x) { x.goals.targets[0].sprites.clear(); },
     {"goal 0 (CollectItems): sprites: none"}},
    {"CollectingAColourNotInPlay", [](Fixture& x) { x.goals.targets[0] = Fixture::Goal(0, 5, {ItemColorSprite(4)}); },
     {"goal 0 (CollectItems): sprites[0].icon: \"Items/item_4\" is not the look of a colour in play"}},
    {"BlockGoalWithoutBlocks",
     [](Fixture& x) { x.goals.targets.push_back(Fixture::Goal(3, 0, BlockLookSprites(SquareTypesM3::SolidBlock))); },
     {"goal 1 (SolidBlock): targetType.type: no SolidBlock on any board"}},
    {"BlockGoalWithForeignLooks",
     [](Fixture& x) {
       // The solid block gives the goal something to count, which leaves the foreign look as the
       // fault.
       x.Layers(2, 2, {EMPTY, SOLID});
       x.goals.targets.push_back(Fixture::Goal(3, 0, {"Blocks/sugar_0"}));
     },
     {"goal 1 (SolidBlock): sprites[0].icon: \"Blocks/sugar_0\" is no look of SolidBlock"}},
    {"SpreadCountedByHand",
     [](Fixture& x) {
       // The jelly is on the board and the looks are right; only the shared kind's counting mode,
       // index 2, is turned to manual.
       x.Layers(2, 2, {EMPTY, JELLY});
       x.shared.targets[2].setCount = SetCount::Manually;
       x.goals.targets.push_back(Fixture::Goal(2, 5, BlockLookSprites(SquareTypesM3::JellyBlock)));
     },
     {"goal 1 (JellyBlock): setCount: a spread goal must count from the level"}},
    {"SpreadOnABoardWithoutJelly",
     [](Fixture& x) {
       // The jelly goes on field 1 only, so the spread goal that replaces goal 0 has nothing to
       // start from on field 0.
       SecondBoard(x);
       x.Layers(2, 2, {EMPTY, JELLY}, 1);
       x.goals.targets[0] = Fixture::Goal(2, 0, BlockLookSprites(SquareTypesM3::JellyBlock));
     },
     {"Level 3, field 0, goal 0 (JellyBlock): targetType.type: no jelly on this board"}},
    {"StarGoalAskingTooMuch", [](Fixture& x) { x.goals.targets.push_back(Fixture::Goal(5, 5, {"UI/star"})); },
     {"goal 1 (Stars): CountDrawer.count: 5; a star goal asks for 1 to 3"}},
    {"MoreIngredientsThanPlaced",
     [](Fixture& x) {
       // The goal asks for two while one is placed. Placing one also means that none is spawned,
       // in contrast to the sound case that places none and asks for four.
       x.At(0, 1).item = ItemForEditor{0, ItemsTypesM3::INGREDIENT, IngredientSprite(0), std::string(INGREDIENT_TEMPLATE)};
       x.goals.targets.push_back(Fixture::Goal(1, 2, {IngredientSprite(0)}));
     },
     {"goal 1 (Ingredients): CountDrawer.count: 2 ingredients, but the boards place 1 and spawn none"}},
    // New items come in at the enter points only, and none is made in a cage.
    {"IngredientsToSpawnAtCagedEnterPoints",
     [](Fixture& x) {
       // Wires the whole top row, which holds all the enter points of the board.
       for (int c = 0; c < 5; ++c) x.Layers(0, c, {EMPTY, WIRE});
       x.goals.targets.push_back(Fixture::Goal(1, 2, {IngredientSprite(0)}));
     },
     {"goal 1 (Ingredients): CountDrawer.count: 2 ingredients, but the boards place 0 and spawn none"}},
    {"IngredientLookNotCounted",
     [](Fixture& x) {
       // One ingredient is placed and one is asked for, so the amounts agree and only the look
       // differs: the board has look 1, the goal collects look 0.
       x.At(0, 1).item = ItemForEditor{0, ItemsTypesM3::INGREDIENT, IngredientSprite(1), std::string(INGREDIENT_TEMPLATE)};
       x.goals.targets.push_back(Fixture::Goal(1, 1, {IngredientSprite(0)}));
     },
     {"field 0, cell 0,1: item.Texture: ingredient look \"Items/ingredient_1\" is none of the goal's"}},
    {"BoardWithoutAGoalOfItsOwn",
     [](Fixture& x) {
       // The solid block is put on field 0 alone, so the SolidBlock goal finds nothing to count on
       // field 1.
       SecondBoard(x);
       x.Layers(2, 2, {EMPTY, SOLID}, 0);
       x.goals.targets.push_back(Fixture::Goal(3, 0, BlockLookSprites(SquareTypesM3::SolidBlock)));
     },
     {"Level 3, field 1: targets: no goal is counted on this board"}},
    {"WaitingForItemsOnSeveralBoards",
     [](Fixture& x) {
       // The flag is set on the goal itself here, while the next case sets its flag on the shared
       // kind that goal 0 points to.
       SecondBoard(x);
       x.goals.targets[0].NotFinishUntilMoveOut = true;
     },
     {"goal 0 (CollectItems): NotFinishUntilMoveOut: on a level of several boards"}},
    {"BoardSwitchingKindOnSeveralBoards",
     [](Fixture& x) {
       SecondBoard(x);
       x.shared.targets[0].CanSwithSublevel = true;
     },
     {"goal 0 (CollectItems): targetType.type: a kind that never holds back the board change"}},
};

class LevelValidatorTrapTest : public testing::TestWithParam<Trap> {};

// Passes when one message holds every expected fragment. Further problems are allowed, because one
// change can break more than one rule.
TEST_P(LevelValidatorTrapTest, NamesTheTrap) {
  Fixture fixture;
  GetParam().make(fixture);
  const auto problems = fixture.Validate();
  // Searching message by message keeps fragments scattered over several problems from passing as a
  // match.
  const auto named = std::find_if(problems.begin(), problems.end(), [](const std::string& problem) {
    return std::all_of(GetParam().parts.begin(), GetParam().parts.end(),
                       [&](const std::string& part) { return problem.find(part) != std::string::npos; });
  });
  // Gathers all the problems so that a failure shows what the validator reported instead.
  std::string all;
  for (const auto& problem : problems) all += "\n  " + problem;
  EXPECT_NE(named, problems.end()) << "problems found:" << all;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelValidatorTrapTest, testing::ValuesIn(TRAPS),
                         [](const testing::TestParamInfo<Trap>& info) { return info.param.name; });

// Needs no expected text, since a sound case must give no message at all.
struct Sound {
  const char* name;
  std::function<void(Fixture&)> make;
};

// Boards that look close to a trap but play.
const Sound SOUND[] = {
    {"Base", [](Fixture&) {}},
    {"PresetLineSplitByAWall",
     [](Fixture& x) {
       // Columns 1 and 2 flow against each other, so a wall stands between them.
       for (int r = 0; r < 5; ++r) x.Flow(r, 2, UP);
       // Column 2 now runs upwards, so its chain begins in the bottom row and the enter point
       // moves there with it.
       x.At(0, 2).enterSquare = false;
       x.At(4, 2).enterSquare = true;
       // Three items of colour 3 stand side by side in columns 0 to 2, but the wall leaves a run
       // of two and a single one, which is no line.
       x.Preset(2, 0, 3);
       x.Preset(2, 1, 3);
       x.Preset(2, 2, 3);
     }},
    {"TeleportFromTheBottomToAnotherColumn",
     [](Fixture& x) {
       // The link is column 4, row 0: the flow of column 0 goes on into the top of column 4. That
       // square no longer starts a chain, so it can do without its enter point.
       x.At(4, 0).teleportCoordinatesLinked = {4, 0};
       x.At(0, 4).enterSquare = false;
     }},
    {"BigBlockSharedByItsFootprint",
     [](Fixture& x) {
       // The block at 1,1 covers two by two squares. The other three each carry a shared layer
       // that points back to the anchor 1,1, which is what BigBlockNotShared leaves out.
       x.Layers(1, 1, {EMPTY, BIG});
       for (auto [r, c] : {std::pair{1, 2}, {2, 1}, {2, 2}}) x.Layers(r, c, {EMPTY, {SquareTypesM3::BigBlock, true, {1, 1}}});
     }},
    {"UndestroyableBlockAtAChainEnd", [](Fixture& x) { x.Layers(4, 2, {EMPTY, UNDESTR}); }},
    {"HiddenEnterPointsBelowHoles",
     [](Fixture& x) {
       // The top corners become holes without flow or enter flag, and the chains of columns 0 and
       // 4 start one row lower, where the enter points are set.
       for (int c : {0, 4}) {
         x.At(0, c).block = SquareTypesM3::NONE;
         x.At(0, c).enterSquare = false;
         x.Flow(0, c, {0, 0});
         x.At(1, c).enterSquare = true;
       }
     }},
    {"TwoBoardsEachWithItsBlocks",
     [](Fixture& x) {
       // The list of goals is replaced and not extended, so the blocks are the only goal, and each
       // board has at least one solid layer for it.
       SecondBoard(x);
       x.Layers(2, 2, {EMPTY, SOLID}, 0);
       x.Layers(3, 1, {EMPTY, SOLID, SOLID}, 1);
       x.goals.targets = {Fixture::Goal(3, 0, BlockLookSprites(SquareTypesM3::SolidBlock))};
     }},
    {"IngredientsSpawnedWhereNonePlaced", [](Fixture& x) { x.goals.targets.push_back(Fixture::Goal(1, 4, {IngredientSprite(0)})); }},
};

class LevelValidatorSoundTest : public testing::TestWithParam<Sound> {};

// Stricter than the trap test: a single message of any sort fails the case.
TEST_P(LevelValidatorSoundTest, FindsNothing) {
  Fixture fixture;
  GetParam().make(fixture);
  const auto problems = fixture.Validate();
  // GoogleTest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelValidatorSoundTest, testing::ValuesIn(SOUND),
                         [](const testing::TestParamInfo<Sound>& info) { return info.param.name; });

}  // namespace
