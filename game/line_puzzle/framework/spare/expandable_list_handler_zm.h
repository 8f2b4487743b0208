#pragma once
// A vertical list of rows of T over a scroll view that makes views only for the rows in
// sight, where one row at a time can grow to a taller height and shrink back, animated,
// the rows below it moving along while it does. Every row has an empty slot ("list_item")
// stacked from the top of the content; a shown row's view fills its slot. Rows can be
// added and removed, and a row scrolled to the middle of the view. Owned by whoever made
// it. Used by nothing in the app.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/subscription.h"
#include "engine/log/log.h"
#include "game/line_puzzle/framework/list_slots_zm.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace game {

template <class T>
class ExpandableListHandlerZM;

// A row view of an expandable list of T: made once, given a row each time it is shown.
template <class T>
class ExpandableListItemZM : public UIMonoBehaviourZM {
 public:
  int Index = 0;
  // Set while its row grows and stays tall; Setup sees it.
  bool IsExpanded = false;

  // The list that shows it; absent once that list is gone.
  ExpandableListHandlerZM<T>* ExpandableListHandler() const {
    std::shared_ptr<ExpandableListHandlerZM<T>*> list = handler.lock();
    return list ? *list : nullptr;
  }

  virtual void Initialize(const T& data) = 0;
  virtual void Setup(const T& data) = 0;
  // Its row has shrunk back to the normal height.
  virtual void Collapsed() = 0;
  virtual void Removed() = 0;

 private:
  friend class ExpandableListHandlerZM<T>;
  std::weak_ptr<ExpandableListHandlerZM<T>*> handler;
};

template <class T>
class ExpandableListHandlerZM {
 public:
  using ListItem = ExpandableListItemZM<T>;

  ExpandableListHandlerZM(std::vector<T> dataObjects, ListItem* listItemPrefab, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect, float expandAnimDuration)
      : expandAnimDuration(expandAnimDuration),
        dataObjects_(std::move(dataObjects)),
        rows_(listItemPrefab, listContainer, listScrollRect) {}
  ExpandableListHandlerZM(const ExpandableListHandlerZM&) = delete;
  ExpandableListHandlerZM& operator=(const ExpandableListHandlerZM&) = delete;

  float expandAnimDuration;
  // Called once for each newly made view.
  std::function<void(ListItem*)> OnItemCreated;

  // The rows in sight, first to last; -1 for both when none is.
  int firstVisibleIndex = -1;
  int lastVisibleIndex = -1;
  // The tall row and its height; -1 when every row has its normal height.
  int expandedIndex = -1;
  float expandedHeight = 0;

  bool IsExpandingOrCollapsing() const { return !animating_.empty(); }

  void Setup() {
    if (engine::ScrollRect* scroll = rows_.Scroll())
      scrolling_ = scroll->onValueChanged.Add([this](engine::Vector2) { UpdateVisible(); });
    for (int i = 0; i < Count(); ++i) InsertSlot(i);
    Layout();
    UpdateVisible();
  }

  // Grows the row to `height` over expandAnimDuration, shrinking the tall one meanwhile.
  // Ignored while a row grows or shrinks.
  void ExpandItem(int index, float height) {
    if (index < 0 || index >= Count() || index == expandedIndex || IsExpandingOrCollapsing()) return;
    if (expandedIndex >= 0) CollapseItem();
    expandedIndex = index;
    expandedHeight = height;
    if (ListItem* view = ViewAt(index)) {
      view->IsExpanded = true;
      view->Setup(dataObjects_[static_cast<std::size_t>(index)]);
    }
    Animate(index, height, nullptr);
  }
  void CollapseItem() {
    const int index = expandedIndex;
    if (index < 0) return;
    expandedIndex = -1;
    if (ListItem* view = ViewAt(index)) view->IsExpanded = false;
    Animate(index, ItemHeight(), [this, index] {
      if (ListItem* view = ViewAt(index)) view->Collapsed();
    });
  }

  // False, with a warning, while a row grows or shrinks.
  bool AddItem(T data, int index) {
    if (!Editable()) return false;
    index = std::clamp(index, 0, Count());
    RemoveViews();
    dataObjects_.insert(dataObjects_.begin() + index, std::move(data));
    if (expandedIndex >= index) ++expandedIndex;
    InsertSlot(index);
    Layout();
    UpdateVisible();
    return true;
  }
  bool RemoveItem(int index) {
    if (!Editable() || index < 0 || index >= Count()) return false;
    RemoveViews();
    dataObjects_.erase(dataObjects_.begin() + index);
    if (expandedIndex == index) expandedIndex = -1;
    if (expandedIndex > index) --expandedIndex;
    rows_.RemoveSlot(index);
    Layout();
    UpdateVisible();
    return true;
  }

  // Scrolls so the row's middle is at the view's middle, as far as the content allows.
  void ScrollToMiddle(int index) {
    engine::RectTransform* content = rows_.Content();
    if (!content || index < 0 || index >= static_cast<int>(tops_.size())) return;
    const float middle = tops_[static_cast<std::size_t>(index)] + Height(index) / 2;
    const float view = rows_.ViewportHeight();
    const float most = std::max(0.0f, content->sizeDelta.y - view);
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(middle - view / 2, 0.0f, most)});
    UpdateVisible();
  }

  float ItemHeight() const { return rows_.ItemSize().y; }
  const std::vector<T>& dataObjects() const { return dataObjects_; }
  const ObjectPoolZM& itemPool() const { return rows_.itemPool(); }
  ListItem* ViewAt(int index) const { return rows_.ViewAt(index); }

 private:
  int Count() const { return static_cast<int>(dataObjects_.size()); }
  float Height(int index) const {
    engine::RectTransform* slot = rows_.Slot(index);
    return slot ? slot->sizeDelta.y : 0;
  }

  bool Editable() const {
    if (!IsExpandingOrCollapsing()) return true;
    engine::Log::Warning("[ExpandableList] Rows cannot be added or removed while one grows or shrinks");
    return false;
  }

  void InsertSlot(int index) {
    rows_.InsertSlot(index, {rows_.ItemSize().x, index == expandedIndex ? expandedHeight : ItemHeight()});
  }

  // Rows stacked from the content's top edge at their current heights, the content as
  // tall as they are.
  void Layout() {
    engine::RectTransform* content = rows_.Content();
    if (!content) return;
    tops_.assign(static_cast<std::size_t>(Count()), 0);
    float top = 0;
    for (int i = 0; i < Count(); ++i) {
      tops_[static_cast<std::size_t>(i)] = top;
      if (engine::RectTransform* slot = rows_.Slot(i)) slot->SetAnchoredPosition({0, -top - Height(i) / 2});
      top += Height(i);
    }
    content->sizeDelta.y = top;
  }

  // Views for exactly the rows in sight: those that start above the view's bottom edge
  // and end below its top edge.
  void UpdateVisible() {
    const float s = rows_.Offset();
    const float v = rows_.ViewportHeight();
    auto below = std::partition_point(tops_.begin(), tops_.end(), [&](float top) { return top < s + v; });
    int last = static_cast<int>(below - tops_.begin()) - 1;
    int first = -1;
    for (int i = last; i >= 0 && tops_[static_cast<std::size_t>(i)] + Height(i) > s; --i) first = i;
    if (first < 0) last = -1;
    for (int i = firstVisibleIndex; i >= 0 && i <= lastVisibleIndex; ++i)
      if (i < first || i > last) rows_.RemoveView(i);
    for (int i = first; i >= 0 && i <= last; ++i)
      if (!ViewAt(i)) GiveView(i);
    firstVisibleIndex = first;
    lastVisibleIndex = last;
  }

  void GiveView(int index) {
    bool instantiated = false;
    ListItem* view = rows_.TakeView(index, &instantiated);
    if (!view) return;
    if (engine::RectTransform* rect = view->RectT()) {
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->sizeDelta = {0, 0};
      rect->SetAnchoredPosition({0, 0});
    }
    const T& row = dataObjects_[static_cast<std::size_t>(index)];
    view->Index = index;
    view->IsExpanded = index == expandedIndex;
    view->handler = self_;
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(view);
      view->Initialize(row);
    }
    view->Setup(row);
  }
  void RemoveViews() {
    for (int i = firstVisibleIndex; i >= 0 && i <= lastVisibleIndex; ++i) rows_.RemoveView(i);
    firstVisibleIndex = lastVisibleIndex = -1;
  }

  // The row's height tweens to `height`; the list follows it every frame until it ends.
  void Animate(int index, float height, std::function<void()> finished) {
    engine::RectTransform* slot = rows_.Slot(index);
    if (!slot) return;
    UIAnimationZM* tween = UIAnimationZM::Height(slot, height, expandAnimDuration);
    tween->style = UIAnimationZM::Style::EaseOut;
    const int id = tween->GetInstanceID();
    animating_.push_back(id);
    std::weak_ptr<ExpandableListHandlerZM*> alive = self_;
    tween->OnAnimationFinished = [this, alive, id, finished = std::move(finished)](engine::GameObject*) {
      if (!alive.lock()) return;
      std::erase(animating_, id);
      Layout();
      UpdateVisible();
      if (animating_.empty()) following_.Reset();
      if (finished) finished();
    };
    if (!following_) {
      following_ = engine::Runtime::Current()->AddHook(engine::Phase::PreRender, [this] {
        Layout();
        UpdateVisible();
      });
    }
    tween->Play();
  }

  std::vector<T> dataObjects_;
  ListSlotsZM<ListItem> rows_;
  std::vector<float> tops_;     // each row's distance from the content's top edge
  std::vector<int> animating_;  // the running height tweens
  engine::Subscription scrolling_;
  engine::Subscription following_;
  // Views and tween callbacks reach the list through it, so none reaches a gone list.
  std::shared_ptr<ExpandableListHandlerZM*> self_ = std::make_shared<ExpandableListHandlerZM*>(this);
};

}  // namespace game
