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
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/line_puzzle/framework/clickable_list_item_zm.h"
#include "game/line_puzzle/framework/object_pool_zm.h"

namespace game {

template <class T>
class RecyclableListHandlerZM {
 public:
  using ListItem = RecyclableListItemZM<T>;

  RecyclableListHandlerZM(std::vector<T> dataObjects, ListItem* listItemPrefab, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect)
      : dataObjects_(std::move(dataObjects)),
        listItemPrefab_(listItemPrefab),
        listContainer_(listContainer),
        listScrollRect_(listScrollRect),
        listItemPool_(listItemPrefab->gameObject(), 0,
                      ObjectPoolZM::CreatePoolContainer(listContainer->gameObject(), "pool_container"),
                      PoolBehaviour::GameObject) {}
  RecyclableListHandlerZM(const RecyclableListHandlerZM&) = delete;
  RecyclableListHandlerZM& operator=(const RecyclableListHandlerZM&) = delete;

  // Called once for each newly made view.
  std::function<void(ListItem*)> OnListItemCreated;
  std::function<void(const T&)> OnListItemClicked;

  int topItemIndex = 0;
  int bottomItemIndex = 0;

  void Setup() {
    engine::ScrollRect* scroll = listScrollRect_.get();
    if (scroll) {
      scrolling_ = scroll->onValueChanged.Add([this](engine::Vector2) { OnScrolled(); });
    }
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
    if (engine::RectTransform* content = listContainer_.get()) content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < static_cast<int>(listItemPlaceholders_.size()); ++i) RemoveView(i);
    Layout();
    topItemIndex = 0;
    bottomItemIndex = Fill(0, +1);
  }

  engine::Vector2 ListItemSize() const {
    ListItem* prefab = listItemPrefab_.get();
    engine::RectTransform* rect = prefab ? prefab->RectT() : nullptr;
    return rect ? rect->sizeDelta : engine::Vector2{0, 0};
  }
  const std::vector<T>& dataObjects() const { return dataObjects_; }
  const ObjectPoolZM& listItemPool() const { return listItemPool_; }

 private:
  int Count() const { return static_cast<int>(dataObjects_.size()); }

  engine::RectTransform* Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemPlaceholders_.size())) return nullptr;
    return listItemPlaceholders_[index].get();
  }
  ListItem* ViewAt(int index) const {
    engine::RectTransform* slot = Slot(index);
    if (!slot || slot->gameObject()->childCount() == 0) return nullptr;
    return slot->gameObject()->GetChild(0)->template GetComponent<ListItem>();
  }

  // One active slot per row; slots past the last row are switched off and kept.
  void SyncPlaceholders() {
    engine::RectTransform* content = listContainer_.get();
    if (!content) return;
    while (static_cast<int>(listItemPlaceholders_.size()) < Count()) {
      engine::GameObject* slot = engine::CreateUIObject("list_item", content->gameObject());
      listItemPlaceholders_.emplace_back(dynamic_cast<engine::RectTransform*>(slot->transform()));
    }
    for (int i = 0; i < static_cast<int>(listItemPlaceholders_.size()); ++i)
      if (engine::RectTransform* slot = Slot(i)) slot->gameObject()->SetActive(i < Count());
  }

  // The content's layout: rows stacked from its top edge, the content as tall as they are.
  void Layout() {
    engine::RectTransform* content = listContainer_.get();
    if (!content) return;
    const engine::Vector2 size = ListItemSize();
    content->sizeDelta.y = size.y * static_cast<float>(Count());
    for (int i = 0; i < Count(); ++i) {
      engine::RectTransform* slot = Slot(i);
      if (!slot) continue;
      slot->anchorMin = slot->anchorMax = {0.5f, 1};
      slot->pivot = {0.5f, 0.5f};
      slot->sizeDelta = size;
      slot->SetAnchoredPosition({0, -size.y * static_cast<float>(i) - size.y / 2});
    }
  }

  float Offset() const {
    engine::RectTransform* content = listContainer_.get();
    return content ? content->anchoredPosition().y : 0;
  }
  float ViewportHeight() const {
    engine::ScrollRect* scroll = listScrollRect_.get();
    engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    return view ? view->rect().height : 0;
  }
  bool IsVisible(int index) const {
    engine::RectTransform* slot = Slot(index);
    if (!slot || index >= Count()) return false;
    const float h = slot->sizeDelta.y;
    const float y = slot->anchoredPosition().y;
    const float s = Offset();
    return -y - h / 2 < s + ViewportHeight() && h / 2 - y > s;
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
    ListItem* view = listItemPool_.template GetObject<ListItem>(Slot(index)->gameObject(), &instantiated);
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

  void RemoveView(int index) {
    ListItem* view = ViewAt(index);
    if (!view) return;
    view->Removed();
    ObjectPoolZM::ReturnObjectToPool(view->gameObject());
  }

  void OnScrolled() {
    if (Count() == 0) return;
    Recycle();
    topItemIndex = Fill(topItemIndex, -1);
    bottomItemIndex = Fill(bottomItemIndex, +1);
  }

  void Recycle() {
    while (topItemIndex < Count() && ViewAt(topItemIndex) && !IsVisible(topItemIndex)) RemoveView(topItemIndex++);
    while (bottomItemIndex >= 0 && ViewAt(bottomItemIndex) && !IsVisible(bottomItemIndex))
      RemoveView(bottomItemIndex--);
    if (topItemIndex <= bottomItemIndex) return;
    // A jump scrolled every shown row away: look for the first row in sight from the old
    // place, in the direction of the scroll.
    const int k = std::clamp(topItemIndex < Count() ? topItemIndex : bottomItemIndex, 0, Count() - 1);
    const int step = Offset() > -Slot(k)->anchoredPosition().y ? +1 : -1;
    int found = k;
    while (found >= 0 && found < Count() && !IsVisible(found)) found += step;
    found = std::clamp(found, 0, Count() - 1);
    topItemIndex = bottomItemIndex = found;
  }

  std::vector<T> dataObjects_;
  engine::WeakRef<ListItem> listItemPrefab_;
  engine::WeakRef<engine::RectTransform> listContainer_;
  engine::WeakRef<engine::ScrollRect> listScrollRect_;
  ObjectPoolZM listItemPool_;
  std::vector<engine::WeakRef<engine::RectTransform>> listItemPlaceholders_;
  engine::Subscription scrolling_;
  // The views' click callbacks test it, so none reaches a gone handler.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
