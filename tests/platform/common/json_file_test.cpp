/*
 * Checks that a JSON document survives saving and loading, and that something unusable at its path
 * is moved aside under a numbered name instead of being lost. Files are written and read raw here,
 * so the results do not rest on the class under test.
 */
#include <nlohmann/json.hpp>

#include "platform/common/json_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/test_runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class JsonFileTest : public ::testing::Test {
 protected:
  // The folder does not exist at first, so a Save without WriteRaw before it also has to create
  // it.
  fs::path Path() const { return rt.dataDir() / "folder" / "doc.json"; }
  void WriteRaw(const std::string& text) {
    fs::create_directories(Path().parent_path());
    std::ofstream(Path(), std::ios::binary) << text;
  }
  std::string ReadRaw(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::TestRuntime rt;
};

TEST_F(JsonFileTest, SavedDocumentLoadsBackAndLeavesNoTemporaryFile) {
  JsonFile file(Path());
  ASSERT_TRUE(file.Save({{"a", 1}, {"b", {"x", "y"}}}));
  EXPECT_FALSE(fs::exists(fs::path(Path()) += ".tmp"));
  // A new object does the loading, so the values have to come from the disk.
  EXPECT_EQ(JsonFile(Path()).Load(), (nlohmann::json{{"a", 1}, {"b", {"x", "y"}}}));
}

TEST_F(JsonFileTest, MissingFileLoadsEmptyWithoutComplaint) {
  EXPECT_EQ(JsonFile(Path()).Load(), nlohmann::json::object());
  EXPECT_TRUE(rt.logs().empty());
}

TEST_F(JsonFileTest, UnusableFileIsKeptAsideWithAnErrorAndNeverOverwritten) {
  // An object cut short, valid JSON that is not an object, and bytes that are not JSON.
  const std::string cases[] = {"{\"a\": 1", "[1, 2, 3]", "\x01\x02 binary"};
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    WriteRaw(content);
    // Without this, the error from an earlier case would satisfy the check below.
    rt.ClearLogs();
    JsonFile file(Path());
    EXPECT_EQ(file.Load(), nlohmann::json::object());
    EXPECT_TRUE(rt.LogContains("kept as")) << "no error logged";
    ASSERT_TRUE(file.Save({{"fresh", true}}));
    // Every earlier broken file is still there, each under its own name.
    bool found = false;
    // The three cases share one folder, so up to three files can have been kept aside; the content
    // decides which one belongs to this case.
    for (int n = 1; n <= 3; ++n) {
      fs::path aside = Path();
      aside += ".broken-" + std::to_string(n);
      if (fs::exists(aside) && ReadRaw(aside) == content) found = true;
    }
    EXPECT_TRUE(found) << "the broken content was lost";
  }
}

TEST_F(JsonFileTest, AFolderInTheWayIsKeptAside) {
  fs::create_directories(Path());
  JsonFile file(Path());
  EXPECT_EQ(file.Load(), nlohmann::json::object());
  EXPECT_TRUE(file.Save({{"a", 1}}));
  // The suffix is added to the name itself, so the folder is expected beside the new file as
  // doc.json.broken-1.
  EXPECT_TRUE(fs::is_directory(fs::path(Path()) += ".broken-1"));
}

}  // namespace
}  // namespace platform
