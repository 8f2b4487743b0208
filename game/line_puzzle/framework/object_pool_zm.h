#pragma once
// A pool of copies of one template object. Copies are made on demand (and a few at
// once), hidden while free and never destroyed by the pool, so it grows to the largest
// number in use at one time. Owned by the component that made it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// How a free copy is hidden.
enum class PoolBehaviour {
  GameObject = 0,   // the object is switched off
  CanvasGroup = 1,  // its canvas group turns transparent and lets the pointer through
};

struct ObjectPoolState;

// The marker the pool puts on each of its copies.
class PoolObjectZM : public engine::Behaviour {
 public:
  bool isInPool = false;
  std::weak_ptr<ObjectPoolState> pool;
  engine::WeakRef<engine::CanvasGroup> canvasGroup;  // with PoolBehaviour::CanvasGroup only
};

class ObjectPoolZM {
 public:
  ObjectPoolZM(engine::GameObject* objectPrefab, int initialSize, engine::GameObject* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::GameObject);

  // A free copy, made when none is free (instantiated then says so); with a parent it
  // moves there keeping its local position, rotation and scale.
  engine::GameObject* GetObject(bool* instantiated = nullptr);
  engine::GameObject* GetObject(engine::GameObject* parent, bool* instantiated = nullptr);
  template <class T>
  T* GetObject(engine::GameObject* parent = nullptr, bool* instantiated = nullptr) {
    engine::GameObject* object = parent ? GetObject(parent, instantiated) : GetObject(instantiated);
    return object ? object->GetComponent<T>() : nullptr;
  }

  void ReturnObjectToPool(PoolObjectZM* poolObject);
  // Takes back any pooled object through its marker; warns for one no pool made.
  static void ReturnObjectToPool(engine::GameObject* object);
  void ReturnAllObjectsToPool();

  // A new switched-off empty object under `containerParent`, for free copies to wait in.
  static engine::GameObject* CreatePoolContainer(engine::GameObject* containerParent, const std::string& name);

  // Every copy made, free and in use, in creation order (destroyed ones read absent).
  const std::vector<engine::WeakRef<engine::GameObject>>& poolObjects() const;

 private:
  std::shared_ptr<ObjectPoolState> state_;
};

}  // namespace game
