// The recycled list: views only for the rows in sight over 300 rows, reused while
// scrolling, found again after a jump, and rebuilt for a shorter list.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/recyclable_list_handler_zm.h"
#include "scroll_list_fixture.h"

namespace game {
namespace {

using testing::Range;

// Scrolls a list of 300 rows and checks which of them have a view. The handler is built in the
// fixture with RowView as its prefab; ScrollTo moves the content and runs a frame, and Shown reads
// the rows back from the active views in the handler's pool. Each row's data equals its index, so
// a view's number tells directly which row it stands for. The sizes make ten rows fill the
// viewport, which the expected ranges are worked out from.
constexpr float ROW = 60;
constexpr float VIEWPORT = 600;  // ten rows in sight

// Records what the handler does to it: how often it was initialized and which row it holds, with
// -1 after removal. Clone copies the object with its counters, so copies start from the prefab's
// values.
class RowView : public RecyclableListItemZM<int> {
 public:
  int initialized = 0;
  int shownRow = -1;
  void Initialize(const int&) override { ++initialized; }
  void Setup(const int& row) override { shownRow = row; }
  void Removed() override { shownRow = -1; }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RowView>(*this); }
};

class RecyclableListTest : public ::testing::Test {
 protected:
  RecyclableListTest() : list_(VIEWPORT, ROW), scroll(list_.scroll), content_(list_.content) {
    prefab = list_.row->AddComponent<RowView>();
    std::vector<int> rows(300);
    std::iota(rows.begin(), rows.end(), 0);
    list = std::make_unique<RecyclableListHandlerZM<int>>(rows, prefab, content_, scroll);
    // Both callbacks are set before Setup, which creates the first views; set later, the count
    // would miss them.
    list->OnListItemCreated = [this](RecyclableListItemZM<int>*) { ++created; };
    list->OnListItemClicked = [this](const int& row) { clicked.push_back(row); };
    list->Setup();
    rt.Step();
  }
  void ScrollTo(float offset) {
    // A positive y moves the content up, which brings later rows into sight.
    content_->SetAnchoredPosition({0, offset});
    rt.Step();
  }
  // The rows that have a view now, in order.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& ref : list->listItemPool().poolObjects()) {
      auto* v = ref.get()->GetComponent<RowView>();
      // Free views stay in the pool switched off, so only the active ones count as shown.
      if (ref.get()->activeSelf()) out.push_back(v->shownRow);
    }
    // The pool is in creation order, which stops matching row order once views are reused.
    std::sort(out.begin(), out.end());
    return out;
  }

  engine::TestRuntime rt;
  testing::ScrollListFixture list_;
  engine::ScrollRect* scroll;
  engine::RectTransform* content_;
  RowView* prefab;
  // Declared after the runtime, so it is destroyed before it, while the objects it refers to still
  // exist.
  std::unique_ptr<RecyclableListHandlerZM<int>> list;
  int created = 0;
  std::vector<int> clicked;
};

TEST_F(RecyclableListTest, ThreeHundredRowsHaveViewsOnlyWhileInSight) {
  EXPECT_EQ(Shown(), Range(0, 9));
  EXPECT_EQ(content_->sizeDelta.y, 300 * ROW);
  // Half-row steps also stop where rows are cut at both edges. The last offset is 290 * 60 =
  // 17400, which is the content's 18000 less the viewport's 600.
  for (float offset = 0; offset <= 290 * ROW; offset += ROW / 2) ScrollTo(offset);
  EXPECT_EQ(Shown(), Range(290, 299));
  EXPECT_LE(list->listItemPool().poolObjects().size(), 12u) << "views are handed on, never one per row";
  const int made = created;
  for (float offset = 290 * ROW; offset >= 0; offset -= ROW) ScrollTo(offset);
  EXPECT_EQ(Shown(), Range(0, 9));
  EXPECT_EQ(created, made) << "scrolling back reuses them";
  // The prefab is only cloned and never serves as a view itself.
  EXPECT_EQ(prefab->initialized, 0);
}

TEST_F(RecyclableListTest, AJumpFindsTheRowsInSightFromTheOldPlaceInEitherDirection) {
  // The offset is 9030 and the viewport ends at 9630, so rows 150 to 160 are touched: eleven, the
  // first and last only by half.
  ScrollTo(150 * ROW + ROW / 2);
  EXPECT_EQ(Shown(), Range(150, 160));
  EXPECT_EQ(list->topItemIndex, 150);
  EXPECT_EQ(list->bottomItemIndex, 160);
  ScrollTo(20 * ROW);
  EXPECT_EQ(Shown(), Range(20, 29));
}

TEST_F(RecyclableListTest, AShorterListSwitchesOffTheSurplusSlotsAndShowsTheTop) {
  ScrollTo(100 * ROW);
  list->UpdateDataObjects({7, 8, 9});
  EXPECT_EQ(content_->anchoredPosition().y, 0);
  int activeSlots = 0;
  // The slots are the content's own children, one for each row, and are counted apart from the
  // views.
  for (engine::GameObject* child : content_->gameObject()->children())
    if (child->name == "list_item" && child->activeSelf()) ++activeSlots;
  EXPECT_EQ(activeSlots, 3);
  EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
  rt.Step();
  // Three rows are 180 high in a viewport of 600.
  ScrollTo(ROW);  // the content no longer overflows: nothing to walk past
  EXPECT_EQ(Shown().size(), 3u);
  list->UpdateDataObjects({});
  ScrollTo(ROW);
  EXPECT_TRUE(Shown().empty()) << "an empty list shows nothing and does not fail";
}

TEST_F(RecyclableListTest, AClickOnARowHandsBackItsData) {
  ASSERT_TRUE(rt.Click("Row(Clone)"));
  EXPECT_EQ(clicked, std::vector<int>{0});
}

}  // namespace
}  // namespace game
