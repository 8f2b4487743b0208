/*
 * Runs the tweens from a pool of reusable records. Update advances the top-level ones once per run
 * through Goto, which turns a time into a pass and a position, applies the blend and makes the
 * callbacks; a sequence passes its position on to its steps through PlaySteps, which calls Goto
 * again. Callbacks may create or cancel tweens in the middle of this, so ending a tween merely
 * marks it, and Sweep recycles the records once nothing is busy. After a callback the code checks
 * that its tween is still alive before it goes on.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/tween/tween_property.h"

namespace engine {
namespace {

// Infinity carries through the sums and maxima of a layout, so a sequence with an endless step
// becomes endless too.
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

// Keeps records in place while callbacks may run.
class BusyScope {
 public:
  // A count, not a flag, because scopes nest: a callback run by Update may call Cancel, which
  // opens its own.
  explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
  ~BusyScope() { --busy_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& busy_;
};

}  // namespace

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {
  Reserve(DEFAULT_CAPACITY);
  // The hook captures `this`, so the system must stay at its address while the hook is registered.
  hook_ = runtime_.AddHook(Phase::Tween, [this] { Update(); });
}


TweenSystem& TweenSystem::Current() { return Runtime::Current()->GetService<TweenSystem>(); }

void TweenSystem::Reserve(int capacity) {
  // A negative capacity is raised to 0 first; cast directly it would become a huge size.
  active_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
  free_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
  while (static_cast<int>(records_.size()) < capacity) {
    free_.push_back(static_cast<int>(records_.size()));
    records_.emplace_back();
  }
}

int TweenSystem::Allocate() {
  // Ended records are reclaimed before the pool grows, but not while busy, when a caller up the
  // stack may still be using one.
  if (free_.empty() && pending_sweep_ && busy_ == 0) Sweep();
  if (free_.empty()) {
    if (!warned_growth_) {
      warned_growth_ = true;
      Log::Warning("Tween: more than " + std::to_string(records_.size()) + " tweens at once; making room for more");
    }
    // The new slot goes straight to the caller and reaches the free list when it is released.
    records_.emplace_back();
    return static_cast<int>(records_.size()) - 1;
  }
  int slot = free_.back();
  free_.pop_back();
  return slot;
}

TweenHandle TweenSystem::Create(TweenKind kind, GameObject* target, float seconds) {
  const int slot = Allocate();
  TweenRecord& r = At(slot);
  r.id = next_id_;
  // Wraps to 1, since id 0 marks an empty handle.
  next_id_ = next_id_ == INT_MAX ? 1 : next_id_ + 1;
  r.kind = kind;
  r.shape = ShapeOf(kind);
  r.state = TweenState::Waiting;
  r.target = target;
  r.duration = seconds > 0 ? seconds : 0;  // also refuses NaN
  r.bornFrame = runtime_.clock().frameCount;
  // When a callback creates a tween during Update, the running loop still reaches it in the same
  // frame.
  active_.push_back(slot);
  return {slot, r.id};
}

// The id must match, so a handle to a slot that has been reused finds nothing. Completed and
// killed records are still returned until they are swept; callers that need a running tween test
// live() as well.
TweenRecord* TweenSystem::Get(const TweenHandle& h) {
  if (h.slot() < 0 || h.slot() >= static_cast<int>(records_.size()) || h.id() == 0) return nullptr;
  TweenRecord& r = At(h.slot());
  return r.id == h.id() ? &r : nullptr;
}

const TweenRecord* TweenSystem::Get(const TweenHandle& h) const { return const_cast<TweenSystem*>(this)->Get(h); }

bool TweenSystem::Alive(int slot, int id) const {
  const TweenRecord& r = At(slot);
  return r.id == id && r.live();
}

void TweenSystem::Update() {
  {
    // The inner block ends this scope before Sweep, which would otherwise return without doing
    // anything.
    BusyScope busy(busy_);
    const FrameClock& clock = runtime_.clock();
    for (std::size_t i = 0; i < active_.size(); ++i) {  // callbacks may append
      const int slot = active_[i];
      TweenRecord& r = At(slot);
      // Steps may still be listed until the next sweep; advancing them here as well would play
      // them twice.
      if (!r.live() || r.parent >= 0) continue;
      if (r.paused) {
        if (Orphaned(slot)) Kill(slot);  // nobody can resume it any more
        continue;
      }
      // The frame's delta covers time before the tween was made, so its first frame adds nothing
      // and shows the start value.
      const double step = r.bornFrame == clock.frameCount ? 0.0
                          : r.ignoreTimeScale             ? clock.unscaledDeltaTime
                                                          : clock.deltaTime;
      Goto(slot, r.elapsed + step);
    }
  }
  Sweep();
}

float TweenSystem::Blend(const TweenRecord& r, float p) const {
  return r.customEase ? r.customEase(p) : EaseValue(r.ease, p);
}

// Lays a sequence out on demand, because an outer sequence needs the length of a nested one before
// that one starts.
double TweenSystem::PassLength(int slot) {
  if (At(slot).kind == TweenKind::Sequence) {
    LayOut(slot);
    return At(slot).length;
  }
  return At(slot).duration;
}

double TweenSystem::TotalLength(int slot) {
  const double pass = PassLength(slot);
  const TweenRecord& r = At(slot);
  if (r.loops < 0) return ENDLESS;
  // The delay counts once, not per pass: delay 1 with three passes of 2 seconds makes 7.
  return r.delay + pass * std::max(r.loops, 1);
}

void TweenSystem::LayOut(int slot) {
  if (At(slot).laidOut) return;
  // From here on AddStep refuses this sequence, so its steps stay fixed.
  At(slot).laidOut = true;
  double cursor = 0;
  double lastStart = 0;
  for (SequenceStep& st : At(slot).steps) {
    switch (st.kind) {
      case SequenceStep::Kind::Tween:
        // A step whose record is gone takes no time.
        st.length = Get(st.child) ? TotalLength(st.child.slot()) : 0;
        st.start = st.join ? lastStart : cursor;
        lastStart = st.start;
        // The cursor is the latest end so far. Append 2 s, join 3 s, wait 1 s, append 1 s: the
        // tweens start at 0, 0 and 4, and the sequence is 5 long.
        cursor = std::max(cursor, st.start + st.length);
        break;
      case SequenceStep::Kind::Interval:
        cursor += st.seconds;
        break;
      case SequenceStep::Kind::Callback:
        st.start = cursor;
        break;
    }
  }
  At(slot).length = cursor;
}

// Takes an absolute time, delay included, which may lie before the present one when a sequence
// plays backward or rewinds. Steps and top-level tweens both come through here.
void TweenSystem::Goto(int slot, double time) {
  TweenRecord& r = At(slot);  // a deque element: stays put while records are added
  const int id = r.id;
  if (r.state == TweenState::Free || r.state == TweenState::Killed) return;
  // A completed step can still be moved back by its sequence, which sets it running again; moving
  // it forward has no effect.
  if (r.state == TweenState::Completed && time >= r.elapsed) return;
  if (HasTarget(r.kind) && !r.target) {
    Kill(slot);  // its object was destroyed: end without callbacks
    return;
  }
  const double prev = r.elapsed;
  r.elapsed = time;
  if (time < r.delay) {
    // Not started yet: the object stays untouched, so its start value is read when the delay is
    // over.
    if (!r.started) return;
    // A sequence moved it back before its start.
    r.state = TweenState::Running;
    r.passesDone = 0;
    if (r.kind == TweenKind::Sequence)
      PlaySteps(slot, 0);
    else
      ApplyBlend(r, Blend(r, 0));
    return;
  }
  if (!r.started) {
    // Started here and not at creation, so a step begins from the values the steps before it left.
    r.started = true;
    if (r.kind == TweenKind::Sequence)
      LayOut(slot);
    else
      CaptureStart(r);
  }
  r.state = TweenState::Running;

  const double length = PassLength(slot);
  const double total = r.loops < 0 ? ENDLESS : std::max(r.loops, 1);
  const double local = time - r.delay;
  long passesNow;  // passes ended by now
  long pass;       // the pass being played (the last one once finished)
  double position;  // seconds into that pass
  bool finished;
  // Handled apart because 0 passes times an infinite length is NaN, which would spoil the
  // position.
  if (std::isinf(length)) {
    passesNow = 0;
    pass = 0;
    position = local;
    finished = false;
  } else if (length > 0) {
    const double q = local / length;
    // Length 2, three passes: at 5 seconds two have ended and the third is at 1. At 6 it is
    // finished and stays at position 2 of the third pass, not at 0 of a fourth.
    finished = q >= total;
    passesNow = finished ? static_cast<long>(total) : static_cast<long>(std::floor(q));
    pass = finished ? passesNow - 1 : passesNow;
    position = finished ? length : local - static_cast<double>(passesNow) * length;
  } else {
    // Passes without length: an endless one ends a pass every frame.
    finished = r.loops >= 0;
    // Time must have moved on, so a frame with time scale 0 ends no pass.
    passesNow = finished ? static_cast<long>(total) : r.passesDone + (time > prev ? 1 : 0);
    pass = std::max(passesNow - 1, 0L);
    position = 0;
  }
  const bool reversed = r.loopType == LoopType::PingPong && pass % 2 == 1;

  if (r.kind == TweenKind::Sequence) {
    // Plays each ended pass through to its end, so a long frame skips no step: with length 1, a
    // jump to 2.5 plays two whole passes and then half of the third.
    while (r.passesDone < passesNow) {
      const bool endsBackward = r.loopType == LoopType::PingPong && r.passesDone % 2 == 1;
      if (!PlaySteps(slot, endsBackward ? 0 : length)) return;
      ++r.passesDone;
      if (r.onStep) {
        r.onStep();
        if (!Alive(slot, id)) return;
      }
      // Not after the last pass, which must leave the objects at their end values.
      if (r.passesDone < total && r.loopType == LoopType::Restart) {
        RewindSteps(slot);
        if (!Alive(slot, id)) return;
      }
    }
    // After a move backward the count drops too, so passes played again report their ends again.
    if (passesNow < r.passesDone) r.passesDone = passesNow;
    if (!finished && !PlaySteps(slot, reversed ? length - position : position)) return;
    if (r.onUpdate) {
      // A sequence reports the plain progress of its pass; its ease is not applied.
      r.onUpdate(length > 0 && !std::isinf(length) ? static_cast<float>(position / length) : 1.0f);
      if (!Alive(slot, id)) return;
    }
  } else {
    const float p = length > 0 ? static_cast<float>(position / length) : 1.0f;
    // A backward pass runs the same curve in reverse, as the progress is mirrored before easing.
    const float e = Blend(r, reversed ? 1 - p : p);
    ApplyBlend(r, e);
    if (!Alive(slot, id)) return;
    if (r.onUpdate) {
      r.onUpdate(e);
      if (!Alive(slot, id)) return;
    }
    // The object is set once, for the final position; passes skipped by a long frame still get
    // their calls here, one after another.
    while (r.passesDone < passesNow) {
      ++r.passesDone;
      if (r.action) {
        r.action();
        if (!Alive(slot, id)) return;
      }
      if (r.onStep) {
        r.onStep();
        if (!Alive(slot, id)) return;
      }
    }
    if (passesNow < r.passesDone) r.passesDone = passesNow;
  }

  if (finished) {
    r.state = TweenState::Completed;
    // A completed step is kept with its sequence, which may rewind it, so it asks for no sweep.
    if (r.parent < 0) pending_sweep_ = true;
    // Comes last, with the state already Completed, so the callback sees an inactive tween and
    // nothing is read from the record afterwards.
    if (r.onComplete) r.onComplete();
  }
}

bool TweenSystem::PlaySteps(int slot, double position) {
  TweenRecord& r = At(slot);
  const int id = r.id;
  // Equal counts as forward, so the first call at position 0 runs callbacks placed at 0.
  const bool forward = position >= r.cursor;
  r.cursor = position;
  const int n = static_cast<int>(r.steps.size());  // steps are fixed once laid out
  for (int i = 0; i < n; ++i) {
    // Going back, later steps are undone first, so where two steps change the same value the
    // earlier one has the last word.
    SequenceStep& st = r.steps[static_cast<std::size_t>(forward ? i : n - 1 - i)];
    switch (st.kind) {
      case SequenceStep::Kind::Tween: {
        const TweenRecord* c = Get(st.child);
        if (!c || c->state == TweenState::Killed) break;
        if (position < st.start) {
          // A step that has not started is left alone; moving it now would read its start value
          // too early.
          if (c->started && c->elapsed != 0) Goto(st.child.slot(), 0);
        } else {
          const double t = std::min(position - st.start, st.length);
          // A step already at its time is skipped, so a finished one does not overwrite what a
          // later step does to the same object.
          if (!c->started || t != c->elapsed) Goto(st.child.slot(), t);
        }
        break;
      }
      case SequenceStep::Kind::Callback:
        // `fired` limits the call to once per forward run. Moving back to or past the step arms it
        // again without calling it, so callbacks stay silent on backward passes.
        if (forward && !st.fired && position >= st.start) {
          st.fired = true;
          if (st.callback) st.callback();
        } else if (!forward && position <= st.start) {
          st.fired = false;
        }
        break;
      case SequenceStep::Kind::Interval:
        break;
    }
    // The step may have run a callback that cancelled this sequence.
    if (!Alive(slot, id)) return false;
  }
  return true;
}

void TweenSystem::RewindSteps(int slot) {
  TweenRecord& r = At(slot);
  const int id = r.id;
  // Last step first, so the first step's start values are the ones left.
  for (auto it = r.steps.rbegin(); it != r.steps.rend(); ++it) {
    if (it->kind == SequenceStep::Kind::Callback) it->fired = false;
    if (it->kind != SequenceStep::Kind::Tween) continue;
    const TweenRecord* c = Get(it->child);
    if (c && c->started && c->state != TweenState::Killed) Goto(it->child.slot(), 0);
    if (!Alive(slot, id)) return;
  }
  // Back to 0, or the next pass would look like a backward move and its callbacks would not run.
  r.cursor = 0;
}

bool TweenSystem::AddStep(const TweenHandle& sequence, SequenceStep step) {
  TweenRecord* s = Get(sequence);
  if (sequence.id() == 0) return false;
  if (!s || s->kind != TweenKind::Sequence || !s->live() || s->started || s->laidOut) {
    Log::Warning("Tween: a sequence that has started or ended takes no more steps");
    return false;
  }
  if (step.kind == SequenceStep::Kind::Tween) {
    TweenRecord* c = Get(step.child);
    if (!c || !c->live()) return false;
    bool cycle = false;
    // Walks from the sequence up through its owners. A sequence inside itself would make layout
    // and Kill recurse without end.
    for (int p = sequence.slot(); p >= 0; p = At(p).parent) cycle = cycle || p == step.child.slot();
    if (cycle || c->parent >= 0 || c->started) {
      Log::Warning("Tween: a tween that runs or belongs to a sequence cannot be added to one");
      return false;
    }
    c->parent = sequence.slot();
    // Pausing is kept on the top-level tween, so a step follows the pause of its sequence.
    c->paused = false;
    pending_sweep_ = true;  // drops it from the top-level list
  }
  s->steps.push_back(std::move(step));
  return true;
}

// Marks the tween and its steps without any callback; the records stay readable until they are
// swept. Completed ones are marked as well, as a sequence could otherwise move them back and
// replay them.
void TweenSystem::Kill(int slot) {
  TweenRecord& r = At(slot);
  if (!r.live() && r.state != TweenState::Completed) return;
  r.state = TweenState::Killed;
  pending_sweep_ = true;
  for (SequenceStep& st : r.steps)
    if (st.kind == SequenceStep::Kind::Tween && Get(st.child)) Kill(st.child.slot());
}

void TweenSystem::Complete(int slot) {
  TweenRecord& r = At(slot);
  if (!r.live()) return;
  r.paused = false;
  if (r.loops < 0) {
    // Endless: finish the pass it is in.
    const double length = PassLength(slot);
    // With delay 1 and passes of 2 seconds, 6 seconds elapsed is 2.5 passes, so pass 2 is under
    // way: loops becomes 3 and the tween ends at 7.
    const long pass = length > 0 && !std::isinf(length)
                          ? static_cast<long>(std::floor(std::max(0.0, r.elapsed - r.delay) / length))
                          : r.passesDone;
    r.loops = static_cast<int>(std::min<long>(pass + 1, INT_MAX));
  }
  const double end = TotalLength(slot);
  if (std::isinf(end)) return;  // a step never ends: nothing to jump to
  Goto(slot, end);
}

void TweenSystem::Cancel(const TweenHandle& h, bool complete) {
  // Completing runs callbacks, also outside Update. Without the scope, a tween made there could
  // trigger a sweep that recycles this record.
  BusyScope busy(busy_);
  TweenRecord* r = Get(h);
  if (!r || !r->live()) return;
  if (complete) Complete(h.slot());
  // Also when completed: a completed step must not be played again by its sequence.
  Kill(h.slot());
}

bool TweenSystem::Involves(int slot, const GameObject* object) const {
  const TweenRecord& r = At(slot);
  if (r.state == TweenState::Free || r.state == TweenState::Killed) return false;
  // Value and DelayedCall act on no object and never match by themselves; a sequence is searched
  // step by step.
  if (r.kind != TweenKind::Sequence) return HasTarget(r.kind) && r.target.get() == object;
  for (const SequenceStep& st : r.steps)
    if (st.kind == SequenceStep::Kind::Tween && Get(st.child) && Involves(st.child.slot(), object)) return true;
  return false;
}

bool TweenSystem::Orphaned(int slot) const {
  const TweenRecord& r = At(slot);
  if (r.state == TweenState::Free || r.state == TweenState::Killed) return true;
  if (r.kind != TweenKind::Sequence) return HasTarget(r.kind) && !r.target;
  // A sequence is orphaned when it has tween steps and all of them are; one of just intervals and
  // callbacks is not.
  bool anyTween = false;
  for (const SequenceStep& st : r.steps) {
    if (st.kind != SequenceStep::Kind::Tween) continue;
    anyTween = true;
    if (Get(st.child) && !Orphaned(st.child.slot())) return false;
  }
  return anyTween;
}

void TweenSystem::Cancel(const GameObject* object, bool complete) {
  if (!object) return;
  // Collected first, since completion callbacks may append to the active list and upset a loop
  // over it.
  std::vector<TweenHandle> hit;
  for (int slot : active_) {
    const TweenRecord& r = At(slot);
    if (r.live() && r.parent < 0 && Involves(slot, object)) hit.emplace_back(slot, r.id);
  }
  // Tweens that completion callbacks start on the object are kept.
  for (const TweenHandle& h : hit) Cancel(h, complete);
}

void TweenSystem::CancelAll() {
  // Kill runs no callbacks and leaves the list unchanged, so looping over it directly works.
  for (int slot : active_)
    if (At(slot).live() && At(slot).parent < 0) Kill(slot);
}

void TweenSystem::SetPaused(const GameObject* object, bool paused) {
  if (!object) return;
  for (int slot : active_) {
    TweenRecord& r = At(slot);
    // Elapsed time stands still while paused, so the tween resumes where it stopped.
    if (r.live() && r.parent < 0 && Involves(slot, object)) r.paused = paused;
  }
}

bool TweenSystem::IsTweening(const GameObject* object) const {
  if (!object) return false;
  for (int slot : active_) {
    const TweenRecord& r = At(slot);
    // Paused and delayed tweens count too.
    if (r.live() && r.parent < 0 && Involves(slot, object)) return true;
  }
  return false;
}

int TweenSystem::Count() const {
  int n = 0;
  for (int slot : active_)
    if (At(slot).live() && At(slot).parent < 0) ++n;
  return n;
}

void TweenSystem::Sweep() {
  if (busy_ > 0 || !pending_sweep_) return;
  pending_sweep_ = false;
  std::erase_if(active_, [&](int slot) {
    TweenRecord& r = At(slot);
    if (r.state == TweenState::Free) return true;  // freed with its sequence
    // Tested before live(), so steps leave the list even when ended; their slots are released with
    // the sequence, not here.
    if (r.parent >= 0) return true;                 // its sequence plays it
    if (r.live()) return false;
    Free(slot);
    return true;
  });
}

void TweenSystem::Free(int slot) {
  TweenRecord& r = At(slot);
  // Keeps a slot from entering the free list twice, which would give two tweens the same record.
  if (r.state == TweenState::Free) return;
  for (SequenceStep& st : r.steps)
    if (st.kind == SequenceStep::Kind::Tween && Get(st.child)) Free(st.child.slot());
  // Resets the id to 0, so old handles stop matching, and drops the callbacks with what they hold.
  // The steps are freed first because this clears their list.
  r = TweenRecord{};
  free_.push_back(slot);
}

}  // namespace engine
