/*
 * Runs coroutines in stretches, from one suspension to the next. Adopt ties a frame to a shared
 * state, Resume runs it, and a wait it reaches calls Wait, which files it in one of three lists;
 * the Run methods empty those lists and resume what is due. Finish and Stop are the two ways a
 * routine ends, and both unlink it from its owner and the id table. A routine awaiting a child is
 * in no list: the child's Finish resumes it.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

Scheduler::~Scheduler() {
  for (auto* list : {&frame_, &end_, &fixed_})
    for (auto& s : *list) s->DestroyFrame();
}

std::shared_ptr<RoutineState> Scheduler::Adopt(Behaviour* owner, Routine::Handle h) {
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->owner = owner;
  state->self = state;
  state->id = running_.Insert(state.get());
  // The awaiters are given only the coroutine handle, so the promise has to lead them to the
  // state.
  h.promise().state = state.get();
  owner->lifecycle_->routines.push_back(state);
  return state;
}

RoutineHandle Scheduler::Start(Behaviour* owner, Routine::Handle h) {
  auto state = Adopt(owner, h);
  Resume(state);
  return RoutineHandle(state->id);
}

RoutineState* Scheduler::Find(Id id) const {
  RoutineState* const* s = running_.Find(id);
  return s ? *s : nullptr;
}

void Scheduler::Unlink(RoutineState* state) {
  running_.Erase(state->id);
  if (!state->owner) return;
  auto& list = state->owner->lifecycle_->routines;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == state; });
  if (it != list.end()) list.erase(it);
  state->owner = nullptr;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
  RoutineState* s = keep.get();
  // A list can still hold a routine that was stopped after it was filed; it is dropped here.
  if (s->stopped || s->done || !s->handle) return;
  Runtime::CallbackScope scope(*Runtime::Current(), s->owner ? s->owner->gameObject() : nullptr);
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle && s->handle.done()) {
    Finish(keep);
  } else if (s->stopped) {
    s->DestroyFrame();
  }
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& keep) {
  RoutineState* s = keep.get();
  s->done = true;
  s->DestroyFrame();
  Unlink(s);
  RoutineState* parent = s->parent;
  s->parent = nullptr;
  if (!parent || parent->stopped) return;
  std::shared_ptr<RoutineState> p = parent->self.lock();
  parent->child.reset();
  // A parent still inside its await (the child ended synchronously) goes on by itself.
  if (p && !parent->running) Resume(p);
}

void Scheduler::Stop(RoutineState* s) {
  if (!s || s->stopped || s->done) return;
  s->stopped = true;
  if (s->child) Stop(s->child.get());
  s->child.reset();
  Unlink(s);
  // A routine that stops itself is still executing in its frame, so the frame is left for Resume
  // to destroy once control returns there.
  if (!s->running) s->DestroyFrame();
}

void Scheduler::Wait(RoutineState* s, WaitKind kind, double amount, std::function<bool()> pred) {
  FrameClock& c = Runtime::Current()->clock();
  s->wait = kind;
  s->waitFrame = c.frameCount;
  s->predicate = std::move(pred);
  auto keep = s->self.lock();
  switch (kind) {
    case WaitKind::EndOfFrame:
      end_.push_back(std::move(keep));
      return;
    case WaitKind::FixedStep:
      fixed_.push_back(std::move(keep));
      return;
    case WaitKind::Seconds:
      s->wake = c.time + amount;
      break;
    case WaitKind::RealSeconds:
      s->wake = c.realtimeSinceStartup + amount;
      break;
    default:
      break;
  }
  frame_.push_back(std::move(keep));
}

void Scheduler::RunFrameWaits() {
  FrameClock& c = Runtime::Current()->clock();
  std::vector<std::shared_ptr<RoutineState>> list;
  // Swapping first sends routines that wait again during this pass into the new frame_, so the
  // loop neither meets them nor has its list changed under it.
  list.swap(frame_);
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto& s = list[i];
    if (s->stopped || s->done) continue;
    bool ready = false;
    // A wait filed in frame 10 is not tested before frame 11, so even Seconds(0) suspends until
    // the next frame.
    if (c.frameCount > s->waitFrame) {
      switch (s->wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = c.time >= s->wake; break;
        case WaitKind::RealSeconds: ready = c.realtimeSinceStartup >= s->wake; break;
        case WaitKind::Until: ready = s->predicate(); break;
        case WaitKind::While: ready = !s->predicate(); break;
        default: ready = true; break;
      }
    }
    if (s->stopped || s->done) continue;  // the predicate may have stopped it
    if (ready)
      Resume(s);
    else
      frame_.push_back(std::move(s));
  }
}

void Scheduler::RunEndOfFrame() {
  std::vector<std::shared_ptr<RoutineState>> list;
  // Taken out first, so a routine that awaits the end of the frame in a loop runs once per call
  // and not endlessly.
  list.swap(end_);
  for (auto& s : list) Resume(s);
}

void Scheduler::RunFixedStep() {
  std::vector<std::shared_ptr<RoutineState>> list;
  list.swap(fixed_);
  for (auto& s : list) Resume(s);
}

}  // namespace engine
