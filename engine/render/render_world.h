#pragma once
// The render module's per-runtime state: every live camera, light, renderer and particle
// system in creation order, for a window back-end to walk, and the work done just before
// drawing each frame (particles advance, trails record, cameras announce their cull).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class TextMesh;

class RenderWorld : public Service {
 public:
  explicit RenderWorld(Runtime& runtime);

  // The current runtime's world, made on first use; nullptr without a runtime.
  static RenderWorld* Current();

  // Live components of one kind (on active objects or not), in creation order.
  template <class T>
  const std::vector<T*>& List() const {
    return std::get<std::vector<T*>>(lists_);
  }
  // Enabled cameras on active objects, lowest depth first, creation order among equals:
  // the order they draw in.
  std::vector<Camera*> CamerasByDepth() const;

  // A fresh seed for a particle system that picks its own. The sequence restarts with
  // every runtime, so a run replays the same effects.
  std::uint32_t NextParticleSeed();

  // Components enter when they are made (copies when they wake) and leave when they are
  // destroyed; see RenderListing.
  template <class T>
  static void Enlist(T* item) {
    if (RenderWorld* w = Current()) w->Mutable<T>().push_back(item);
  }
  template <class T>
  static void Delist(T* item) {
    // Never makes the world: components also die while the runtime takes its services down.
    Runtime* rt = Runtime::Current();
    RenderWorld* w = rt ? rt->FindService<RenderWorld>() : nullptr;
    if (!w) return;
    auto& list = w->Mutable<T>();
    std::erase(list, item);
  }

 private:
  template <class T>
  std::vector<T*>& Mutable() {
    return std::get<std::vector<T*>>(lists_);
  }
  void BeforeRender();

  Runtime& runtime_;
  Subscription hook_;
  std::uint32_t seeds_handed_ = 0;
  std::tuple<std::vector<Camera*>, std::vector<Light*>, std::vector<MeshRenderer*>,
             std::vector<SkinnedMeshRenderer*>, std::vector<SpriteRenderer*>, std::vector<LineRenderer*>,
             std::vector<TrailRenderer*>, std::vector<ParticleSystem*>, std::vector<TextMesh*>>
      lists_;
};

}  // namespace engine
