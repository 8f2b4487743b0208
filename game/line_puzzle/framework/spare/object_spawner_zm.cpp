/*
 * Counts a timer down each frame and takes an object from the pool when it runs out. The pool is
 * made in Start, and without a prefab there is none, so spawning then does nothing.
 */
#include "game/line_puzzle/framework/spare/object_spawner_zm.h"

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {

void SpawnObjectZM::Die() { ObjectPoolZM::ReturnObjectToPool(gameObject()); }

void SpawnObjectZM::FadeIn(float duration) {
  CG()->alpha = 0;
  UIAnimationZM::Alpha(CG(), 0, 1, duration)->Play();
}

void SpawnObjectZM::FadeOut(float duration) {
  UIAnimationZM* fade = UIAnimationZM::Alpha(CG(), 1, 0, duration);
  // The tween may outlast this object, so its callback holds a weak reference and does nothing
  // once the object is gone.
  engine::WeakRef<SpawnObjectZM> self = this;
  fade->OnAnimationFinished = [self](engine::GameObject*) {
    if (SpawnObjectZM* s = self.get()) s->Die();
  };
  fade->Play();
}

engine::RectTransform* SpawnObjectZM::ParentRectT() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? dynamic_cast<engine::RectTransform*>(parent->transform()) : nullptr;
}

void ObjectSpawnerZM::Start() {
  if (SpawnObjectZM* prefab = spawnObjectPrefab.get())
    spawnObjectPool = std::make_unique<ObjectPoolZM>(prefab->gameObject(), 0, gameObject(), PoolBehaviour::CanvasGroup);
}

void ObjectSpawnerZM::Update() {
  timer -= engine::Time::deltaTime();
  // The timer starts at 0 by default, so the first Update spawns at once and later spawns wait for
  // spawnRate seconds.
  if (timer > 0) return;
  SpawnObject();
  timer = spawnRate;
}

void ObjectSpawnerZM::SpawnObject() {
  if (!spawnObjectPool) return;
  if (SpawnObjectZM* spawned = spawnObjectPool->GetObject<SpawnObjectZM>()) spawned->Spawned();
}

}  // namespace game
