/*
 * Setters look the record up anew through the handle's slot and id, change it if the tween is
 * still live, and return a copy of the handle for chaining. No record pointer is kept between
 * calls, so a handle may outlive its tween. The sequence builders wrap their argument in a
 * SequenceStep and pass it to AddStep, which decides whether to take it; the chain goes on either
 * way.
 */
#include "engine/tween/tween_handle.h"

#include "engine/log/log.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

// The record while the tween can still be shaped; nullptr for an empty or ended handle.
TweenRecord* Shapeable(const TweenHandle& h) {
  // A completed or killed record keeps its id until it is swept, so a match alone does not show
  // that the tween still runs.
  TweenRecord* r = TweenSystem::Current().Get(h);
  return r && r->live() ? r : nullptr;
}

void WrongFrom() { Log::Warning("Tween: SetFrom with a value of another kind than the tween's is ignored"); }

}  // namespace

bool TweenHandle::IsActive() const {
  const TweenRecord* r = TweenSystem::Current().Get(*this);
  return r && r->live();
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (TweenRecord* r = Shapeable(*this)) {
    r->ease = ease;
    // A custom curve wins over `ease` when blending, so it must be cleared for the new choice to
    // count.
    r->customEase = nullptr;
  }
  return *this;
}

TweenHandle TweenHandle::SetEase(EaseFunction ease) const {
  if (TweenRecord* r = Shapeable(*this)) r->customEase = std::move(ease);
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  // The comparison is false for NaN, which therefore becomes 0 like a negative delay.
  if (TweenRecord* r = Shapeable(*this)) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (TweenRecord* r = Shapeable(*this)) {
    // 0 becomes one pass and -5 becomes -1. A sequence measures its steps when laid out, so
    // changing a step's loops later does not move its neighbours.
    r->loops = count < 0 ? -1 : std::max(count, 1);
    r->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetOnComplete(std::function<void()> fn) const {
  if (TweenRecord* r = Shapeable(*this)) r->onComplete = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::SetOnUpdate(std::function<void(float)> fn) const {
  if (TweenRecord* r = Shapeable(*this)) r->onUpdate = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::SetOnStep(std::function<void()> fn) const {
  if (TweenRecord* r = Shapeable(*this)) r->onStep = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
  // Read for top-level tweens; a step follows the clock of its sequence.
  if (TweenRecord* r = Shapeable(*this)) r->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle TweenHandle::SetFrom(float value) const {
  if (TweenRecord* r = Shapeable(*this)) {
    if (r->shape != TweenShape::Scalar) {
      WrongFrom();
    } else {
      r->from = {value, 0, 0, 0};
      r->hasFrom = true;
    }
  }
  return *this;
}

TweenHandle TweenHandle::SetFrom(const Vector3& value) const {
  if (TweenRecord* r = Shapeable(*this)) {
    // RotateAround has shape None and ends in the warning: its start is the object's own rotation.
    if (r->shape == TweenShape::Vector) {
      r->from = Vector4(value, 0);
      r->hasFrom = true;
    } else if (r->shape == TweenShape::Rotation) {
      Quaternion q = Quat::Euler(value);
      // The same xyzw order as the end value, as both are turned back into quaternions by one
      // helper.
      r->from = {q.x, q.y, q.z, q.w};
      r->hasFrom = true;
    } else {
      WrongFrom();
    }
  }
  return *this;
}

TweenHandle TweenHandle::SetFrom(const Color& value) const {
  if (TweenRecord* r = Shapeable(*this)) {
    // An Alpha tween is Scalar, so it refuses a colour and takes a float.
    if (r->shape != TweenShape::Colour) {
      WrongFrom();
    } else {
      r->from = {value.r, value.g, value.b, value.a};
      r->hasFrom = true;
    }
  }
  return *this;
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
  SequenceStep step;
  step.kind = SequenceStep::Kind::Tween;
  step.child = tween;
  TweenSystem::Current().AddStep(*this, std::move(step));
  return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
  SequenceStep step;
  step.kind = SequenceStep::Kind::Tween;
  // Shares the start of the previous tween step, even past an interval: after Append,
  // AppendInterval, Join, both tweens start together. As the first step it starts at 0.
  step.join = true;
  step.child = tween;
  TweenSystem::Current().AddStep(*this, std::move(step));
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  SequenceStep step;
  step.kind = SequenceStep::Kind::Interval;
  step.seconds = seconds > 0 ? seconds : 0;
  TweenSystem::Current().AddStep(*this, std::move(step));
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
  SequenceStep step;
  step.kind = SequenceStep::Kind::Callback;
  // Takes no time itself; it is due once the longest step before it has ended.
  step.callback = std::move(fn);
  TweenSystem::Current().AddStep(*this, std::move(step));
  return *this;
}

}  // namespace engine
