#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {
constexpr float PI = 3.14159265358979f;
constexpr float STANDARD_GRAVITY = 9.81f;
constexpr float MIN_DURATION = 0.05f;
constexpr float MIN_REPEAT_INTERVAL = 0.01f;
}  // namespace

ParticleSystem::ParticleSystem() { RenderWorld::Enlist(this); }

// The copy takes the settings; it starts with no particles and not playing.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      main(o.main),
      emission(o.emission),
      shape(o.shape),
      textureSheetAnimation(o.textureSheetAnimation),
      renderer(o.renderer),
      useAutoRandomSeed(o.useAutoRandomSeed),
      randomSeed(o.randomSeed) {
  RenderWorld::Enlist(this);
}

ParticleSystem::~ParticleSystem() { RenderWorld::Delist(this); }

std::vector<ParticleSystem*> ParticleSystem::Descendants(bool includeInactive) const {
  std::vector<ParticleSystem*> out;
  for (GameObject* child : gameObject()->children()) {
    if (!includeInactive && !child->activeInHierarchy()) continue;
    for (ParticleSystem* ps : child->GetComponentsInChildren<ParticleSystem>(includeInactive)) out.push_back(ps);
  }
  return out;
}

std::vector<ParticleSystem*> ParticleSystem::SelfAndDescendants(bool withChildren, bool includeInactive) {
  std::vector<ParticleSystem*> out{this};
  if (withChildren) {
    auto below = Descendants(includeInactive);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

void ParticleSystem::Reseed() {
  RenderWorld* world = RenderWorld::Current();
  draws_.Seed(useAutoRandomSeed && world ? world->NextParticleSeed() : randomSeed);
  seeded_ = true;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, false)) {
    if (ps->emitting_) continue;
    if (!ps->isPlaying() || !ps->seeded_) ps->Reseed();
    ps->emitting_ = true;
    ps->time_ = 0;
    ps->rate_carry_ = 0;
    ps->burst_fired_.assign(ps->emission.bursts.size(), 0);
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, true)) {
    ps->emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, true)) ps->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!seeded_) Reseed();
  for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) Spawn();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isPlaying()) return true;
  if (withChildren)
    for (ParticleSystem* ps : Descendants(false))
      if (ps->isPlaying()) return true;
  return false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main.simulationSpace == ParticleSystemSimulationSpace::Local ? transform()->TransformPoint(p.position)
                                                                      : p.position;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

// Switched off, an effect vanishes; switched on again it starts over.
void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Vector3 gravity = Vector3(0, -STANDARD_GRAVITY, 0) * main.gravityModifier;
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
    gravity = transform()->InverseTransformDirection(gravity);
  for (Particle& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  if (emitting_) RunEmission(dt);
}

void ParticleSystem::RunEmission(float dt) {
  const float duration = std::max(MIN_DURATION, main.duration);
  burst_fired_.resize(emission.bursts.size(), 0);
  float left = dt;
  // Each pass ends a cycle or uses up the time; a frame is far shorter than a few cycles.
  for (int pass = 0; pass < 64 && left > 0 && emitting_; ++pass) {
    const float step = std::max(0.0f, std::min(left, duration - time_));
    time_ += step;
    left -= step;
    if (emission.enabled) {
      const int room = std::max(0, main.maxParticles - particleCount());
      rate_carry_ = std::min(rate_carry_ + std::max(0.0f, emission.rateOverTime) * step, room + 1.0f);
      const int n = static_cast<int>(rate_carry_);
      rate_carry_ -= n;
      Emit(n);
      for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& b = emission.bursts[i];
        const float interval = std::max(MIN_REPEAT_INTERVAL, b.repeatInterval);
        int& fired = burst_fired_[i];
        while ((b.cycleCount <= 0 || fired < b.cycleCount) && b.time + fired * interval <= time_ &&
               b.time + fired * interval < duration) {
          ++fired;
          Emit(b.count);
        }
      }
    }
    if (time_ >= duration) {
      if (main.loop) {
        time_ = 0;
        std::fill(burst_fired_.begin(), burst_fired_.end(), 0);
      } else {
        time_ = duration;
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::Spawn() {
  Particle p;
  p.lifetime = std::max(1e-3f, Draw(main.startLifetime));
  const float speed = Draw(main.startSpeed);
  p.size = Draw(main.startSize);
  p.rotation = Draw(main.startRotation);
  p.color = main.startColor;
  if (textureSheetAnimation.enabled) {
    const int frames = std::max(1, textureSheetAnimation.numTilesX) * std::max(1, textureSheetAnimation.numTilesY);
    const float share = std::clamp(Draw(textureSheetAnimation.startFrame), 0.0f, 1.0f);
    // The nudge keeps a share of exactly k / frames on tile k despite rounding.
    p.frame = std::min(frames - 1, static_cast<int>(share * frames + 1e-4f));
  }

  Vector3 position{0, 0, 0}, direction = Vec3::forward;
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Cone: {
        const float a = 2 * PI * draws_.value();
        const float share = std::sqrt(draws_.value());  // even over the disc
        const Vector3 radial{std::cos(a), std::sin(a), 0};
        position = radial * (shape.radius * share);
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.9f)));
        direction = glm::normalize(Vec3::forward + radial * (share * spread));
        break;
      }
      case ParticleSystemShapeType::Sphere: {
        const float z = 2 * draws_.value() - 1, a = 2 * PI * draws_.value();
        const float s = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {s * std::cos(a), s * std::sin(a), z};
        position = direction * (shape.radius * std::cbrt(draws_.value()));
        break;
      }
      case ParticleSystemShapeType::Box:
        position = {(draws_.value() - 0.5f) * shape.boxSize.x, (draws_.value() - 0.5f) * shape.boxSize.y,
                    (draws_.value() - 0.5f) * shape.boxSize.z};
        break;
    }
  }
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    position = transform()->TransformPoint(position);
    direction = transform()->TransformDirection(direction);
  }
  p.position = position;
  p.velocity = direction * speed;
  particles_.push_back(p);
}

}  // namespace engine
