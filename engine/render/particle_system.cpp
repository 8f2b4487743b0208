/*
 * Runs particle effects on the CPU: emission, ageing, motion and removal. Play, Stop and Emit
 * change the state in run_, and the render world calls Simulate once a frame, which moves the
 * existing particles and then lets RunEmission turn elapsed time into Emit calls. Each particle is
 * made by Spawn, which takes its random values from the one generator in run_. Seeding must
 * therefore come before the first draw, and changing the order or number of draws changes what a
 * given seed replays.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/render_world.h"
#include "engine/time/mathf.h"

namespace engine {
namespace {
constexpr float STANDARD_GRAVITY = 9.81f;
// With a duration of zero, a looping cycle would restart pass after pass without using up any
// time.
constexpr float MIN_DURATION = 0.05f;
// Keeps the burst loop finite: an unlimited burst with interval 0 would stay due forever.
constexpr float MIN_REPEAT_INTERVAL = 0.01f;
}  // namespace

void ParticleSystem::Awake() { listing_.Join(this); }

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

// Auto seeding advances the render world's shared counter, so the seed depends on how many were
// handed out before; without a world it falls back to randomSeed.
void ParticleSystem::Reseed() {
  RenderWorld* world = RenderWorld::Current();
  run_->draws.Seed(useAutoRandomSeed && world ? world->NextParticleSeed() : randomSeed);
  run_->seeded = true;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, false)) {
    if (ps->run_->emitting) continue;
    // Restarting while old particles still live carries on the running random sequence; a fresh
    // seed is taken only once the effect has fully ended or was never seeded.
    if (!ps->isPlaying() || !ps->run_->seeded) ps->Reseed();
    ps->run_->emitting = true;
    ps->run_->time = 0;
    ps->run_->rateCarry = 0;
    ps->run_->burstFired.assign(ps->emission.bursts.size(), 0);
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  // Inactive objects are included here, unlike in Play.
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, true)) {
    ps->run_->emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->run_->particles.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : SelfAndDescendants(withChildren, true)) ps->run_->particles.clear();
}

void ParticleSystem::Emit(int count) {
  // Emit may come before any Play, so the generator is seeded on demand.
  if (!run_->seeded) Reseed();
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
  // Leaves out the children, since each system answers its own OnEnable by its own playOnAwake.
  if (main.playOnAwake) Play(false);
}

// Switched off, an effect vanishes; switched on again it starts over.
void ParticleSystem::OnDisable() {
  // With emission off and no particles, isPlaying() is false, so the next Play seeds again.
  run_->emitting = false;
  run_->particles.clear();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0 || (run_->particles.empty() && !run_->emitting)) return;
  Vector3 gravity = Vector3(0, -STANDARD_GRAVITY, 0) * main.gravityModifier;
  // Local particles store velocity in the object's axes, so world-down must be turned into them to
  // keep pointing down when the object is tilted.
  if (main.gravityModifier != 0 && main.simulationSpace == ParticleSystemSimulationSpace::Local)
    gravity = transform()->InverseTransformDirection(gravity);
  for (Particle& p : run_->particles) p.age += dt;
  // Dead particles go before emission, which frees their places under maxParticles in the same
  // frame.
  std::erase_if(run_->particles, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : run_->particles) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Emitting last leaves newborn particles at age 0 and at their starting point for the frame they
  // first appear in.
  if (run_->emitting) RunEmission(dt);
}

void ParticleSystem::RunEmission(float dt) {
  const float duration = std::max(MIN_DURATION, main.duration);
  // Bursts added during play get a counter starting at 0, which keeps the index below in range.
  run_->burstFired.resize(emission.bursts.size(), 0);
  float left = dt;
  // Each pass ends a cycle or uses up the time; a frame is far shorter than a few cycles.
  for (int pass = 0; pass < 64 && left > 0 && run_->emitting; ++pass) {
    // Stops at the cycle's end and leaves the rest for the next pass: at time 4.99 of 5, a dt of
    // 0.02 is split into 0.01 and 0.01. The floor of 0 covers a duration shortened below the
    // current time.
    const float step = std::max(0.0f, std::min(left, duration - run_->time));
    run_->time += step;
    left -= step;
    if (emission.enabled) {
      const int room = std::max(0, main.maxParticles - particleCount());
      // Fractions carry over between frames: 10 a second at steps of 0.016 adds 0.16, so the
      // seventh step reaches 1.12, emits one and keeps 0.12. The cap stops a full system from
      // saving up a backlog that would pour out once room appears.
      run_->rateCarry = std::min(run_->rateCarry + std::max(0.0f, emission.rateOverTime) * step, room + 1.0f);
      const int n = static_cast<int>(run_->rateCarry);
      run_->rateCarry -= n;
      Emit(n);
      for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& b = emission.bursts[i];
        const float interval = std::max(MIN_REPEAT_INTERVAL, b.repeatInterval);
        int& fired = run_->burstFired[i];
        // Catches up on each firing that fell due within the step. With time 0, interval 0.5 and
        // three cycles it fires at 0, 0.5 and 1; a firing due exactly at the duration is dropped.
        while ((b.cycleCount <= 0 || fired < b.cycleCount) && b.time + fired * interval <= run_->time &&
               b.time + fired * interval < duration) {
          ++fired;
          Emit(b.count);
        }
      }
    }
    if (run_->time >= duration) {
      if (main.loop) {
        run_->time = 0;
        std::fill(run_->burstFired.begin(), run_->burstFired.end(), 0);
      } else {
        run_->time = duration;
        run_->emitting = false;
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
    // A 4 by 2 sheet has 8 tiles: share 0.375 gives tile 3, and share 1 would give 8, so it is
    // held to 7.
    const int frames = std::max(1, textureSheetAnimation.numTilesX) * std::max(1, textureSheetAnimation.numTilesY);
    const float share = std::clamp(Draw(textureSheetAnimation.startFrame), 0.0f, 1.0f);
    // The nudge keeps a share of exactly k / frames on tile k despite rounding.
    p.frame = std::min(frames - 1, static_cast<int>(share * frames + 1e-4f));
  }

  Vector3 position{0, 0, 0}, direction = Vec3::forward;
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Cone: {
        const float a = 2 * Mathf::PI * run_->draws.value();
        // Without the root, particles would crowd the centre, since area grows with the square of
        // the radius.
        const float share = std::sqrt(run_->draws.value());  // even over the disc
        const Vector3 radial{std::cos(a), std::sin(a), 0};
        position = radial * (shape.radius * share);
        // Tilt grows with distance from the axis: the centre goes straight ahead, the rim leans by
        // the full angle. The clamp stays short of 90 degrees, where the tangent has no finite
        // value.
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.9f)));
        direction = glm::normalize(Vec3::forward + radial * (share * spread));
        break;
      }
      case ParticleSystemShapeType::Sphere: {
        // An even height plus an even turn spreads directions evenly over the sphere; the cube
        // root below does the same for the volume.
        const float z = 2 * run_->draws.value() - 1, a = 2 * Mathf::PI * run_->draws.value();
        const float s = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {s * std::cos(a), s * std::sin(a), z};
        position = direction * (shape.radius * std::cbrt(run_->draws.value()));
        break;
      }
      case ParticleSystemShapeType::Box:
        position = {(run_->draws.value() - 0.5f) * shape.boxSize.x, (run_->draws.value() - 0.5f) * shape.boxSize.y,
                    (run_->draws.value() - 0.5f) * shape.boxSize.z};
        break;
    }
  }
  // World particles are placed once, at birth, and do not follow the object afterwards.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    position = transform()->TransformPoint(position);
    direction = transform()->TransformDirection(direction);
  }
  p.position = position;
  p.velocity = direction * speed;
  run_->particles.push_back(p);
}

}  // namespace engine
