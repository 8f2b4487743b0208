/*
 * Checks what PrefsStore does with a file it cannot use: it keeps the bytes under a numbered name
 * beside the original, logs one error and starts empty. BROKEN_CASES lists ways to make such a
 * file, and one parameterized test runs them all. The remaining tests cover repeated breakage and
 * the empty file, which counts as new and not as broken.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using PrefsFileTest = PrefsTestFolder;

void Sql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // SQLite allocates the error text, so it is printed first and then released with sqlite3_free,
  // which accepts null.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// A file of ours holding "Pref_Coins" and enough text to span several pages.
void SaveOurs(const fs::path& path) {
  PrefsStore store(path);
  store.SetInt("Pref_Coins", 99);
  // 200 texts of 100 characters are 20000 bytes, enough for the damaged-page case, which needs
  // more than three pages of 4096.
  for (int i = 0; i < 200; ++i) store.SetString("filler_" + std::to_string(i), std::string(100, 'f'));
  ASSERT_TRUE(store.Save());
}

fs::path Aside(const fs::path& path, int n) { return path.string() + ".broken-" + std::to_string(n); }

struct BrokenCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

const BrokenCase BROKEN_CASES[] = {
    {"RandomBytes",
     [](const fs::path& path) {
       // The fixed seed gives the same bytes on every run.
       std::mt19937 random(7);
       std::string bytes(8192, '\0');
       for (char& byte : bytes) byte = static_cast<char>(random());
       WriteBytes(path, bytes);
     }},
    {"ShortText", [](const fs::path& path) { WriteBytes(path, "Pref_Coins=99\n"); }},
    {"ForeignSchema",
     [](const fs::path& path) {
       Sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('Pref_Coins', 99);");
     }},
    {"ForeignTableNamedLikeOurs",
     [](const fs::path& path) {
       // A table of the same name does not make the file ours, so its value must not be read.
       Sql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Pref_Coins', 99);");
     }},
    {"OursWithoutItsTable",
     [](const fs::path& path) {
       SaveOurs(path);
       Sql(path, "DROP TABLE prefs; CREATE TABLE other(x);");
     }},
    {"OursFromAnUnknownVersion",
     [](const fs::path& path) {
       SaveOurs(path);
       // Only the version number changes. The data is intact, yet the file must be set aside and
       // not read.
       Sql(path, "PRAGMA user_version=2;");
     }},
    {"OursWithADamagedPage",
     [](const fs::path& path) {
       SaveOurs(path);
       std::string bytes = ReadBytes(path);
       ASSERT_GT(bytes.size(), 3u * 4096);
       // Overwrites the second page except for its first 16 bytes. The first page, with the file
       // header, stays whole, so the damage lies behind a valid start.
       std::fill(bytes.begin() + 4096 + 16, bytes.begin() + 2 * 4096, '\xAB');
       WriteBytes(path, bytes);
     }},
    {"OursWithAnUnknownSchemaFormatInItsHeader",
     [](const fs::path& path) {
       SaveOurs(path);
       std::string bytes = ReadBytes(path);
       // Bytes 44 to 47 of an SQLite header hold the schema format number.
       std::fill(bytes.begin() + 44, bytes.begin() + 48, '\xFF');
       WriteBytes(path, bytes);
     }},
};

// The folder fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefsFileBroken : public PrefsTestFolder, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(PrefsFileBroken, IsKeptAsideWholeAndTheStoreStartsEmpty) {
  GetParam().make(PrefsPath());
  const std::string before = ReadBytes(PrefsPath());
  // An empty file would count as new, so the checks below would not be testing a broken one.
  ASSERT_FALSE(before.empty());
  // Building the case may itself use a store, so the log is cleared to count only the errors of
  // the open below.
  log_.clear();

  {
    PrefsStore store(PrefsPath());
    EXPECT_FALSE(store.HasKey("Pref_Coins"));
    ASSERT_EQ(Errors().size(), 1u);
    const std::string error = Errors()[0];
    // The name of the kept file begins with the original path, so the trailing space makes sure
    // the original is named on its own as well.
    EXPECT_NE(error.find(PrefsPath().string() + " "), std::string::npos) << error;
    EXPECT_NE(error.find(Aside(PrefsPath(), 1).string()), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(Aside(PrefsPath(), 1)), before);

    store.SetInt("Pref_Coins", 5);
    ASSERT_TRUE(store.Save());
  }
  // The replacement file must open normally: the value is there, and neither a second error nor a
  // second kept file appears.
  PrefsStore reopened(PrefsPath());
  EXPECT_EQ(reopened.GetInt("Pref_Coins"), 5);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_FALSE(fs::exists(Aside(PrefsPath(), 2)));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsFileBroken, ::testing::ValuesIn(BROKEN_CASES),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, EachBrokenFileGetsItsOwnName) {
  WriteBytes(PrefsPath(), "first broken file");
  PrefsStore first(PrefsPath());
  WriteBytes(PrefsPath(), "second broken file");
  // The name ending in 1 is taken by now, so the second file must get 2 and leave the first as it
  // was.
  PrefsStore second(PrefsPath());
  EXPECT_EQ(ReadBytes(Aside(PrefsPath(), 1)), "first broken file");
  EXPECT_EQ(ReadBytes(Aside(PrefsPath(), 2)), "second broken file");
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PrefsFileTest, EmptyFileIsTakenAsNew) {
  WriteBytes(PrefsPath(), "");
  PrefsStore store(PrefsPath());
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore(PrefsPath()).GetInt("a"), 1);
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(fs::exists(Aside(PrefsPath(), 1)));
}

}  // namespace
}  // namespace engine
