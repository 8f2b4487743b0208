#pragma once
// What the puzzle's scrolled lists share: one empty slot ("list_item") per row in the
// list's content, a pool of row views that a shown row's slot holds as its one child, and
// the measures of the scroll view.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/line_puzzle/framework/object_pool_zm.h"

namespace game {

template <class Item>
class ListSlotsZM {
 public:
  ListSlotsZM(Item* itemPrefab, engine::RectTransform* listContainer, engine::ScrollRect* listScrollRect)
      : itemPrefab_(itemPrefab),
        listContainer_(listContainer),
        listScrollRect_(listScrollRect),
        itemPool_(itemPrefab->gameObject(), 0,
                  ObjectPoolZM::CreatePoolContainer(listContainer->gameObject(), "pool_container"),
                  PoolBehaviour::GameObject) {}
  ListSlotsZM(const ListSlotsZM&) = delete;
  ListSlotsZM& operator=(const ListSlotsZM&) = delete;

  // A shown row's view, or absent.
  Item* ViewAt(int index) const {
    engine::RectTransform* slot = Slot(index);
    if (!slot || slot->gameObject()->childCount() == 0) return nullptr;
    return slot->gameObject()->GetChild(0)->template GetComponent<Item>();
  }

  engine::RectTransform* Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(index)].get();
  }
  // A new slot at `index`, anchored at the content's top middle; absent without a content.
  engine::RectTransform* InsertSlot(int index, engine::Vector2 size) {
    engine::RectTransform* content = listContainer_.get();
    if (!content) return nullptr;
    engine::GameObject* object = engine::CreateUIObject("list_item", content->gameObject());
    auto* slot = engine::AsRectTransform(object->transform());
    slot->anchorMin = slot->anchorMax = {0.5f, 1};
    slot->pivot = {0.5f, 0.5f};
    slot->sizeDelta = size;
    slots_.emplace(slots_.begin() + index, slot);
    return slot;
  }

  engine::Vector2 ItemSize() const {
    Item* prefab = itemPrefab_.get();
    engine::RectTransform* rect = prefab ? prefab->RectT() : nullptr;
    return rect ? rect->sizeDelta : engine::Vector2{0, 0};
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

  // A pooled view put into the row's slot.
  Item* TakeView(int index, bool* instantiated) {
    engine::RectTransform* slot = Slot(index);
    return slot ? itemPool_.template GetObject<Item>(slot->gameObject(), instantiated) : nullptr;
  }
  void RemoveView(int index) {
    Item* view = ViewAt(index);
    if (!view) return;
    view->Removed();
    ObjectPoolZM::ReturnObjectToPool(view->gameObject());
  }

  engine::RectTransform* Content() const { return listContainer_.get(); }
  engine::ScrollRect* Scroll() const { return listScrollRect_.get(); }
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  // Takes the slot out of the list and destroys it.
  void RemoveSlot(int index) {
    engine::RectTransform* slot = Slot(index);
    if (!slot) return;
    engine::Destroy(slot->gameObject());
    slots_.erase(slots_.begin() + index);
  }
  const ObjectPoolZM& itemPool() const { return itemPool_; }

 private:
  engine::WeakRef<Item> itemPrefab_;
  engine::WeakRef<engine::RectTransform> listContainer_;
  engine::WeakRef<engine::ScrollRect> listScrollRect_;
  ObjectPoolZM itemPool_;
  std::vector<engine::WeakRef<engine::RectTransform>> slots_;
};

}  // namespace game
