#pragma once
// Particle effects simulated on the CPU just before drawing, by scaled time. The random
// draws come from the system's seed (the engine's generator), so a run replays the same effect.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/random.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/render/material.h"
#include "engine/render/render_listing.h"

namespace engine {

// A value drawn between two ends for each particle; one number gives a constant.
struct ParticleRange {
  float min = 0;
  float max = 0;
  ParticleRange() = default;
  ParticleRange(float constant) : min(constant), max(constant) {}
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Sphere, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleBurst {
  // Seconds into the cycle.
  float time = 0;
  int count = 30;
  // How often it fires per cycle, 0 for every repeatInterval until the cycle ends.
  int cycleCount = 1;
  // Seconds between the firings of one cycle (at least 0.01).
  float repeatInterval = 0.01f;
};

struct Particle {
  // In the system's local space or in world space, as its simulation space says.
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  // Radians about the view axis.
  float rotation = 0;
  Color color;
  // Tile of the texture sheet.
  int frame = 0;
};

class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    // Seconds of one emission cycle (at least 0.05).
    float duration = 5;
    bool loop = true;
    ParticleRange startLifetime = 5;
    ParticleRange startSpeed = 5;
    ParticleRange startSize = 1;
    // Radians.
    ParticleRange startRotation = 0;
    Color startColor = Color::White();
    // Share of standard gravity (9.81 down) applied to the particles.
    float gravityModifier = 0;
    int maxParticles = 1000;
    // Plays whenever the object is switched on.
    bool playOnAwake = true;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    // Particles a second.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  // Where particles start and which way they go: a cone opening along +Z from a disc of
  // `radius`, a ball of `radius` going outward, or a box of `boxSize` going along +Z.
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    // Degrees between the cone's side and its axis.
    float angle = 25;
    Vector3 boxSize{1, 1, 1};
  };
  struct TextureSheetAnimationModule {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    // Share of the sheet (0-1) at which each particle's tile is taken.
    ParticleRange startFrame = 0;
  };
  // How the particles are drawn.
  struct RendererModule {
    std::shared_ptr<Material> material;
    int sortingLayerID = 0;
    int sortingOrder = 0;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  TextureSheetAnimationModule textureSheetAnimation;
  RendererModule renderer;
  // With useAutoRandomSeed on, each play takes a fresh seed from the render world;
  // otherwise every play repeats `randomSeed`'s effect.
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  // Starts emitting from the cycle's beginning; nothing when already emitting.
  void Play(bool withChildren = true);
  // Stops emitting; with StopEmittingAndClear the particles also vanish at once.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every particle; emission goes on if it was on.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once, playing or not (within maxParticles).
  void Emit(int count);
  // Emitting, or any particle still alive (here, or below when withChildren).
  bool IsAlive(bool withChildren = true) const;

  // Emitting or with particles alive: from Play (or Emit) until emission has ended and
  // the last particle has died.
  bool isPlaying() const { return run_->emitting || !run_->particles.empty(); }
  bool isStopped() const { return !isPlaying(); }
  bool isEmitting() const { return run_->emitting; }
  int particleCount() const { return static_cast<int>(run_->particles.size()); }
  // Seconds into the current cycle.
  float time() const { return run_->time; }
  const std::vector<Particle>& particles() const { return run_->particles; }
  // A particle's position in world space.
  Vector3 WorldPosition(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

 private:
  friend class RenderWorld;
  // Ages and moves the particles, then emits for `dt` seconds.
  void Simulate(float dt);
  void RunEmission(float dt);
  void Spawn();
  void Reseed();
  // The systems on the objects below this one, depth first.
  std::vector<ParticleSystem*> Descendants(bool includeInactive) const;
  std::vector<ParticleSystem*> SelfAndDescendants(bool withChildren, bool includeInactive);

  // A draw from one of the main module's ranges, both ends included.
  float Draw(const ParticleRange& r) { return run_->draws.Range(r.min, r.max); }

  // The effect as it plays; a copy takes the settings and starts with no particles and
  // not playing.
  struct Run {
    std::vector<Particle> particles;
    std::vector<int> burstFired;
    RandomSource draws;
    bool seeded = false;
    bool emitting = false;
    float time = 0;  // seconds into the cycle
    float rateCarry = 0;
  };
  ResetOnCopy<Run> run_;
  RenderListing<ParticleSystem> listing_{this};
};

}  // namespace engine
