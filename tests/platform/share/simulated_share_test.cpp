/*
 * Checks that the simulated share service accepts an existing regular file and refuses other
 * paths, with the outcome visible in the return value, the list of shared items and the log.
 */
#include "platform/share/simulated_share.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

TEST(SimulatedShareTest, SharesAnExistingFileAndRefusesAnythingElse) {
  engine::TestRuntime rt;
  auto& share = SimulatedShare::Current();
  ASSERT_EQ(&Services::Share(), &share);
  const auto picture = rt.dataDir() / "picture.png";
  std::ofstream(picture) << "png";

  EXPECT_TRUE(share.ShareFile(picture, "Bimbly"));
  EXPECT_FALSE(share.ShareFile(rt.dataDir() / "missing.png", "Bimbly"));
  // The data folder exists but is a directory, so existence alone is not enough.
  EXPECT_FALSE(share.ShareFile(rt.dataDir(), "Bimbly"));
  EXPECT_TRUE(rt.LogContains("missing.png is not a file that can be shared"));
  ASSERT_EQ(share.shared().size(), 1u);
  EXPECT_EQ(share.shared()[0].file, picture);
  EXPECT_EQ(share.shared()[0].subject, "Bimbly");
  // Refused attempts are logged as calls too.
  EXPECT_EQ(share.callLog().Count("ShareFile"), 3);
}

}  // namespace
}  // namespace platform
