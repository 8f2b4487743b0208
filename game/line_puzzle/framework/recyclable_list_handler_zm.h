#pragma once
// A vertical list of rows of T over a scroll view that makes views only for the rows in
// sight and hands them to other rows as the list scrolls. Every row has an empty slot
// ("list_item", the template's size) stacked from the top of the content; a shown row's
// view is its slot's one child. Owned by the screen that made it.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "game/line_puzzle/framework/clickable_list_item_zm.h"
#include "game/line_puzzle/framework/list_slots_zm.h"

namespace game {

template <class T>
class RecyclableListHandlerZM {
 public:
  using ListItem = RecyclableListItemZM<T>;

  RecyclableListHandlerZM(std::vector<T> dataObjects, ListItem* listItemPrefab, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect)
      : dataObjects_(std::move(dataObjects)), rows_(listItemPrefab, listContainer, listScrollRect) {}
  RecyclableListHandlerZM(const RecyclableListHandlerZM&) = delete;
  RecyclableListHandlerZM& operator=(const RecyclableListHandlerZM&) = delete;

  // Called once for each newly made view.
  std::function<void(ListItem*)> OnListItemCreated;
  std::function<void(const T&)> OnListItemClicked;

  int topItemIndex = 0;
  int bottomItemIndex = 0;

  void Setup() {
    if (engine::ScrollRect* scroll = rows_.Scroll())
      scrolling_ = scroll->onValueChanged.Add([this](engine::Vector2) { OnScrolled(); });
    SyncPlaceholders();
    Layout();
    Reset();
  }
  void UpdateDataObjects(std::vector<T> newDataObjects) {
    dataObjects_ = std::move(newDataObjects);
    SyncPlaceholders();
    Reset();
  }
  // Gives every shown view its row again, to show changed state.
  void Refresh() {
    for (int i = 0; i < Count(); ++i)
      if (ListItem* view = ViewAt(i)) view->Setup(dataObjects_[i]);
  }
  // Back to the top with fresh views.
  void Reset() {
    if (engine::RectTransform* content = rows_.Content()) content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < rows_.SlotCount(); ++i) rows_.RemoveView(i);
    Layout();
    topItemIndex = 0;
    bottomItemIndex = Fill(0, +1);
  }

  engine::Vector2 ListItemSize() const { return rows_.ItemSize(); }
  const std::vector<T>& dataObjects() const { return dataObjects_; }
  const ObjectPoolZM& listItemPool() const { return rows_.itemPool(); }

 private:
  int Count() const { return static_cast<int>(dataObjects_.size()); }
  engine::RectTransform* Slot(int index) const { return rows_.Slot(index); }
  ListItem* ViewAt(int index) const { return rows_.ViewAt(index); }

  // One active slot per row; slots past the last row are switched off and kept.
  void SyncPlaceholders() {
    while (rows_.SlotCount() < Count())
      if (!rows_.InsertSlot(rows_.SlotCount(), ListItemSize())) return;
    for (int i = 0; i < rows_.SlotCount(); ++i)
      if (engine::RectTransform* slot = Slot(i)) slot->gameObject()->SetActive(i < Count());
  }

  // The content's layout: rows stacked from its top edge, the content as tall as they are.
  void Layout() {
    engine::RectTransform* content = rows_.Content();
    if (!content) return;
    const engine::Vector2 size = ListItemSize();
    content->sizeDelta.y = size.y * static_cast<float>(Count());
    for (int i = 0; i < Count(); ++i) {
      engine::RectTransform* slot = Slot(i);
      if (!slot) continue;
      slot->sizeDelta = size;
      slot->SetAnchoredPosition({0, -size.y * static_cast<float>(i) - size.y / 2});
    }
  }

  bool IsVisible(int index) const {
    engine::RectTransform* slot = Slot(index);
    if (!slot || index >= Count()) return false;
    const float h = slot->sizeDelta.y;
    const float y = slot->anchoredPosition().y;
    const float s = rows_.Offset();
    return -y - h / 2 < s + rows_.ViewportHeight() && h / 2 - y > s;
  }

  // From start by step, views for the visible rows; the last index reached.
  int Fill(int start, int step) {
    int last = start;
    for (int i = start; i >= 0 && i < Count() && IsVisible(i); i += step) {
      if (!ViewAt(i)) GiveView(i);
      last = i;
    }
    return last;
  }

  void GiveView(int index) {
    bool instantiated = false;
    ListItem* view = rows_.TakeView(index, &instantiated);
    if (!view) return;
    const T& row = dataObjects_[index];
    view->Index = index;
    if (OnListItemClicked) {
      view->Data = row;
      std::weak_ptr<bool> alive = alive_;
      view->OnListItemClicked = [this, alive](int, const std::any& data) {
        if (alive.lock() && OnListItemClicked) OnListItemClicked(std::any_cast<const T&>(data));
      };
    }
    if (instantiated) {
      if (OnListItemCreated) OnListItemCreated(view);
      view->Initialize(row);
    }
    view->Setup(row);
  }

  void OnScrolled() {
    if (Count() == 0) return;
    Recycle();
    topItemIndex = Fill(topItemIndex, -1);
    bottomItemIndex = Fill(bottomItemIndex, +1);
  }

  void Recycle() {
    while (topItemIndex < Count() && ViewAt(topItemIndex) && !IsVisible(topItemIndex))
      rows_.RemoveView(topItemIndex++);
    while (bottomItemIndex >= 0 && ViewAt(bottomItemIndex) && !IsVisible(bottomItemIndex))
      rows_.RemoveView(bottomItemIndex--);
    if (topItemIndex <= bottomItemIndex) return;
    // A jump scrolled every shown row away: look for the first row in sight from the old
    // place, in the direction of the scroll.
    const int k = std::clamp(topItemIndex < Count() ? topItemIndex : bottomItemIndex, 0, Count() - 1);
    const int step = rows_.Offset() > -Slot(k)->anchoredPosition().y ? +1 : -1;
    int found = k;
    while (found >= 0 && found < Count() && !IsVisible(found)) found += step;
    found = std::clamp(found, 0, Count() - 1);
    topItemIndex = bottomItemIndex = found;
  }

  std::vector<T> dataObjects_;
  ListSlotsZM<ListItem> rows_;
  engine::Subscription scrolling_;
  // The views' click callbacks test it, so none reaches a gone handler.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
