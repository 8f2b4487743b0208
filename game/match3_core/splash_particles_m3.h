#pragma once
// The pooled burst shown where a plain item is destroyed, in the item's colour: tile
// colour + 1 of its particles' texture sheet. Once its particles have played out it
// goes back into the pool by itself.
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/particle_system.h"

inline constexpr std::string_view SPLASH_POOL_TAG = "FireworkSplash";
inline constexpr std::string_view SPLASH_MULTICOLOR_POOL_TAG = "FireworkSplashMulticolor";

class SplashParticlesM3 : public engine::Behaviour {
 public:
  float index = 0;
  engine::WeakRef<engine::ParticleSystem> ps;
  engine::WeakRef<engine::GameObject> attached;  // followed each frame when set

  void SetColor(int index_);
  void Awake() override;
  void Update() override;

 private:
  bool alive_ = false;
};
