/*
 * Plays a burst in one colour, follows an attached object if there is one, and returns itself to
 * the pool when the particles end.
 */
#include "game/match3_core/splash_particles_m3.h"

#include "engine/core/transform.h"
#include "game/match3_core/object_pooler.h"

void SplashParticlesM3::Awake() { ps = GetComponent<engine::ParticleSystem>(); }

void SplashParticlesM3::SetColor(int index_) {
  index = static_cast<float>(index_) + 1;
  if (!ps) return;
  // Sixths of the sheet: colour 0 starts at 1/6, colour 4 at 5/6.
  ps->textureSheetAnimation.startFrame = index / 6;
  ps->Play();
  alive_ = true;
}

void SplashParticlesM3::Update() {
  if (attached) transform()->SetPosition(attached->transform()->position());
  if (!ps) return;
  if (ps->IsAlive()) {
    alive_ = true;
  } else if (alive_) {
    alive_ = false;
    if (ObjectPooler* pool = ObjectPooler::Instance.get()) {
      pool->PutBack(gameObject());
    } else {
      gameObject()->SetActive(false);
    }
  }
}
