#include "game/baby_home/blend_manager.h"

#include "game/baby_home/main.h"

namespace game {

void BlendManager::Initialize(Main* m) { main = m; }

void BlendManager::SetEuropeanEyesStyle() {
  flatEyes = false;
  if (skinnedMeshRend) skinnedMeshRend->SetBlendShapeWeight(SHAPE_INDEX_FLAT_EYES, 0);
}

void BlendManager::SetAsianEyesStyle() {
  flatEyes = true;
  if (skinnedMeshRend) skinnedMeshRend->SetBlendShapeWeight(SHAPE_INDEX_FLAT_EYES, 100);
}

}  // namespace game
