/*
 * Checks that stored preferences outlive a runtime when the next one uses the same data folder,
 * and that a runtime given no folder does not see an earlier one's values.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

TEST(RuntimePrefsTest, QuittingSavesAndARestartOnTheSameFolderReadsIt) {
  // The process id keeps test processes running side by side out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("bimbly-restart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    TestRuntime rt(TestRuntime::Options{.dataDir = dir});
    Prefs::SetInt("Pref_Coins", 42);
    Prefs::SetString("Unsaved_Until_Quit", "yes");
  }  // the runtime quits here
  {
    TestRuntime rt(TestRuntime::Options{.dataDir = dir});
    EXPECT_EQ(Prefs::GetInt("Pref_Coins", 0), 42);
    EXPECT_EQ(Prefs::GetString("Unsaved_Until_Quit"), "yes");
  }
  std::filesystem::remove_all(dir);
}

TEST(RuntimePrefsTest, EachFreshRuntimeStartsFromDefaults) {
  {
    TestRuntime rt;
    Prefs::SetInt("Pref_Level", 7);
  }
  TestRuntime rt;
  EXPECT_FALSE(Prefs::HasKey("Pref_Level"));
}

}  // namespace
}  // namespace engine
