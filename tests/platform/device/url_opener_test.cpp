/*
 * Tests how links are opened, at two levels. The first tests go through the opener service, which
 * filters a link, hands it to a replaceable function and records it if that succeeds. The fixture
 * tests call the desktop functions directly and let them start a real child process, a small
 * script placed on PATH, whose output file shows what was passed.
 */
#include "platform/device/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(UrlOpenerTest, ForeignSchemeIsRefusedLoggedAndNeverReachesTheOpener) {
  engine::TestRuntime rt;
  auto& urls = Services::Urls();
  std::vector<std::string> handed;
  urls.SetOpener([&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  EXPECT_FALSE(urls.OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(urls.OpenURL(""));
  EXPECT_TRUE(urls.OpenURL("market://details?id=com.maker.game"));
  EXPECT_TRUE(urls.OpenURL("https://example.com/licence"));
  EXPECT_EQ(handed, (std::vector<std::string>{"market://details?id=com.maker.game", "https://example.com/licence"}));
  // Only links that the opener accepted are listed here, whereas the call log also counts
  // refusals: four calls, two links.
  EXPECT_EQ(urls.opened(), handed);
  EXPECT_TRUE(rt.LogContains("refused \"file:///etc/passwd\""));
  EXPECT_EQ(urls.callLog().Count("OpenURL"), 4);
}

TEST(UrlOpenerTest, HeadlessRunRecordsOnlyAndAFailingOpenerIsReported) {
  engine::TestRuntime rt;
  auto& urls = UrlOpener::Current();
  // With no opener set, the call still succeeds and the link is recorded.
  EXPECT_TRUE(urls.OpenURL("https://example.com"));
  EXPECT_EQ(urls.opened(), (std::vector<std::string>{"https://example.com"}));
  urls.SetOpener([](const std::string&) { return false; });
  EXPECT_FALSE(urls.OpenURL("https://example.com/2"));
  // The second link was handed to an opener that returned false, so the list still holds only the
  // first.
  EXPECT_EQ(urls.opened().size(), 1u);
  EXPECT_TRUE(rt.LogContains("could not be opened"));
}

// A stand-in xdg-open on PATH that writes down the arguments it got.
class OpenWithDesktopTest : public ::testing::Test {
 protected:
  OpenWithDesktopTest() : bin(rt.dataDir() / "bin"), record(rt.dataDir() / "args.txt") {
    fs::create_directories(bin);
    const char* path = std::getenv("PATH");
    // getenv returns null when PATH is unset, and a std::string must not be built from null. The
    // copy also keeps the old value past the setenv below.
    saved_path = path ? path : "";
    setenv("PATH", bin.c_str(), 1);
  }
  ~OpenWithDesktopTest() override { setenv("PATH", saved_path.c_str(), 1); }

  // PATH holds only the stand-in, so its script names mv in full.
  void InstallOpener() {
    const fs::path script = bin / "xdg-open";
    // The script writes the argument count and the first argument to a .part file and then renames
    // it. The record therefore appears under its final name only when complete, and
    // WaitForRecord() cannot read half of it.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << record.string() << ".part\n/bin/mv "
                          << record.string() << ".part " << record.string() << "\n";
    chmod(script.c_str(), 0755);
  }
  std::string WaitForRecord() {
    // The opener is a separate process that may finish after the call that started it, so this
    // polls for up to 500 times 10 ms, or 5 s. If no record appears, the result is an empty
    // string.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Must stay ahead of bin and record: members are initialised in declaration order, and both
  // paths are built from rt.dataDir().
  engine::TestRuntime rt;
  fs::path bin;
  fs::path record;
  std::string saved_path;
};

TEST_F(OpenWithDesktopTest, PassesTheLinkAsOneArgumentWithoutAShell) {
  InstallOpener();
  // A shell would act on the semicolon, ${IFS} and $(id). Getting the same text back with an
  // argument count of 1 shows that none was interpreted.
  const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b='x'$(id)";
  EXPECT_TRUE(OpenWithDesktop(url));
  EXPECT_EQ(WaitForRecord(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(rt.dataDir() / "pwned"));
}

TEST_F(OpenWithDesktopTest, OnTheDesktopOnlyWebPagesReachTheOpenerStoreLinksAreLogged) {
  InstallOpener();
  EXPECT_TRUE(OpenOnDesktop("https://example.com/licence"));
  EXPECT_EQ(WaitForRecord(), "1\nhttps://example.com/licence\n");
  // Without this, the record left by the web link would look as if the store link had started the
  // opener.
  fs::remove(record);
  EXPECT_TRUE(OpenOnDesktop("market://details?id=com.maker.game"));
  EXPECT_TRUE(rt.LogContains("store link \"market://details?id=com.maker.game\" recorded only"));
  // There is no event to wait for when nothing should happen, so a wrongly started opener gets a
  // fixed time to leave its record.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(record)) << "the store link started the opener";
}

TEST_F(OpenWithDesktopTest, MissingOpenerIsAFailure) {
  // InstallOpener() is not called, so the only directory on PATH is empty.
  EXPECT_FALSE(OpenWithDesktop("https://example.com"));
  EXPECT_TRUE(rt.LogContains("cannot start xdg-open"));
}

}  // namespace
}  // namespace platform
