#pragma once
// The pools every pooled object of the runner comes from: instances are parked (switched
// off under the pool) and taken again instead of being made and destroyed during play.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace game::runner {

class PoolBase;

// Base of every pooled object.
class PoolInstance : public engine::Behaviour {
 public:
  // The object may be released into a pool (cleared on templates).
  bool canDestroy = true;
  // Parked in its pool.
  bool destroyed = false;
  // Run every time the object is released.
  engine::Event<> onDestroyPoolInstance;
  // The owning pool, or none for an object placed by hand.
  engine::WeakRef<PoolBase> pool;

  bool CanDestroy() const { return canDestroy && !destroyed; }
  bool PoolInstanceIsDestroyed() const { return destroyed; }

  // Releases the object: parked by its pool, destroyed without one; then the callbacks.
  virtual void DestroyPoolInstance();
  // Called by the pool once the object is parked.
  virtual void OnDestroyPoolInstance() {}
};

class PoolBase : public engine::Behaviour {
 public:
  // Parks `instance`: nothing unless it may be released.
  virtual void DestroyPoolInstance(PoolInstance& instance);
};

// A pool of objects made from `model`, whose component `ComponentType` is the instance.
template <class ComponentType>
class Pool : public PoolBase {
 public:
  engine::WeakRef<engine::GameObject> model;
  // Instances made at set-up; grows by one for each made later on demand.
  int size = 0;
  // Parked instances, the most recent last.
  std::vector<engine::WeakRef<ComponentType>> destroyed;

  // A parked instance switched on, or a new one when none is parked.
  ComponentType* CreatePoolInstance() {
    ComponentType* instance = nullptr;
    while (!instance && !destroyed.empty()) {
      instance = destroyed.back().get();
      destroyed.pop_back();
    }
    if (!instance) {
      instance = InstantiatePoolInstance();
      if (!instance) return nullptr;
      ++size;
    } else if (!instance->destroyed) {
      engine::Log::Error("Pop an active object : " + instance->gameObject()->name);
    }
    instance->destroyed = false;
    instance->gameObject()->SetActive(true);
    return instance;
  }

  void DestroyPoolInstance(PoolInstance& instance) override {
    if (!instance.CanDestroy()) return;
    instance.gameObject()->SetParent(gameObject(), false);
    instance.transform()->localPosition = {0, 0, 0};
    instance.destroyed = true;
    instance.OnDestroyPoolInstance();
    instance.gameObject()->SetActive(false);
    if (auto* typed = dynamic_cast<ComponentType*>(&instance)) destroyed.emplace_back(typed);
  }

  // A copy of the template under the pool's object, owned by this pool.
  ComponentType* InstantiatePoolInstance() {
    if (!model) {
      engine::Log::Error("Pool " + gameObject()->name + " has no model");
      return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(model.get(), gameObject());
    auto* instance = copy->GetComponent<ComponentType>();
    if (!instance) {
      engine::Log::Error("Pool model " + model->name + " has no pooled component");
      engine::DestroyImmediate(copy);
      return nullptr;
    }
    instance->pool = this;
    return instance;
  }

  // Set-up: the template is kept out of play, then `size` instances are made and parked.
  void CreatePool() {
    if (auto* templ = model ? model->template GetComponent<ComponentType>() : nullptr) {
      templ->canDestroy = false;
      templ->destroyed = true;
    }
    if (model) model->SetActive(false);
    for (int i = 0; i < size; ++i)
      if (ComponentType* instance = InstantiatePoolInstance()) DestroyPoolInstance(*instance);
  }

 protected:
  // Takes an instance and hangs it under `root`, keeping its local placement.
  ComponentType* CreateUnder(engine::GameObject* root) {
    ComponentType* instance = CreatePoolInstance();
    if (instance && root) instance->gameObject()->SetParent(root, false);
    return instance;
  }
};

}  // namespace game::runner
