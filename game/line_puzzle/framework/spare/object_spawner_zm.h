#pragma once
// Spawns copies of an interface object at a fixed rate from a pool under itself; each copy
// can fade in, fade out and go back to the pool. Used by nothing in the app.
#include <memory>

#include "game/line_puzzle/framework/object_pool_zm.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace game {

class SpawnObjectZM : public UIMonoBehaviourZM {
 public:
  virtual void Spawned() {}
  // Back to its pool.
  void Die();
  void FadeIn(float duration);
  // Fades out, then back to its pool.
  void FadeOut(float duration);
  engine::RectTransform* ParentRectT() const;
};

class ObjectSpawnerZM : public UIMonoBehaviourZM {
 public:
  engine::WeakRef<SpawnObjectZM> spawnObjectPrefab;
  float spawnRate = 1;  // seconds between spawns
  float timer = 0;

  void Start() override;
  void Update() override;
  virtual void SpawnObject();

 private:
  std::unique_ptr<ObjectPoolZM> spawnObjectPool;
};

}  // namespace game
