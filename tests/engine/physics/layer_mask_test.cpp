/*
 * Checks the two-way table between layer names and numbers, and the masks built from it. Lookups
 * report failure by value, -1 or an empty string, while bad input is also logged.
 */
#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

TEST(LayerMaskTest, BuiltInAndRegisteredNamesMapToNumbers) {
  TestRuntime rt;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // Registration has to precede the lookups below. The mask sets one bit per layer: 4096 for layer
  // 12 plus 1 for layer 0, so 4097.
  LayerMask::RegisterLayer(12, "Item");
  EXPECT_EQ(LayerMask::NameToLayer("Item"), 12);
  EXPECT_EQ(LayerMask::LayerToName(12), "Item");
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  EXPECT_EQ(LayerMask::GetMask({"Item", "Default"}), (1 << 12) | 1);
}

TEST(LayerMaskTest, BadNamesAndNumbersAreReported) {
  TestRuntime rt;
  EXPECT_EQ(LayerMask::GetMask({"Missing"}), 0);
  EXPECT_TRUE(rt.LogContains("no layer is named 'Missing'"));
  // Rejected registrations must leave the table unchanged, so the names stay unknown and layer 20
  // stays unnamed.
  LayerMask::RegisterLayer(32, "TooHigh");
  LayerMask::RegisterLayer(-1, "TooLow");
  LayerMask::RegisterLayer(20, "");
  EXPECT_EQ(LayerMask::NameToLayer("TooHigh"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("TooLow"), -1);
  EXPECT_EQ(LayerMask::LayerToName(20), "");
  EXPECT_EQ(LayerMask::LayerToName(99), "");
  EXPECT_TRUE(rt.LogContains("outside 0-31"));
  EXPECT_TRUE(rt.LogContains("needs a name"));
}

}  // namespace
}  // namespace engine
