/*
 * Checks the values PrefsStore keeps, in memory and in its file. Most tests set values, call Save,
 * and open a second store on the same path to see what was committed; changes that were not saved
 * must not appear there. Put and ExpectHolds carry a typed value through the matching setter and
 * through all three getters. The later tests cover files that are locked or cannot be created,
 * where the store must report the error, keep its values in memory and leave the existing data
 * alone.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/prefs/prefs_test_folder.h"

namespace engine {
namespace {

using PrefsStoreTest = PrefsTestFolder;

// The three defaults differ from every value in TYPED_CASES, so a getter that returns its default
// cannot be mistaken for one that found the value.
constexpr int INT_DEFAULT = -12345;
constexpr float FLOAT_DEFAULT = -0.25f;
constexpr const char* STRING_DEFAULT = "default";

void Put(PrefsStore& store, const std::string& key, const PrefsValue& value) {
  // get_if gives null for every type but the one held, so at most one of the setters runs.
  if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
  if (const float* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
  if (const std::string* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

// The key reads back as `value` through its own getter and as the default through the others.
void ExpectHolds(const PrefsStore& store, const std::string& key, const PrefsValue& value) {
  EXPECT_TRUE(store.HasKey(key));
  const int* number = std::get_if<int>(&value);
  EXPECT_EQ(store.GetInt(key, INT_DEFAULT), number ? *number : INT_DEFAULT);
  const float* real = std::get_if<float>(&value);
  const float got = store.GetFloat(key, FLOAT_DEFAULT);
  // NaN is unequal even to itself, so it needs its own check. The exact NaN bits are not compared.
  if (real && std::isnan(*real)) {
    EXPECT_TRUE(std::isnan(got));
  } else {
    // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(real ? *real : FLOAT_DEFAULT)) << got;
  }
  const std::string* text = std::get_if<std::string>(&value);
  EXPECT_EQ(store.GetString(key, STRING_DEFAULT), text ? *text : STRING_DEFAULT);
}

struct TypedCase {
  const char* name;
  std::string key;
  PrefsValue value;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// One case per value, so a failure names the kind of value that was lost.
class PrefsStoreTypes : public PrefsTestFolder, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(PrefsStoreTypes, HoldsItsTypeInMemoryAndAcrossReopen) {
  // The first store is closed before the file is reopened, so the second check can only see what
  // Save wrote.
  const TypedCase& c = GetParam();
  {
    PrefsStore store(PrefsPath());
    Put(store, c.key, c.value);
    ExpectHolds(store, c.key, c.value);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore reopened(PrefsPath());
  ExpectHolds(reopened, c.key, c.value);
  EXPECT_TRUE(Errors().empty());
}

// Chosen for what a trip through a database could change. NaN has no stored form of its own in
// SQLite, 1e-40f is below the smallest normal float, and "42" must not come back as a number. The
// text with a NUL gets an explicit length, since the constructor would otherwise stop at the NUL.
// The quoted key must be handled as data and not as SQL, and the empty key is a valid key.
const TypedCase TYPED_CASES[] = {
    {"IntZero", "k", 0},
    {"IntNegative", "k", -7},
    {"IntMin", "k", std::numeric_limits<int>::min()},
    {"IntMax", "k", std::numeric_limits<int>::max()},
    {"FloatHalf", "k", 0.5f},
    {"FloatTenth", "k", 0.1f},
    {"FloatNegativeZero", "k", -0.0f},
    {"FloatSubnormal", "k", 1e-40f},
    {"FloatMax", "k", std::numeric_limits<float>::max()},
    {"FloatInfinity", "k", -std::numeric_limits<float>::infinity()},
    {"FloatNaN", "k", std::numeric_limits<float>::quiet_NaN()},
    {"StringEmpty", "k", std::string()},
    {"StringDate", "k", std::string("2024-01-02 03:04:05")},
    {"StringLooksLikeInt", "k", std::string("42")},
    {"StringLooksLikeFloat", "k", std::string("3.5")},
    {"StringUtf8", "k", std::string("Gr\u00fc\u00dfe \U0001F600")},
    {"StringWithNul", "k", std::string("a\0b", 3)},
    {"StringLong", "k", std::string(100000, 'x')},
    {"EmptyKey", "", 1},
    {"QuotedKey", "it's \"quoted\"; DROP TABLE prefs", 2},
    {"Utf8Key", "Pref_\u00e9t\u00e9", std::string("summer")},
};

// Test names allow only letters, digits and underscores, so the case name is used and not the key.
INSTANTIATE_TEST_SUITE_P(Values, PrefsStoreTypes, ::testing::ValuesIn(TYPED_CASES),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AbsentKeyReadsAsDefaults) {
  PrefsStore store(PrefsPath());
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetString("missing", "none"), "none");
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheType) {
  {
    PrefsStore store(PrefsPath());
    store.SetInt("k", 5);
    // A key holds a single value whatever its type, so the int must be gone from GetInt both now
    // and after reopening.
    store.SetString("k", "five");
    ExpectHolds(store, "k", std::string("five"));
    ASSERT_TRUE(store.Save());
  }
  PrefsStore reopened(PrefsPath());
  ExpectHolds(reopened, "k", std::string("five"));
}

TEST_F(PrefsStoreTest, LaterSaveReplacesEarlierOne) {
  {
    PrefsStore store(PrefsPath());
    store.SetInt("Pref_Coins", 1);
    store.SetString("Pref_Character_Name", "Bo");
    ASSERT_TRUE(store.Save());
    // The second Save changes one key and adds another. The name is not set again and must still
    // survive.
    store.SetInt("Pref_Coins", 2);
    store.SetFloat("Volume", 1.5f);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore reopened(PrefsPath());
  EXPECT_EQ(reopened.GetInt("Pref_Coins"), 2);
  EXPECT_EQ(reopened.GetString("Pref_Character_Name"), "Bo");
  EXPECT_EQ(reopened.GetFloat("Volume"), 1.5f);
}

TEST_F(PrefsStoreTest, UnsavedChangesAreLostOnReopen) {
  {
    PrefsStore store(PrefsPath());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // These two changes are left unsaved on purpose: closing the store must not write them.
    store.SetInt("a", 2);
    store.SetString("b", "new");
  }
  PrefsStore reopened(PrefsPath());
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_FALSE(reopened.HasKey("b"));
}

// Each removal is checked three times: in memory at once, in the file before Save, where the key
// must still exist, and in the file afterwards.
TEST_F(PrefsStoreTest, DeletionsReachTheFileOnlyOnSave) {
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> remove;
    bool b_kept;
  };
  const Case cases[] = {
      {"DeleteKey", [](PrefsStore& store) { store.DeleteKey("a"); }, true},
      {"DeleteKeyAlsoOfAbsentKey",
       [](PrefsStore& store) {
         // Deleting a key that does not exist must neither fail nor disturb the deletion that
         // follows.
         store.DeleteKey("never");
         store.DeleteKey("a");
       },
       true},
      {"DeleteAll", [](PrefsStore& store) { store.DeleteAll(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts without a file. The stores of the previous round are already closed, as
    // they live inside the loop body.
    std::filesystem::remove(PrefsPath());
    PrefsStore store(PrefsPath());
    store.SetInt("a", 1);
    store.SetString("b", "two");
    ASSERT_TRUE(store.Save());

    c.remove(store);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.HasKey("b"), c.b_kept);
    EXPECT_TRUE(PrefsStore(PrefsPath()).HasKey("a")) << "deleted before Save";

    ASSERT_TRUE(store.Save());
    PrefsStore reopened(PrefsPath());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.HasKey("b"), c.b_kept);
  }
}

TEST_F(PrefsStoreTest, CreatesMissingFolders) {
  // Neither folder exists yet, so the store has to create both levels before it can write.
  const auto path = folder_ / "a" / "b" / "prefs.sqlite";
  {
    PrefsStore store(path);
    store.SetInt("x", 9);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(PrefsStore(path).GetInt("x"), 9);
  EXPECT_TRUE(Errors().empty());
}

// Another connection holding the file's lock, as a second copy of the game would.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    // The transaction is left open, and the lock lasts until the connection closes.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~FileLock() { Release(); }
  void Release() {
    // Closing rolls back the open transaction and so frees the lock. Clearing the pointer makes a
    // second call do nothing, so the destructor may follow an explicit Release.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(PrefsStoreTest, FailedSaveIsReportedAndKeepsBothStates) {
  PrefsStore store(PrefsPath());
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("level", 2);

  // The lock is taken while the store is already in use, so only the save fails and not the open.
  FileLock lock(PrefsPath());
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find(PrefsPath().string()), std::string::npos) << Errors()[0];
  EXPECT_EQ(store.GetInt("level"), 2);
  // Released before new stores open the file, as they would otherwise meet the lock themselves.
  lock.Release();

  EXPECT_EQ(PrefsStore(PrefsPath()).GetInt("level"), 1);
  // The failed save lost nothing: the same store can save again, and the file goes from 1 to 2.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore(PrefsPath()).GetInt("level"), 2);
}

TEST_F(PrefsStoreTest, FileLockedAtOpenIsNeitherMovedNorOverwritten) {
  {
    PrefsStore store(PrefsPath());
    store.SetInt("level", 7);
    ASSERT_TRUE(store.Save());
  }
  const std::string before = ReadBytes(PrefsPath());
  FileLock lock(PrefsPath());
  PrefsStore blocked(PrefsPath());
  // The lock is gone before anything is saved, so the failure below comes from the failed open and
  // not from a lock still held.
  lock.Release();
  EXPECT_FALSE(blocked.HasKey("level"));
  EXPECT_FALSE(Errors().empty());

  blocked.SetInt("level", 1);
  // This store never saw level 7. Letting it save would replace good data with its own nearly
  // empty state, so it must refuse even though the file is free again.
  EXPECT_FALSE(blocked.Save());
  EXPECT_EQ(ReadBytes(PrefsPath()), before);
  EXPECT_FALSE(std::filesystem::exists(PrefsPath().string() + ".broken-1"));
  EXPECT_EQ(PrefsStore(PrefsPath()).GetInt("level"), 7);
}

TEST_F(PrefsStoreTest, UnusableLocationKeepsValuesInMemoryAndFailsSave) {
  WriteBytes(folder_ / "plain_file", "not a folder");
  std::filesystem::create_directory(folder_ / "folder.sqlite");
  // In the first path a plain file stands where a folder is needed; in the second the path itself
  // is a folder.
  const std::filesystem::path paths[] = {folder_ / "plain_file" / "prefs.sqlite", folder_ / "folder.sqlite"};
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    // Cleared for each path so that the counts start at zero: one error from opening and a second
    // from the failed Save.
    log_.clear();
    PrefsStore store(path);
    EXPECT_EQ(Errors().size(), 1u);
    store.SetInt("x", 3);
    EXPECT_EQ(store.GetInt("x"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Errors().size(), 2u);
  }
  // What stood in the way must be left as it was, neither replaced nor renamed.
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "folder.sqlite"));
  EXPECT_EQ(ReadBytes(folder_ / "plain_file"), "not a folder");
}

TEST_F(PrefsStoreTest, MemoryStoreWorksWithoutAFile) {
  // A store made without a path has no file, and its Save still reports success.
  PrefsStore store;
  store.SetString("name", "Bo");
  EXPECT_EQ(store.GetString("name"), "Bo");
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace engine
