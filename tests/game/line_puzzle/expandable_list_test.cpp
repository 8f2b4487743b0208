// The expandable list: views only for the rows in sight, one row growing and shrinking
// with the rows below following it frame by frame, rows added and removed around the tall
// one, and a row brought to the middle of the view.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/spare/expandable_list_handler_zm.h"
#include "scroll_list_fixture.h"

namespace game {
namespace {

using testing::Range;

// Runs the list handler over 300 rows of int in a scroll view ten rows high and measures where the
// rows end up. Views come from a pool and are handed from row to row, so RowView notes which row
// it was last set up for and whether it was tall then. A view sits inside a slot, its parent, and
// it is the slot that carries the row's position and height. Growing and shrinking take DURATION,
// during which other changes are refused, so tests advance past it before the next one.
constexpr float ROW = 60;
constexpr float TALL = 240;
constexpr float VIEWPORT = 600;  // ten rows in sight
constexpr float DURATION = 0.5f;

class RowView : public ExpandableListItemZM<int> {
 public:
  int shownRow = -1;
  bool shownTall = false;
  int collapsed = 0;
  void Initialize(const int&) override {}
  void Setup(const int& row) override {
    shownRow = row;
    // Takes the flag as it stands during Setup, which shows that the handler sets IsExpanded
    // before it calls Setup for a growing row.
    shownTall = IsExpanded;
  }
  void Collapsed() override { ++collapsed; }
  // Back to -1, so a view taken off its row cannot pass for one still showing it.
  void Removed() override { shownRow = -1; }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RowView>(*this); }
};

class ExpandableListTest : public ::testing::Test {
 protected:
  ExpandableListTest() : fixture(VIEWPORT, ROW) {
    std::vector<int> rows(300);
    std::iota(rows.begin(), rows.end(), 0);
    list = std::make_unique<ExpandableListHandlerZM<int>>(rows, fixture.row->AddComponent<RowView>(), fixture.content,
                                                          fixture.scroll, DURATION);
    // Set before Setup, so the views made for the first ten rows are counted too.
    list->OnItemCreated = [this](ExpandableListItemZM<int>*) { ++created; };
    list->Setup();
    rt.Step();
  }
  void ScrollTo(float offset) {
    // A larger offset moves the content up and later rows into sight; an offset of ROW is one row.
    fixture.content->SetAnchoredPosition({0, offset});
    rt.Step();
  }
  RowView* View(int index) const { return static_cast<RowView*>(list->ViewAt(index)); }
  // The rows that have a view now, in order, each view showing its own row.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& ref : list->itemPool().poolObjects())
      if (ref.get()->activeSelf()) out.push_back(ref.get()->GetComponent<RowView>()->shownRow);
    // Sorted by the row's value, not its place in the list, so an added row 1000 comes last even
    // when it was inserted at the top.
    std::sort(out.begin(), out.end());
    return out;
  }
  engine::RectTransform* SlotOf(int index) const {
    return ui::RectOf(View(index)->transform()->parent()->gameObject());
  }
  // Distance of a shown row's top from the content's top.
  float Top(int index) const { return -SlotOf(index)->anchoredPosition().y - Height(index) / 2; }
  // Height of the slot. Top takes half of it off because the slot's position is its centre: row 2
  // at rest lies at -150, and 150 - 30 gives 120, two rows down.
  float Height(int index) const { return SlotOf(index)->sizeDelta.y; }

  engine::TestRuntime rt;
  testing::ScrollListFixture fixture;
  std::unique_ptr<ExpandableListHandlerZM<int>> list;
  int created = 0;
};

TEST_F(ExpandableListTest, ThreeHundredRowsHaveViewsOnlyWhileInSight) {
  EXPECT_EQ(Shown(), Range(0, 9));
  // Moves half a row at a time down to 290 * 60 = 17400, which is the end of the content: 300 * 60
  // less the 600 in view.
  for (float offset = 0; offset <= 290 * ROW; offset += ROW / 2) ScrollTo(offset);
  EXPECT_EQ(Shown(), Range(290, 299));
  EXPECT_EQ(list->firstVisibleIndex, 290);
  EXPECT_LE(list->itemPool().poolObjects().size(), 12u) << "views are handed on, never one per row";
  const int made = created;
  // Half a row off the grid, so eleven rows are partly in sight, and the pooled views must be
  // enough for them.
  ScrollTo(20 * ROW + ROW / 2);  // a jump
  EXPECT_EQ(Shown(), Range(20, 30));
  EXPECT_EQ(created, made);
}

TEST_F(ExpandableListTest, ARowGrowsAndTheRowsBelowFollowItUntilItIsTall) {
  list->ExpandItem(2, TALL);
  EXPECT_TRUE(View(2)->shownTall);
  rt.Advance(DURATION / 2);
  EXPECT_TRUE(list->IsExpandingOrCollapsing());
  EXPECT_GT(Height(2), ROW);
  EXPECT_LT(Height(2), TALL);
  EXPECT_FLOAT_EQ(Top(2), 2 * ROW) << "it grows downwards";
  EXPECT_FLOAT_EQ(Top(3), 2 * ROW + Height(2)) << "rows below move along while it grows";
  EXPECT_FLOAT_EQ(Top(4), 3 * ROW + Height(2));
  rt.Advance(DURATION);
  EXPECT_FALSE(list->IsExpandingOrCollapsing());
  EXPECT_FLOAT_EQ(Top(3), 2 * ROW + TALL);
  EXPECT_FLOAT_EQ(fixture.content->sizeDelta.y, 299 * ROW + TALL);
  // Rows 0 and 1 take 120, the tall row reaches 360 and rows 3 to 6 fill up to 600, so row 7
  // starts just below the view.
  EXPECT_EQ(Shown(), Range(0, 6)) << "the tall row pushed the last ones out of sight";
  EXPECT_EQ(list->expandedIndex, 2);
}

TEST_F(ExpandableListTest, ExpandingAnotherRowShrinksTheTallOneOnceAtATime) {
  list->ExpandItem(2, TALL);
  list->ExpandItem(4, TALL);  // refused while it grows
  rt.Advance(DURATION + 0.1);
  // Asked again, because the refused call was not kept for later.
  list->ExpandItem(4, TALL);
  EXPECT_FALSE(View(2)->IsExpanded);
  rt.Advance(DURATION + 0.1);
  EXPECT_EQ(list->expandedIndex, 4);
  EXPECT_FLOAT_EQ(Height(2), ROW);
  EXPECT_FLOAT_EQ(Top(5), 4 * ROW + TALL);
  EXPECT_EQ(View(2)->collapsed, 1);
  list->CollapseItem();
  rt.Advance(DURATION + 0.1);
  EXPECT_EQ(list->expandedIndex, -1);
  EXPECT_FLOAT_EQ(fixture.content->sizeDelta.y, 300 * ROW);
  EXPECT_EQ(View(4)->collapsed, 1);
}

TEST_F(ExpandableListTest, RowsAddedAndRemovedKeepTheTallOneAndEveryViewOnItsRow) {
  list->ExpandItem(3, TALL);
  EXPECT_FALSE(list->AddItem(1000, 0)) << "not while a row grows";
  rt.Advance(DURATION + 0.1);
  ASSERT_TRUE(list->AddItem(1000, 0));
  // The index follows the row: inserting at 0 moves the tall row from 3 to 4, while its view still
  // shows value 3.
  EXPECT_EQ(list->expandedIndex, 4);
  EXPECT_EQ(View(0)->shownRow, 1000);
  EXPECT_EQ(View(4)->shownRow, 3);
  EXPECT_TRUE(View(4)->IsExpanded);
  EXPECT_FLOAT_EQ(Top(5), 4 * ROW + TALL);
  ASSERT_TRUE(list->RemoveItem(4));
  rt.Step();
  EXPECT_EQ(list->expandedIndex, -1);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 1000}));
  EXPECT_FLOAT_EQ(fixture.content->sizeDelta.y, 300 * ROW);
  // The list is back to 300 rows, so 299 is the last valid index.
  EXPECT_FALSE(list->RemoveItem(300));
}

TEST_F(ExpandableListTest, ScrollToMiddleCentresTheRowAsFarAsTheContentAllows) {
  // Row 150 is centred at 9000 + 30 - 300 = 8730. Row 1 would need -210 and stops at 0; row 299
  // would need 17670 and stops at 17400, the end of the content.
  const struct {
    int row;
    float offset;
  } cases[] = {{150, 150 * ROW + ROW / 2 - VIEWPORT / 2}, {1, 0}, {299, 300 * ROW - VIEWPORT}};
  for (const auto& c : cases) {
    list->ScrollToMiddle(c.row);
    rt.Step();
    EXPECT_FLOAT_EQ(fixture.content->anchoredPosition().y, c.offset) << "row " << c.row;
    EXPECT_NE(View(c.row), nullptr) << "row " << c.row;
  }
}

}  // namespace
}  // namespace game
