/*
 * Keeps all copies in one state block that the pool owns and each copy's marker refers to weakly,
 * so an object can be returned without knowing its pool. Taking a copy picks the first free one,
 * or makes one, then shows it and clears its isInPool flag; returning does the reverse. Copies
 * stay in the list while in use, so that flag alone tells free from taken.
 */
#include "game/line_puzzle/framework/object_pool_zm.h"

#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct ObjectPoolState {
  engine::WeakRef<engine::GameObject> objectPrefab;
  engine::WeakRef<engine::GameObject> parent;
  PoolBehaviour poolBehaviour;
  std::vector<engine::WeakRef<engine::GameObject>> poolObjects;

  // Moves the copy back under the pool's parent, hides it and marks it free. Returning a free copy
  // again only repeats these steps.
  void Return(PoolObjectZM& marker) {
    engine::GameObject* object = marker.gameObject();
    object->SetParent(parent.get(), false);
    if (poolBehaviour == PoolBehaviour::CanvasGroup) {
      engine::CanvasGroup* group = marker.canvasGroup.get();
      if (group) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
      }
    } else {
      object->SetActive(false);
    }
    marker.isInPool = true;
  }

  // Takes the shared pointer to its own state because the marker needs a weak reference made from
  // it. The new copy goes through Return, so it starts hidden and free like the others, and
  // GetObject has one way to hand copies out.
  engine::GameObject* Create(const std::shared_ptr<ObjectPoolState>& self) {
    engine::GameObject* object = engine::Instantiate(objectPrefab.get(), parent.get());
    if (!object) return nullptr;
    auto* marker = object->AddComponent<PoolObjectZM>();
    marker->pool = self;
    if (poolBehaviour == PoolBehaviour::CanvasGroup) {
      engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
      // A template without a canvas group gets one on each copy, since this mode hides and shows
      // through it.
      if (!group) group = object->AddComponent<engine::CanvasGroup>();
      marker->canvasGroup = group;
    }
    poolObjects.emplace_back(object);
    Return(*marker);
    return object;
  }
};

ObjectPoolZM::ObjectPoolZM(engine::GameObject* objectPrefab, int initialSize, engine::GameObject* parent,
                           PoolBehaviour poolBehaviour)
    : state_(std::make_shared<ObjectPoolState>()) {
  state_->objectPrefab = objectPrefab;
  state_->parent = parent;
  state_->poolBehaviour = poolBehaviour;
  for (int i = 0; i < initialSize; ++i) state_->Create(state_);
}

engine::GameObject* ObjectPoolZM::GetObject(bool* instantiated) {
  // Cleared first, so the caller reads false both for a reused copy and when no copy could be
  // made.
  if (instantiated) *instantiated = false;
  PoolObjectZM* marker = nullptr;
  // A linear search in creation order; destroyed copies read as null and are passed over.
  for (const auto& ref : state_->poolObjects) {
    engine::GameObject* object = ref.get();
    PoolObjectZM* candidate = object ? object->GetComponent<PoolObjectZM>() : nullptr;
    if (candidate && candidate->isInPool) {
      marker = candidate;
      break;
    }
  }
  if (!marker) {
    engine::GameObject* made = state_->Create(state_);
    if (!made) return nullptr;
    marker = made->GetComponent<PoolObjectZM>();
    if (instantiated) *instantiated = true;
  }
  if (state_->poolBehaviour == PoolBehaviour::CanvasGroup) {
    if (engine::CanvasGroup* group = marker->canvasGroup.get()) {
      group->alpha = 1;
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  } else {
    marker->gameObject()->SetActive(true);
  }
  marker->isInPool = false;
  return marker->gameObject();
}

engine::GameObject* ObjectPoolZM::GetObject(engine::GameObject* parent, bool* instantiated) {
  engine::GameObject* object = GetObject(instantiated);
  if (object) object->SetParent(parent, false);
  return object;
}

// The object must be a copy from this pool: it goes under this pool's parent and is hidden in this
// pool's way, without a look at the pool its marker names.
void ObjectPoolZM::ReturnObjectToPool(PoolObjectZM* poolObject) {
  if (poolObject) state_->Return(*poolObject);
}

void ObjectPoolZM::ReturnObjectToPool(engine::GameObject* object) {
  PoolObjectZM* marker = object ? object->GetComponent<PoolObjectZM>() : nullptr;
  // A null object, one without a marker and one whose pool has been destroyed all end in the
  // warning and are left as they are.
  std::shared_ptr<ObjectPoolState> pool = marker ? marker->pool.lock() : nullptr;
  if (!pool) {
    engine::Log::Warning("[ObjectPool] The object " + (object ? object->name : std::string("(none)")) +
                         " does not belong to any pool");
    return;
  }
  pool->Return(*marker);
}

void ObjectPoolZM::ReturnAllObjectsToPool() {
  for (const auto& ref : state_->poolObjects) {
    engine::GameObject* object = ref.get();
    if (PoolObjectZM* marker = object ? object->GetComponent<PoolObjectZM>() : nullptr) state_->Return(*marker);
  }
}

engine::GameObject* ObjectPoolZM::CreatePoolContainer(engine::GameObject* containerParent, const std::string& name) {
  // Under a UI parent the container is made as a UI object too, so pooled UI copies keep a
  // RectTransform above them.
  const bool ui = containerParent && dynamic_cast<engine::RectTransform*>(containerParent->transform());
  engine::GameObject* container =
      ui ? engine::CreateUIObject(name, containerParent) : engine::GameObject::Create(name, containerParent);
  container->SetActive(false);
  return container;
}

const std::vector<engine::WeakRef<engine::GameObject>>& ObjectPoolZM::poolObjects() const {
  return state_->poolObjects;
}

}  // namespace game
