#pragma once
// The face's blend shapes. Least form, to be completed with the face: for now the eye
// style, which the shop and the diaper room set.
#include "engine/core/component.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

class Main;

class BlendManager : public engine::Behaviour {
 public:
  static constexpr int SHAPE_INDEX_FLAT_EYES = 8;

  // The diaper room passes no hub root.
  void Initialize(Main* m);
  void SetEuropeanEyesStyle();
  void SetAsianEyesStyle();

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::SkinnedMeshRenderer> skinnedMeshRend;
  // The Asian eye style is on.
  bool flatEyes = false;
};

}  // namespace game
