/*
 * Owns the scenes, back-end, input, scheduler, preferences and services, and advances them one
 * frame at a time. Frame moves the clock, applies queued scene operations, polls events, then runs
 * fixed steps, Start, Update, routine waits, hooks, LateUpdate and rendering. Starts, destroys and
 * scene operations are queued and carried out at set points of that order. Live behaviours sit in
 * a slot table that keeps holes until the frame ends, and a slot list for each phase leaves out
 * callbacks found to be empty defaults.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/backends/headless/headless_backend.h"
#include "engine/core/component.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/routine/scheduler.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

// The per-frame callbacks, as bits of a live behaviour's known empty defaults.
constexpr std::uint8_t CALLS_FIXED_UPDATE = 1, CALLS_UPDATE = 2, CALLS_LATE_UPDATE = 4;
}

Runtime* Runtime::Current() { return g_current; }

std::size_t Runtime::NextServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

int Runtime::NextValueSlot() {
  static int next = 0;  // slots are handed out while statics are made, before any runtime
  return next++;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<InputState>()),
      persistent_scene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  // Runtimes may nest: the destructor makes the previous one current again and gives Prefs back
  // its store.
  previous_ = g_current;
  g_current = this;
  if (!options_.backend) options_.backend = std::make_unique<HeadlessBackend>();
  prefs_ = options_.dataDir.empty() ? std::make_unique<PrefsStore>()
                                    : std::make_unique<PrefsStore>(options_.dataDir / "prefs.sqlite");
  Prefs::Use(prefs_.get());
  Screen::SetSize(options_.screenWidth, options_.screenHeight);
}

Runtime::~Runtime() {
  // Callbacks run during teardown must find this runtime, even if another became current since.
  g_current = this;
  // Objects first (their callbacks may still use services), then the services.
  while (!scenes_.empty()) DestroyScene(scenes_.back().get());
  for (GameObject* root : persistent_scene_->GetRootGameObjects()) DestroyImmediate(root);
  persistent_scene_.reset();
  // The back-end may hold threads that read services (the sound mixer): it goes first.
  options_.backend.reset();
  // Out of the lookup before it ends: a service ending may still ask for the others.
  while (!services_.empty()) {
    // The entry is moved out and popped before the service ends, so the list holds no
    // half-destroyed service. Services end in reverse order of the list.
    auto [slot, service] = std::move(services_.back());
    services_.pop_back();
    service_by_slot_[slot] = nullptr;
    service.reset();
  }
  values_.clear();
  scheduler_.reset();
  Prefs::Use(previous_ ? previous_->prefs_.get() : nullptr);
  prefs_.reset();
  g_current = previous_;
}

Scene* Runtime::creationScene() {
  // The most specific answer wins: an explicit scope, then the scene of the behaviour being
  // called, then the scene it was in if it was unregistered during that call, then the active
  // scene.
  if (creation_scene_) return creation_scene_;
  if (updating_ && updating_->gameObject()->scene()) return updating_->gameObject()->scene();
  if (updating_scene_) return updating_scene_;
  if (active_scene_) return active_scene_;
  // Objects made before any scene is loaded get an untitled scene.
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  active_scene_ = scenes_.back().get();
  return active_scene_;
}

Runtime::CallbackScope::CallbackScope(Runtime& rt, const GameObject* object)
    : rt_(rt), saved_(rt.creation_scene_) {
  // An object without a scene leaves the outer scope's choice in force. Scopes nest, since each
  // restores the value it saved.
  if (object && object->scene()) rt.creation_scene_ = object->scene();
}
Runtime::CallbackScope::~CallbackScope() { rt_.creation_scene_ = saved_; }

void Runtime::NoteDefaultCallback() {
  // ForEachLive clears this flag before each callback and reads it afterwards.
  if (g_current) g_current->default_called_ = true;
}

void Runtime::RegisterLive(Behaviour* b) {
  // An updateSlot of -1 means not registered, so registering twice is harmless.
  if (b->lifecycle_->updateSlot >= 0) return;
  b->lifecycle_->updateSlot = static_cast<int>(live_.size());
  live_.push_back(b);
  // live_defaults_ runs parallel to live_. Starting at 0 means each phase calls the behaviour at
  // least once before it can be left out.
  live_defaults_.push_back(0);
  phase_slots_stale_ = CALLS_FIXED_UPDATE | CALLS_UPDATE | CALLS_LATE_UPDATE;
}

void Runtime::UnregisterLive(Behaviour* b) {
  if (b->lifecycle_->updateSlot < 0) return;
  // The behaviour went away inside its own callback. Its scene is remembered so that objects the
  // rest of that callback creates still land there, and updating_ no longer points at it.
  if (b == updating_) {
    updating_scene_ = b->gameObject()->scene();
    updating_ = nullptr;
  }
  // The slot is emptied, not erased: a phase may be walking live_ by index, and erasing would
  // shift later behaviours.
  live_[b->lifecycle_->updateSlot] = nullptr;
  b->lifecycle_->updateSlot = -1;
  live_dirty_ = true;
}

// Closes the holes in place, keeping order: [A, null, C] becomes [A, C] and C's slot goes from 2
// to 1. It must not run during a phase, since the phase lists hold the old indices; they are
// marked stale for that reason.
void Runtime::CompactLive() {
  if (!live_dirty_) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < live_.size(); ++r) {
    Behaviour* b = live_[r];
    if (!b) continue;
    b->lifecycle_->updateSlot = static_cast<int>(w);
    live_defaults_[w] = live_defaults_[r];
    live_[w++] = b;
  }
  live_.resize(w);
  live_defaults_.resize(w);
  live_dirty_ = false;
  phase_slots_stale_ = CALLS_FIXED_UPDATE | CALLS_UPDATE | CALLS_LATE_UPDATE;
}

template <class F>
void Runtime::ForEachLive(F&& call, std::uint8_t phase) {
  // Most behaviours leave most phases empty: each phase walks only the slots it calls.
  std::vector<std::uint32_t>& slots = phase_slots_[std::countr_zero(phase)];
  if (phase_slots_stale_ & phase) {
    slots.clear();
    for (std::size_t i = 0; i < live_.size(); ++i)
      if (live_[i] && !(live_defaults_[i] & phase)) slots.push_back(static_cast<std::uint32_t>(i));
    phase_slots_stale_ &= static_cast<std::uint8_t>(~phase);
  }
  // Entries registered during the phase wait for the next one, as they always did.
  for (std::size_t k = 0, n = slots.size(); k < n; ++k) {
    const std::uint32_t i = slots[k];
    Behaviour* b = live_[i];
    // Checked at call time, because an earlier callback in this phase may have unregistered the
    // behaviour. One whose Start hasn't run yet is passed over but keeps its place in the list.
    if (!b || !b->lifecycle_->started) continue;
    updating_ = b;
    updating_scene_ = nullptr;
    default_called_ = false;
    call(b);
    // The empty default ran, so this phase drops the behaviour when its list is next rebuilt. The
    // list being walked now stays as it is.
    if (default_called_) {
      live_defaults_[i] |= phase;
      phase_slots_stale_ |= phase;
    }
  }
  updating_ = nullptr;
  updating_scene_ = nullptr;
}

void Runtime::QueueStart(Behaviour* b) { start_queue_.emplace_back(b); }

void Runtime::RunStarts() {
  // Start may create behaviours that queue their own starts, so batches are taken until none
  // remain.
  while (!start_queue_.empty()) {
    auto batch = std::move(start_queue_);
    start_queue_.clear();
    for (auto& w : batch) {
      Behaviour* b = w.get();
      // An entry that is destroyed or disabled by now is dropped, not kept for later; it needs
      // queueing again to start.
      if (!b || b->lifecycle_->started || !b->isActiveAndEnabled()) continue;
      b->lifecycle_->started = true;
      CallbackScope scope(*this, b->gameObject());
      b->Start();
    }
  }
}

void Runtime::QueueDestroy(GameObject* object, float delaySeconds) {
  // Due times use scaled time: queued at 10 with a delay of 2, the object goes at the end of the
  // first frame whose time reaches 12. A negative delay counts as 0.
  destroy_queue_.push_back({object, nullptr, clock_.time + std::max(0.0f, delaySeconds)});
}

void Runtime::QueueDestroy(Component* component) {
  destroy_queue_.push_back({nullptr, component, clock_.time});
}

void Runtime::ProcessDestroys() {
  if (destroy_queue_.empty()) return;
  // Taking the list first means destroys queued by the callbacks below wait for the next call.
  auto list = std::move(destroy_queue_);
  destroy_queue_.clear();
  for (auto& d : list) {
    if (d.at > clock_.time) {
      destroy_queue_.push_back(std::move(d));
      continue;
    }
    if (GameObject* g = d.object.get()) {
      DestroyImmediate(g);
    } else if (Component* c = d.component.get()) {
      GameObject* owner = c->gameObject();
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        CallbackScope scope(*this, owner);
        b->StopAllRoutines();
        if (b->lifecycle_->enableCalled) {
          // Cleared and unregistered before OnDisable, so the behaviour already counts as disabled
          // if the callback leads back here.
          b->lifecycle_->enableCalled = false;
          UnregisterLive(b);
          b->OnDisable();
        }
        if (b->lifecycle_->awoken && b->IsAlive()) b->OnDestroy();
      }
      // The callbacks may have destroyed the component, and perhaps its owner too, so the weak
      // reference is checked again before `owner` is touched.
      if (!d.component) continue;
      auto& comps = owner->components_;
      std::erase_if(comps, [&](auto& p) { return p.get() == c; });
    }
  }
}

void Runtime::QueueSceneOp(SceneOp op) { scene_ops_.push_back(std::move(op)); }

void Runtime::ProcessSceneOps() {
  if (scene_ops_.empty()) return;
  // Operations queued by builders or callbacks while these run wait for the next frame.
  auto ops = std::move(scene_ops_);
  scene_ops_.clear();
  for (auto& op : ops) {
    if (op.kind == SceneOp::Load) {
      BuildScene(op.buildIndex, op.name, op.mode, op.loaded);
      continue;
    }
    Scene* target = nullptr;
    // A build index of 0 or more is matched by index, otherwise by name. The loop doesn't stop at
    // a match, so with duplicates the last one loaded is unloaded.
    for (auto& s : scenes_)
      if ((op.buildIndex >= 0 && s->buildIndex() == op.buildIndex) || (op.buildIndex < 0 && s->name() == op.name))
        target = s.get();
    if (!target) {
      Log::Warning("UnloadScene: scene '" + (op.buildIndex >= 0 ? std::to_string(op.buildIndex) : op.name) +
                   "' is not loaded");
    } else {
      DestroyScene(target);
    }
    // Called even when no scene matched, so a caller waiting for the unload isn't left hanging.
    if (op.unloaded) op.unloaded();
  }
}

void Runtime::BuildScene(int buildIndex, const std::string& name, LoadSceneMode mode,
                         const std::function<void(Scene*)>& done) {
  int index = -1;
  std::string sceneName;
  SceneBuilder builder;
  // Looked up before anything is unloaded: an unknown scene leaves the loaded ones in place, and
  // `done` isn't called.
  if (!SceneManager::LookUp(buildIndex, name, index, sceneName, builder)) {
    Log::Error("LoadScene: no scene '" + (buildIndex >= 0 ? std::to_string(buildIndex) : name) + "' is registered");
    return;
  }
  if (mode == LoadSceneMode::Single)
    while (!scenes_.empty()) DestroyScene(scenes_.back().get());
  scenes_.push_back(std::make_unique<Scene>(sceneName, index));
  Scene* scene = scenes_.back().get();
  scene->load_time_ = static_cast<float>(clock_.time);
  if (mode == LoadSceneMode::Single || !active_scene_) active_scene_ = scene;
  {
    SceneScope scope(*this, scene);
    builder(*scene);
  }
  scene_loaded_.Raise(scene, mode);
  if (done) done(scene);
}

void Runtime::DestroyScene(Scene* scene) {
  for (GameObject* root : scene->GetRootGameObjects()) DestroyImmediate(root);
  scene->live_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
  // Ownership is held locally until the function returns, so handlers of the unloaded event still
  // receive a valid pointer although the scene has left scenes_.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_scene_ == scene) active_scene_ = scenes_.empty() ? nullptr : scenes_.front().get();
  if (creation_scene_ == scene) creation_scene_ = nullptr;
  if (updating_scene_ == scene) updating_scene_ = nullptr;
  scene_unloaded_.Raise(scene);
}

void Runtime::RunFixedSteps() {
  clock_.accumulator += clock_.deltaTime;
  int steps = 0;
  // Caps the steps of one frame. With a maximum delta of 0.25 and a step of 0.02 the cap is 13.
  const int maxSteps = static_cast<int>(clock_.maximumDeltaTime / clock_.fixedDeltaTime) + 1;
  // The small tolerance keeps rounding from delaying a step that is due. From an empty
  // accumulator, a delta of 0.05 with a step of 0.02 runs two steps and carries 0.01 over.
  while (clock_.accumulator + 1e-9 >= clock_.fixedDeltaTime && steps < maxSteps) {
    clock_.accumulator -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    ForEachLive([](Behaviour* b) { b->FixedUpdate(); }, CALLS_FIXED_UPDATE);
    RunHooks(Phase::Physics);
    scheduler_->RunFixedStep();
    input_->EndFixedStep();
    clock_.inFixedStep = false;
    ++steps;
  }
  // At the cap the backlog is dropped, so slow frames don't pile up ever more steps.
  if (steps == maxSteps) clock_.accumulator = 0;
}

void Runtime::Frame() { Frame(options_.backend->FrameSeconds()); }

void Runtime::Frame(double realSeconds) {
  g_current = this;
  if (realSeconds < 0) realSeconds = 0;
  clock_.frameCount++;
  clock_.realtimeSinceStartup += realSeconds;
  // A long frame is clamped before scaling: 1 second with a maximum of 0.25 and a timeScale of 0.5
  // gives an unscaled delta of 0.25 and a delta of 0.125, while realtimeSinceStartup gains the
  // full second.
  clock_.unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, clock_.maximumDeltaTime));
  clock_.unscaledTime += clock_.unscaledDeltaTime;
  clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  ProcessSceneOps();
  options_.backend->PollEvents(*this);
  input_->BeginFrame(Screen::width(), Screen::height());
  RunHooks(Phase::Input);
  RunFixedSteps();
  // Starts run after the fixed steps and before Update, so a behaviour started here gets Update in
  // this frame but FixedUpdate from the next at the earliest.
  RunStarts();
  RunHooks(Phase::PreUpdate);
  ForEachLive([](Behaviour* b) { b->Update(); }, CALLS_UPDATE);
  scheduler_->RunFrameWaits();
  RunHooks(Phase::Tween);
  RunHooks(Phase::Animation);
  ForEachLive([](Behaviour* b) { b->LateUpdate(); }, CALLS_LATE_UPDATE);
  RunHooks(Phase::PreRender);
  options_.backend->Render(*this);
  scheduler_->RunEndOfFrame();
  ProcessDestroys();
  // Follows the destroys, so the slots they emptied are closed in the same frame.
  CompactLive();
}

void Runtime::SetApplicationFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  // A snapshot of weak references: callbacks may register or destroy behaviours while it is
  // walked. Empty slots in live_ become references that read as absent.
  std::vector<WeakRef<Behaviour>> list(live_.begin(), live_.end());
  for (auto& w : list)
    if (Behaviour* b = w.get()) b->OnApplicationFocus(focused);
}

void Runtime::SetApplicationPause(bool paused) {
  std::vector<WeakRef<Behaviour>> list(live_.begin(), live_.end());
  for (auto& w : list)
    if (Behaviour* b = w.get()) b->OnApplicationPause(paused);
}

void Runtime::Quit() {
  if (quit_done_) return;
  // Set before the callbacks, so a Quit called from one of them returns at once.
  quit_done_ = true;
  quit_requested_ = true;
  std::vector<WeakRef<Behaviour>> list(live_.begin(), live_.end());
  for (auto& w : list)
    if (Behaviour* b = w.get()) b->OnApplicationQuit();
  quitting_.Raise();
  // Saved last, to include what the quit callbacks and handlers wrote.
  prefs_->Save();
}

}  // namespace engine
