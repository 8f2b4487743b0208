/*
 * Checks that the static Prefs facade reads and writes whichever PrefsStore was last given to
 * Prefs::Use, keeps values in memory when given null, and passes on a store's failed save. The
 * store in use is a local of the test body, so the fixture has to detach it afterwards.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_folder.h"

namespace engine {
namespace {

class PrefsTest : public PrefsTestFolder {
 protected:
  // The test's store is already destroyed here, so the facade lets go of it first; DeleteAll then
  // clears the in-memory values before the next test.
  void TearDown() override {
    Prefs::Use(nullptr);
    Prefs::DeleteAll();
    PrefsTestFolder::TearDown();
  }
};

TEST_F(PrefsTest, ForwardsToTheStoreInUse) {
  PrefsStore store(PrefsPath());
  Prefs::Use(&store);
  Prefs::SetInt("Pref_Coins", 12);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("Pref_Character_Name", "Bo");
  EXPECT_EQ(store.GetInt("Pref_Coins"), 12);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("Pref_Character_Name"), "Bo");
  EXPECT_EQ(Prefs::GetInt("missing", 4), 4);

  Prefs::DeleteKey("volume");
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_TRUE(Prefs::HasKey("Pref_Coins"));
  ASSERT_TRUE(Prefs::Save());
  // A second store on the same path sees 12 only if Save reached the file.
  EXPECT_EQ(PrefsStore(PrefsPath()).GetInt("Pref_Coins"), 12);

  Prefs::DeleteAll();
  EXPECT_FALSE(store.HasKey("Pref_Coins"));
}

TEST_F(PrefsTest, WithoutAStoreValuesLiveInMemoryOnly) {
  PrefsStore store(PrefsPath());
  Prefs::Use(&store);
  Prefs::Use(nullptr);
  Prefs::SetInt("Pref_Coins", 3);
  EXPECT_EQ(Prefs::GetInt("Pref_Coins"), 3);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(store.HasKey("Pref_Coins"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsTest, FailedSaveIsReportedThroughTheFacade) {
  // A plain file stands where the store's path needs a folder, so the save cannot succeed.
  WriteBytes(folder_ / "plain_file", "x");
  PrefsStore store(folder_ / "plain_file" / "prefs.sqlite");
  Prefs::Use(&store);
  Prefs::SetInt("a", 1);
  EXPECT_FALSE(Prefs::Save());
}

}  // namespace
}  // namespace engine
