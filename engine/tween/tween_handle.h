#pragma once
// A reference to a running tween by id, with the fluent setters that shape it. A handle
// to a tween that has ended is harmless: its setters do nothing and IsActive is false.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,   // every pass runs from the start value to the end value
  PingPong,  // passes alternate direction
};

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(int slot, int id) : id_{static_cast<std::uint32_t>(slot), static_cast<std::uint32_t>(id)} {}

  // The record's generation; 0 for an empty handle.
  int id() const { return static_cast<int>(id_.generation); }
  int slot() const { return id_.IsSet() ? static_cast<int>(id_.slot) : -1; }
  // Waiting for its delay, running or paused; false once completed or cancelled.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const TweenHandle& o) const { return id_ == o.id_; }

  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetEase(EaseFunction ease) const;
  // Seconds before the first pass starts.
  TweenHandle SetDelay(float seconds) const;
  // `count` passes in all (-1: endless). A ping-pong of 2 passes goes there and back.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // After the last pass; not called when the tween is cancelled or its object destroyed.
  TweenHandle SetOnComplete(std::function<void()> fn) const;
  // Every frame the tween changes, with the eased progress of the current pass.
  TweenHandle SetOnUpdate(std::function<void(float)> fn) const;
  // At the end of every pass, the last one included (before OnComplete).
  TweenHandle SetOnStep(std::function<void()> fn) const;
  // Runs on unscaled time, so time scale 0 does not stop it.
  TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
  // The start value instead of the object's value when the tween starts. A float for
  // single axes, alpha and float values; a vector for moves, scales, Euler turns and
  // vector values; a colour for colours.
  TweenHandle SetFrom(float value) const;
  TweenHandle SetFrom(const Vector3& value) const;
  TweenHandle SetFrom(const Color& value) const;

 private:
  Id id_;
};

// A tween that plays other tweens, intervals and calls one after another. Appended
// tweens belong to the sequence from then on and no longer run by themselves. Build the
// sequence in the frame it was made; it is laid out when it starts.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const TweenHandle& h) : TweenHandle(h) {}

  // Starts `tween` when everything appended before it has ended.
  SequenceHandle Append(const TweenHandle& tween) const;
  // Starts `tween` together with the tween appended last.
  SequenceHandle Join(const TweenHandle& tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle AppendCallback(std::function<void()> fn) const;
};

}  // namespace engine
