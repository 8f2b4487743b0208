#pragma once
// What each item kind does that the others do not: the kind component of an item
// (a subclass of ItemM3) implements it.
namespace engine {
class GameObject;
}
class ItemM3;

class IItemInterface {
 public:
  virtual ~IItemInterface() = default;
  // The end of an accepted destroy: what the kind does beyond removing the item.
  virtual void Destroy(ItemM3* item1, ItemM3* item2) = 0;
  virtual engine::GameObject* GetGameobject() = 0;
  virtual bool IsCombinable() = 0;
  virtual bool IsExplodable() = 0;
  virtual void SetExplodable(bool setExplodable) = 0;
  virtual bool IsStaticOnStart() = 0;
  // Gives the item's sprite renderers the sorting orders i, i + 1, ... lowest first.
  virtual void SetOrder(int i) = 0;
  virtual ItemM3* GetParentItem() = 0;
};
