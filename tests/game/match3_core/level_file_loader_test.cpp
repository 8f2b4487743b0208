// The level file loaders: what they accept, how they refuse a file the game could not
// use, and that writing and reading keep every stored field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "game/match3_core/level_file_loader.h"

namespace {

using nlohmann::json;

// Level 3: a 5x5 board falling down, one goal.
json BaseLevel() {
  json squares = json::array();
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      json square = {{"block", "EmptySquare"}, {"direction", {0, -1}}, {"position", {c, r}}};
      if (r == 0) square["enterSquare"] = true;
      // Squares are stored row by row, so the index is r * 5 + c: index 7 is row 1, column 2.
      // Error messages name a cell as row,column, here "cell 1,2", whereas the stored position is
      // column first.
      squares.push_back(square);
    }
  }
  // In these brace lists, pairs that start with a string become an object, and one more pair of
  // braces around it makes an array with a single entry. Dropping a brace level changes the shape
  // of the file.
  return {{"levelData",
           {{"limitType", "MOVES"},
            {"limit", 20},
            {"colorLimit", 4},
            {"target", {{"name", "CollectItems"}}},
            {"subTargetsContainers", {{{"targetPrefab", "Items/Item"}, {"count", 10}, {"extraObject", "Items/item_0"}}}},
            {"fields", {{{"maxRows", 5}, {"maxCols", 5}, {"levelSquares", squares}}}}}}};
}

// The smallest goals file the loader takes. CountDrawer and ShowTheScoreForStar are required
// records, as the refusal cases that remove them show.
json BaseGoals() {
  return {{"targets",
           {{{"targetType", {{"type", 0}}},
             {"sprites", {{{"icon", "Items/item_0"}, {"uiSprite", true}}}},
             {"CountDrawer", {{"count", 10}}},
             {"ShowTheScoreForStar", {{"ShowTheScore", false}}}}}}};
}

json BaseShared() {
  return {{"targets", {{{"name", "CollectItems"}, {"collectAction", "Destroy"}, {"setCount", "Manually"}}}}};
}

// Keeps the engine's log in a list while a test runs.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds a pointer to this object, so a capture must stay where it was built and must
    // not be copied or moved.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) { lines.push_back({level, text}); });
  }
  // Takes the sink out before the list it writes to is destroyed; a later log line would otherwise
  // write into freed memory.
  ~LogCapture() { engine::Log::SetSink({}); }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

enum class File { Level, Goals, Shared };

// One broken file: a single change to a base file that is otherwise valid, or a raw text, with the
// pieces its error message must contain.
struct Refusal {
  const char* name;
  File file;
  const char* pointer;  // where the base file is changed; empty for raw text
  json value;           // the new value; null with erase set removes the key
  bool erase;
  std::string raw;      // the whole text, for files that are not JSON
  // Fragments and not the whole message, so the wording between them can change without breaking
  // the case.
  std::vector<std::string> parts;
};

std::string TextOf(const Refusal& c) {
  // A case without a pointer uses its raw text as it is, and the base file is not consulted.
  if (!c.raw.empty() || !*c.pointer) return c.raw;
  json j = c.file == File::Level ? BaseLevel() : c.file == File::Goals ? BaseGoals() : BaseShared();
  const json::json_pointer at(c.pointer);
  if (c.erase) {
    // A key can only be erased through its parent, so the pointer is split into parent and last
    // key. The checked lookup throws if the parent does not exist, which exposes a mistyped path.
    j.at(at.parent_pointer()).erase(at.back());
  } else {
    // Writing through a pointer creates a missing key. Cases rely on this to add optional fields
    // the base lacks, such as blocks, obstacle or enableMarmalade; the price is that a mistyped
    // key is added silently instead of failing.
    j[at] = c.value;
  }
  return j.dump();
}

// Runs the loader that belongs to the file kind and returns its error, or an empty text if the
// file was accepted. The number 3 given to the first two loaders is what their messages show as
// "Level 3" and "TargetLevel3".
std::string Refuse(const Refusal& c) {
  const std::string text = TextOf(c);
  switch (c.file) {
    case File::Level: {
      auto r = LoadLevelContainer(3, text);
      return r ? "" : r.error();
    }
    case File::Goals: {
      auto r = LoadTargetLevel(3, text);
      return r ? "" : r.error();
    }
    case File::Shared: {
      auto r = LoadTargetEditorScriptable(text);
      return r ? "" : r.error();
    }
  }
  // Reached only by a value outside the three kinds; the function still has to return something
  // there.
  return "";
}

// Keys are dumped in alphabetical order, so 200 characters end inside the list of squares. It must
// stay defined above REFUSALS, which copies it while static objects are set up in order of
// definition.
const std::string TRUNCATED = BaseLevel().dump().substr(0, 200);

// Each case breaks one thing, so the error can have only that cause. SizeNotMatchingCells, for
// example, lowers maxRows to 4 but keeps all 25 squares: the loader expects 4 * 5 = 20 and has to
// name both numbers. Setting a value to null and erasing its key are different cases: NoTargetKind
// keeps the target key with a null value, TargetKindWithoutName removes the name inside it.
const Refusal REFUSALS[] = {
    {"UnknownKindName", File::Level, "/levelData/fields/0/levelSquares/7/block", "Foo", false, "",
     {"Level 3: levelData.fields[0].levelSquares[7].block (cell 1,2)", "SquareTypesM3", "\"Foo\""}},
    {"KindValueOutOfRange", File::Level, "/levelData/fields/0/levelSquares/24/block", 12, false, "",
     {"levelSquares[24].block (cell 4,4)", "0..9", "12"}},
    {"NegativeKindValue", File::Level, "/levelData/fields/0/levelSquares/0/obstacle", -1, false, "",
     {"levelSquares[0].obstacle (cell 0,0)", "SquareTypesM3"}},
    {"DirectionNotAVector", File::Level, "/levelData/fields/0/levelSquares/6/direction", "down", false, "",
     {"levelSquares[6].direction (cell 1,1)", "expected an array, found a string"}},
    {"DirectionOfOneNumber", File::Level, "/levelData/fields/0/levelSquares/6/direction", json::array({0}), false, "",
     {"direction (cell 1,1)", "expected [x, y]"}},
    {"SizeAsText", File::Level, "/levelData/fields/0/maxRows", "5", false, "",
     {"Level 3: levelData.fields[0].maxRows", "expected an integer, found a string"}},
    {"NegativeSize", File::Level, "/levelData/fields/0/maxCols", -5, false, "", {"fields[0].maxCols", "negative"}},
    {"AbsurdSize", File::Level, "/levelData/fields/0/maxRows", 1000, false, "", {"maxRows", "above the maximum 12"}},
    {"SizeNotMatchingCells", File::Level, "/levelData/fields/0/maxRows", 4, false, "",
     {"fields[0].levelSquares", "25 squares", "4 rows and 5 columns", "20 expected"}},
    {"MissingSize", File::Level, "/levelData/fields/0/maxCols", nullptr, true, "", {"fields[0].maxCols", "missing"}},
    {"MissingFields", File::Level, "/levelData/fields", nullptr, true, "", {"Level 3: levelData.fields: missing"}},
    {"NoField", File::Level, "/levelData/fields", json::array(), false, "", {"levelData.fields", "no field"}},
    {"TooManyFields", File::Level, "/levelData/fields", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9}), false, "",
     {"levelData.fields", "9 entries, more than the 8 allowed"}},
    {"MissingLimitType", File::Level, "/levelData/limitType", nullptr, true, "", {"levelData.limitType: missing"}},
    {"UnknownLimitType", File::Level, "/levelData/limitType", "STEPS", false, "", {"limitType", "LIMIT", "\"STEPS\""}},
    {"LimitTypeOutOfRange", File::Level, "/levelData/limitType", 2, false, "", {"limitType", "0..1"}},
    {"FractionalLimit", File::Level, "/levelData/limit", 2.5, false, "", {"levelData.limit", "fractional"}},
    {"NegativeLimit", File::Level, "/levelData/limit", -1, false, "", {"levelData.limit", "negative"}},
    {"NumberForABoolean", File::Level, "/levelData/enableMarmalade", 1, false, "",
     {"enableMarmalade", "expected a boolean"}},
    {"NegativeLayerRun", File::Level, "/levelData/fields/0/levelSquares/0/blockLayer", -2, false, "",
     {"levelSquares[0].blockLayer (cell 0,0)", "negative"}},
    {"TooManyLayers", File::Level, "/levelData/fields/0/levelSquares/3/blocks",
     json(std::vector<json>(30, {{"squareType", "SolidBlock"}})), false, "",
     {"levelSquares[3].blocks (cell 0,3)", "30 entries, more than the 17 allowed"}},
    {"LayerWithoutKind", File::Level, "/levelData/fields/0/levelSquares/3/blocks", json::array({json::object()}),
     false, "", {"blocks[0].squareType (cell 0,3)", "missing"}},
    {"TeleportPastTheCap", File::Level, "/levelData/fields/0/levelSquares/5/teleportCoordinatesLinked",
     json::array({20, 1}), false, "", {"teleportCoordinatesLinked[0] (cell 1,0)", "above the maximum"}},
    {"UnknownItemKind", File::Level, "/levelData/fields/0/levelSquares/12/item", {{"ItemType", "BOMB"}}, false, "",
     {"levelSquares[12].item.ItemType (cell 2,2)", "ItemsTypesM3", "\"BOMB\""}},
    {"AbsurdColour", File::Level, "/levelData/fields/0/levelSquares/12/item", {{"Color", 99}}, false, "",
     {"item.Color (cell 2,2)", "above the maximum"}},
    {"NoTargetKind", File::Level, "/levelData/target", nullptr, false, "", {"levelData.target", "missing target kind"}},
    {"TargetKindWithoutName", File::Level, "/levelData/target/name", nullptr, true, "", {"target.name: missing"}},
    {"NegativeSubTargetCount", File::Level, "/levelData/subTargetsContainers/0/count", -4, false, "",
     {"subTargetsContainers[0].count", "negative"}},
    {"NoLevelRecord", File::Level, "/levelData", nullptr, true, "", {"Level 3: levelData: missing"}},
    {"NotAnObject", File::Level, "", nullptr, false, "[1, 2]", {"Level 3: file", "expected an object"}},
    {"Truncated", File::Level, "", nullptr, false, TRUNCATED, {"Level 3", "not valid JSON", "truncated"}},
    {"NotJson", File::Level, "", nullptr, false, "levelData = 3", {"Level 3", "not valid JSON"}},
    {"GoalKindAsText", File::Goals, "/targets/0/targetType/type", "zero", false, "",
     {"TargetLevel3", "targets[0].targetType.type", "expected an integer"}},
    {"GoalWithoutCount", File::Goals, "/targets/0/CountDrawer", nullptr, true, "",
     {"targets[0].CountDrawer: missing"}},
    {"NegativeGoalCount", File::Goals, "/targets/0/CountDrawer/count", -3, false, "",
     {"targets[0].CountDrawer.count", "negative"}},
    {"GoalWithoutScoreRecord", File::Goals, "/targets/0/ShowTheScoreForStar", nullptr, true, "",
     {"targets[0].ShowTheScoreForStar: missing"}},
    {"TruncatedGoals", File::Goals, "", nullptr, false, "{\"targets\": [", {"TargetLevel3", "not valid JSON"}},
    {"UnknownCollectAction", File::Shared, "/targets/0/collectAction", "Explode", false, "",
     {"TargetEditorScriptable: targets[0].collectAction", "CollectingTypes", "\"Explode\""}},
    {"SetCountOutOfRange", File::Shared, "/targets/0/setCount", 5, false, "", {"targets[0].setCount", "0..1"}},
    {"KindWithoutName", File::Shared, "/targets/0/name", nullptr, true, "", {"targets[0].name: missing"}},
};

class LevelFileRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(LevelFileRefusalTest, RefusesWithAMessageNamingWhere) {
  // Has to exist before the loader runs, or the error line would go past it.
  LogCapture log;
  const std::string error = Refuse(GetParam());
  // Stops here on an accepted file, since an empty error would only add a failure for every
  // expected part.
  ASSERT_FALSE(error.empty()) << "the file was accepted";
  for (const auto& part : GetParam().parts) EXPECT_NE(error.find(part), std::string::npos) << error;
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().first, engine::LogLevel::Error);
  // The logged line and the returned error must be the same text, so a reader of the log sees
  // exactly what the caller got.
  EXPECT_EQ(log.lines.back().second, error);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, LevelFileRefusalTest, testing::ValuesIn(REFUSALS),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// The refusal cases rest on this test: if a base file did not load by itself, they could fail for
// a reason other than the change they make.
TEST(LevelFileLoaderTest, BaseFilesLoad) {
  ASSERT_TRUE(LoadLevelContainer(3, BaseLevel().dump())) << LoadLevelContainer(3, BaseLevel().dump()).error();
  EXPECT_TRUE(LoadTargetLevel(3, BaseGoals().dump()));
  EXPECT_TRUE(LoadTargetEditorScriptable(BaseShared().dump()));
}

TEST(LevelFileLoaderTest, RefusesAFileAboveTheSizeLimit) {
  LogCapture log;
  // 5 shifted left by 20 is 5,242,880 spaces. Blanks alone are no valid JSON either, so an error
  // that speaks of the file's size shows that the size is checked before parsing.
  const auto result = LoadLevelContainer(3, std::string(5u << 20, ' '));
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().find("Level 3: file of"), std::string::npos) << result.error();
}

TEST(LevelFileLoaderTest, EnumsReadAsNamesOrValues) {
  json j = BaseLevel();
  // Both spellings have to give the same enum: here 1 stands for TIME and below 4 stands for
  // SolidBlock, while the next square uses a name.
  j["levelData"]["limitType"] = 1;
  j["levelData"]["fields"][0]["levelSquares"][7]["block"] = 4;
  j["levelData"]["fields"][0]["levelSquares"][8]["block"] = "SugarSquare";
  const auto result = LoadLevelContainer(3, j.dump());
  ASSERT_TRUE(result) << result.error();
  const LevelData& level = result->levelData;
  EXPECT_EQ(level.limitType, LIMIT::TIME);
  EXPECT_EQ(level.fields[0].levelSquares[7].block, SquareTypesM3::SolidBlock);
  EXPECT_EQ(level.fields[0].levelSquares[8].block, SquareTypesM3::SugarSquare);
}

// The base level sets none of the fields read here. The name is built from the level number passed
// to the loader, not from the file.
TEST(LevelFileLoaderTest, AbsentOptionalFieldsTakeTheirConstructionValues) {
  const auto result = LoadLevelContainer(3, BaseLevel().dump());
  ASSERT_TRUE(result);
  const LevelData& level = result->levelData;
  EXPECT_EQ(level.Name, "Level 3");
  EXPECT_EQ(level.levelNum, 3);
  EXPECT_EQ(level.star1, 100);
  EXPECT_EQ(level.star3, 500);
  EXPECT_EQ(level.fields[0].bombTimer, 15);
  const SquareBlocks& square = level.fields[0].levelSquares[0];
  EXPECT_EQ(square.blockLayer, 1);
  EXPECT_EQ(square.obstacle, SquareTypesM3::NONE);
  EXPECT_EQ(square.teleportCoordinatesLinked, glm::ivec2(-1, -1));
  EXPECT_FALSE(square.item.has_value());
}

TEST(LevelFileLoaderTest, UnknownFieldsAreIgnoredWithOneWarning) {
  LogCapture log;
  json j = BaseLevel();
  j["levelData"]["speed"] = 3;
  j["levelData"]["fields"][0]["levelSquares"][2]["colour"] = "red";
  ASSERT_TRUE(LoadLevelContainer(3, j.dump()));
  // The two unknown keys sit at different depths, yet a file gives a single warning that lists
  // both paths. One line per key could flood the log for a large board.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
  EXPECT_NE(log.lines[0].second.find("levelData.speed"), std::string::npos) << log.lines[0].second;
  EXPECT_NE(log.lines[0].second.find("levelSquares[2].colour"), std::string::npos) << log.lines[0].second;
}

// A level that sets every stored field away from its construction value.
LevelContainer EveryField() {
  // Other tests read some of these values back, among them limit 61, bombTimer 9 and the 2 rows,
  // so a change here has to be made there too.
  LevelContainer container{LevelData(7)};
  LevelData& level = container.levelData;
  level.Name = "Seven";
  level.targetIndex = 2;
  level.limitType = LIMIT::TIME;
  level.ingrCountTarget = {3, 4};
  level.limit = 61;
  level.colorLimit = 6;
  level.star1 = 11;
  level.star2 = 22;
  level.star3 = 33;
  level.enableMarmalade = true;
  level.selectedTutorial = 5;
  level.currentSublevelIndex = 1;
  TargetContainer target;
  target.name = "JellyBlock";
  target.localization = LocalizationIndexFolder{{"Spread", 4}, {"Left", 5}};
  target.collectAction = CollectingTypes::Spread;
  target.setCount = SetCount::FromLevel;
  target.CanSwithSublevel = true;
  target.defaultSprites = SprArrays{{{{"Blocks/jelly_0", true}}}};
  target.prefabs = {"Blocks/JellyBlock", "Blocks/Other"};
  level.target = target;
  // The second entry is left at its construction values, so a default record goes through writing
  // and reading as well.
  level.subTargetsContainers = {SubTargetContainer("Blocks/JellyBlock", 9, "Blocks/jelly_0"), SubTargetContainer()};
  for (int f = 0; f < 2; ++f) {
    FieldData field;
    field.subLevel = f + 1;
    field.maxRows = 2;
    field.maxCols = 3;
    field.noRegenLevel = true;
    field.row = 4;
    field.bombTimer = 9;
    field.layers = 3;
    // Must equal maxRows * maxCols, 2 * 3 = 6, because the loader refuses a field whose square
    // count does not match its size.
    field.levelSquares.assign(6, SquareBlocks{});
    // Index 4 is row 1, column 1 in a field three columns wide (1 * 3 + 1), which agrees with the
    // position set below. The other five squares keep their construction values.
    SquareBlocks& square = field.levelSquares[4];
    square.blocks = {{SquareTypesM3::EmptySquare}, {SquareTypesM3::BigBlock, true, {1, 0}, true, {2, 2}}};
    square.block = SquareTypesM3::BigBlock;
    square.blockLayer = 2;
    square.obstacle = SquareTypesM3::WireBlock;
    square.obstacleLayer = 3;
    square.position = {1, 1};
    square.direction = {1, 0};
    square.enterSquare = true;
    square.isEnterTeleport = true;
    square.teleportCoordinatesLinked = {2, 0};
    square.teleportCoordinatesLinkedBack = {0, 1};
    square.guiRect = {1.5f, 2, 3, 4};
    square.item = ItemForEditor{-1, ItemsTypesM3::MARMALADE, "Items/m", "Items/Marmalade", true, {{0, 0}, {2, 1}}, 3};
    level.fields.push_back(field);
  }
  return container;
}

TEST(LevelFileLoaderTest, WriteThenReadKeepsEveryStoredField) {
  const LevelContainer original = EveryField();
  const std::string text = WriteLevelContainer(original);
  const auto loaded = LoadLevelContainer(7, text);
  ASSERT_TRUE(loaded) << loaded.error();
  // Comparing the two texts covers every field the writer puts out, without listing them here.
  EXPECT_EQ(WriteLevelContainer(loaded.value()), text);
  // A field that the writer leaves out would be missing from both texts and go unnoticed above, so
  // some deeply nested values are checked directly.
  const SquareBlocks& square = loaded->levelData.fields[1].levelSquares[4];
  EXPECT_EQ(square.guiRect, (engine::Rect{1.5f, 2, 3, 4}));
  EXPECT_EQ(square.blocks[1].originalPos, glm::ivec2(1, 0));
  ASSERT_TRUE(square.item);
  EXPECT_EQ(square.item->TargetMarmaladePositions.size(), 2u);
  EXPECT_EQ(loaded->levelData.target->prefabs.size(), 2u);

  TargetLevel goals;
  // The two sprites carry opposite flags, so a reader that gave every sprite the same flag would
  // be caught.
  goals.targets.push_back({{5}, {{"UI/star", true}, {"UI/other", false}}, {2}, true, {true}});
  const auto goalsBack = LoadTargetLevel(7, WriteTargetLevel(goals));
  ASSERT_TRUE(goalsBack) << goalsBack.error();
  EXPECT_EQ(WriteTargetLevel(goalsBack.value()), WriteTargetLevel(goals));

  TargetEditorScriptable shared;
  shared.targets = {*original.levelData.target};
  const auto sharedBack = LoadTargetEditorScriptable(WriteTargetEditorScriptable(shared));
  ASSERT_TRUE(sharedBack) << sharedBack.error();
  EXPECT_EQ(WriteTargetEditorScriptable(sharedBack.value()), WriteTargetEditorScriptable(shared));
}

TEST(LevelFileLoaderTest, LevelListReadsEachEntryAsItsLevel) {
  LevelScriptable list;
  list.levels = {EveryField().levelData, EveryField().levelData};
  const auto loaded = LoadLevelScriptable(WriteLevelScriptable(list));
  ASSERT_TRUE(loaded) << loaded.error();
  ASSERT_EQ(loaded->levels.size(), 2u);
  EXPECT_EQ(loaded->levels[1].fields[0].bombTimer, 9);
  LogCapture log;
  json broken = json::parse(WriteLevelScriptable(list));
  // Only the second entry is broken, so the path in the error must say levels[1]. It names maxCols
  // and not levelSquares: the zero size is refused itself, before the square count is compared
  // with it.
  broken["levels"][1]["fields"][0]["maxCols"] = 0;
  const auto refused = LoadLevelScriptable(broken.dump());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("Levels/LevelScriptable: levels[1].fields[0].maxCols"), std::string::npos)
      << refused.error();
}

TEST(LevelFileLoaderTest, TwoLoadsAreIndependentRecords) {
  const std::string text = WriteLevelContainer(EveryField());
  auto first = LoadLevelContainer(7, text);
  auto second = LoadLevelContainer(7, text);
  ASSERT_TRUE(first && second);
  LevelData& a = first->levelData;
  const LevelData& b = second->levelData;
  // Each loaded record gets an identity of its own, for the level and for its fields, even when
  // the text is the same.
  EXPECT_NE(a.hashCode.value(), b.hashCode.value());
  EXPECT_NE(a.fields[0].hashCode.value(), b.fields[0].hashCode.value());
  // Changes the first record at every depth: a plain value, a field, a square and that square's
  // list of layers. If the two loads shared any of this storage, the second record would show it
  // below.
  a.limit = 1;
  a.fields[0].maxRows = 9;
  a.fields[0].levelSquares[4].block = SquareTypesM3::NONE;
  a.fields[0].levelSquares[4].blocks.clear();
  // Runs on the first record after its layers were cleared; whatever it recomputes there must not
  // reach the second.
  a.CheckLayers();
  EXPECT_EQ(b.limit, 61);
  EXPECT_EQ(b.fields[0].maxRows, 2);
  EXPECT_EQ(b.fields[0].levelSquares[4].block, SquareTypesM3::BigBlock);
  EXPECT_EQ(b.fields[0].levelSquares[4].blocks.size(), 2u);
}

TEST(LevelDataTest, ACopyHasItsOwnIdentity) {
  const LevelData level(4);
  const LevelData copy = level;
  EXPECT_NE(copy.hashCode.value(), level.hashCode.value());
  LevelData assigned(5);
  const int identity = assigned.hashCode.value();
  // Assignment copies the data but not the identity: the name becomes "Level 4" while the hash
  // code stays the one this object was built with.
  assigned = level;
  EXPECT_EQ(assigned.hashCode.value(), identity);
  EXPECT_EQ(assigned.Name, "Level 4");
}

struct Conversion {
  const char* name;
  SquareBlocks square;
  int fieldLayers;
  std::vector<SquareTypesM3> expected;
};

// Leaves the list of layers empty, which is what marks a square as still stored in the block and
// obstacle form.
SquareBlocks Unlayered(SquareTypesM3 block, int blockLayer, SquareTypesM3 obstacle, int obstacleLayer) {
  SquareBlocks square;
  square.block = block;
  square.blockLayer = blockLayer;
  square.obstacle = obstacle;
  square.obstacleLayer = obstacleLayer;
  return square;
}

// A stack is built from the bottom: one EmptySquare, then the block repeated blockLayer times,
// then the obstacle repeated obstacleLayer times. Sugar once under solid twice gives 1 + 1 + 2 = 4
// layers. An EmptySquare block adds nothing to the base, and a NONE block gives no layers at all,
// even with an obstacle set.
const Conversion CONVERSIONS[] = {
    {"SugarUnderTwoSolid", Unlayered(SquareTypesM3::SugarSquare, 1, SquareTypesM3::SolidBlock, 2), 0,
     {SquareTypesM3::EmptySquare, SquareTypesM3::SugarSquare, SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock}},
    {"PlainSquare", Unlayered(SquareTypesM3::EmptySquare, 1, SquareTypesM3::NONE, 1), 0, {SquareTypesM3::EmptySquare}},
    {"HoleStaysWithoutLayers", Unlayered(SquareTypesM3::NONE, 1, SquareTypesM3::SolidBlock, 2), 0, {}},
    {"ZeroRunAddsNothing", Unlayered(SquareTypesM3::SolidBlock, 0, SquareTypesM3::NONE, 1), 0,
     {SquareTypesM3::EmptySquare}},
    {"LayeredFieldIsLeftAlone", Unlayered(SquareTypesM3::SolidBlock, 2, SquareTypesM3::NONE, 1), 1, {}},
};

class ConversionTest : public testing::TestWithParam<Conversion> {};

TEST_P(ConversionTest, StoredSquareBecomesLayers) {
  FieldData field;
  field.maxRows = 1;
  field.maxCols = 2;
  field.layers = GetParam().fieldLayers;
  // Its block says SolidBlock, but it already holds one EmptySquare layer. Converting it again
  // would change that list, so a size still at 1 shows it was skipped.
  SquareBlocks layered = Unlayered(SquareTypesM3::SolidBlock, 1, SquareTypesM3::NONE, 1);
  layered.blocks = {{SquareTypesM3::EmptySquare}};
  field.levelSquares = {GetParam().square, layered};
  // Works only on a field whose layers count is 0; any other count means the field is already
  // layered.
  field.ConvertToLayered();
  std::vector<SquareTypesM3> kinds;
  for (const auto& layer : field.levelSquares[0].blocks) kinds.push_back(layer.squareType);
  EXPECT_EQ(kinds, GetParam().expected);
  // A square that already has layers is not touched, whatever its block says.
  EXPECT_EQ(field.levelSquares[1].blocks.size(), 1u);
  if (GetParam().fieldLayers == 0) {
    // The count becomes the height of the tallest stack and at least 1: 4 for the sugar case, 1
    // for the hole. The second square is one layer high, so it never raises the result.
    EXPECT_EQ(field.layers, std::max<int>(1, static_cast<int>(kinds.size())));
  } else {
    EXPECT_EQ(field.layers, GetParam().fieldLayers);
  }
}

INSTANTIATE_TEST_SUITE_P(Squares, ConversionTest, testing::ValuesIn(CONVERSIONS),
                         [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

}  // namespace
