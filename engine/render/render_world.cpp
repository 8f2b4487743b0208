#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {

RenderWorld::RenderWorld(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddHook(Phase::PreRender, [this] { BeforeRender(); });
}


RenderWorld* RenderWorld::Current() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->GetService<RenderWorld>() : nullptr;
}

std::vector<Camera*> RenderWorld::CamerasByDepth() const {
  std::vector<Camera*> out;
  for (Camera* c : List<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

std::uint32_t RenderWorld::NextParticleSeed() {
  // Odd multiples keep the seeds apart; the particle draws hash them.
  return 0x632BE5ABu * ++seeds_handed_;
}

void RenderWorld::BeforeRender() {
  const float dt = runtime_.clock().deltaTime;
  const float now = static_cast<float>(runtime_.clock().time);
  // Neither step runs game code, so the lists cannot change while they are walked.
  for (ParticleSystem* ps : List<ParticleSystem>())
    if (ps->isActiveAndEnabled()) ps->Simulate(dt);
  for (TrailRenderer* t : List<TrailRenderer>())
    if (t->isActiveAndEnabled()) t->Record(now);

  // Handlers may switch cameras off or destroy them.
  std::vector<WeakRef<Camera>> cameras;
  for (Camera* c : CamerasByDepth()) cameras.emplace_back(c);
  for (auto& ref : cameras) {
    if (!ref || !ref->isActiveAndEnabled()) continue;
    auto preCull = ref->frame_->preCull;
    preCull->Raise(*ref);
    if (!ref) continue;
    ref->frame_->cullingMatrix = ref->projectionMatrix() * ref->worldToCameraMatrix();
    auto preRender = ref->frame_->preRender;
    preRender->Raise(*ref);
  }
}

}  // namespace engine
