/*
 * Checks the table that maps sorting layer names to ids, and how a renderer picks its layer
 * through it. An id is the layer's place in the list, with Default at 0. The table works without a
 * runtime, as the first test shows.
 */
#include "engine/render/sorting_layer.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

TEST(SortingLayerTest, DefaultIsZeroAndAddedNamesTakeTheNextIdsInOrder) {
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  EXPECT_EQ(SortingLayer::IDToName(0), "Default");
  // Other tests in the process may have added layers already, so the expected ids count from the
  // current size.
  const int before = static_cast<int>(SortingLayer::layers().size());
  const int mask = SortingLayer::Add("Sorting test: mask");
  const int ui = SortingLayer::Add("Sorting test: UI");
  EXPECT_EQ(mask, before);
  EXPECT_EQ(ui, before + 1);
  EXPECT_EQ(SortingLayer::Add("Sorting test: mask"), mask) << "adding again keeps the id";
  EXPECT_EQ(SortingLayer::NameToID("Sorting test: UI"), ui);
  EXPECT_EQ(SortingLayer::IDToName(ui), "Sorting test: UI");
  EXPECT_EQ(SortingLayer::layers().back(), "Sorting test: UI");
  EXPECT_EQ(SortingLayer::NameToID("Sorting test: never added"), -1);
  EXPECT_EQ(SortingLayer::IDToName(-1), "");
  EXPECT_EQ(SortingLayer::IDToName(ui + 1000), "");
}

TEST(SortingLayerTest, RendererTakesLayersByNameAndUnknownNamesFallBackToDefault) {
  TestRuntime rt;
  const int ui = SortingLayer::Add("UI");
  auto* sr = GameObject::Create("Item")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sr->sortingLayerID, 0);
  EXPECT_EQ(sr->sortingLayerName(), "Default");
  sr->SetSortingLayerName("UI");
  sr->sortingOrder = 10;
  EXPECT_EQ(sr->sortingLayerID, ui);
  EXPECT_EQ(sr->sortingLayerName(), "UI");
  sr->SetSortingLayerName("Sorting test: misspelt");
  // The lookup's -1 for an unknown name must not reach the renderer; it takes 0, logs the name and
  // keeps its sorting order.
  EXPECT_EQ(sr->sortingLayerID, 0);
  EXPECT_TRUE(rt.LogContains("'Sorting test: misspelt' is not defined"));
  EXPECT_EQ(sr->sortingOrder, 10);
}

}  // namespace
}  // namespace engine
