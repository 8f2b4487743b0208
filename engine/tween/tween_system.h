#pragma once
// The runtime's tweens: a pool with room for DEFAULT_CAPACITY records that grows (with a
// warning, once) when more run at once, advanced every frame in Phase::Tween.
//
// Timing: a tween made during a frame starts in that frame's tween phase (its start
// value is taken then) and first advances on the next frame. Callbacks may make, cancel
// or complete tweens, their own included.
#include <deque>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenSystem : public Service {
 public:
  static constexpr int DEFAULT_CAPACITY = 800;

  explicit TweenSystem(Runtime& runtime);
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Current();

  // A new tween of `kind` lasting `seconds` (negative taken as 0).
  TweenHandle Create(TweenKind kind, GameObject* target, float seconds);
  // The record behind a handle while it exists (also once ended, until it is freed).
  TweenRecord* Get(const TweenHandle& h);
  const TweenRecord* Get(const TweenHandle& h) const;

  // Makes room for `capacity` tweens at once.
  void Reserve(int capacity);
  int capacity() const { return static_cast<int>(records_.size()); }

  // Hands `child` to `sequence` as its next step. False (with a warning) when either is
  // gone, the child already runs or belongs to a sequence, or the sequence has started.
  bool AddStep(const TweenHandle& sequence, SequenceStep step);

  // Ends a tween and the tweens of its sequence; with `complete` it first jumps to its
  // end (an endless one finishes its current pass) and its end callbacks run.
  void Cancel(const TweenHandle& h, bool complete);
  // The same for every tween acting on `object`. A sequence acts on every object its
  // steps act on.
  void Cancel(const GameObject* object, bool complete);
  void CancelAll();
  void SetPaused(const GameObject* object, bool paused);
  // True while a tween acting on `object` exists, paused ones included.
  bool IsTweening(const GameObject* object) const;
  // Running tweens and sequences, paused ones included; steps of a sequence are not
  // counted on their own.
  int Count() const;

 private:
  TweenRecord& At(int slot) { return records_[static_cast<std::size_t>(slot)]; }
  const TweenRecord& At(int slot) const { return records_[static_cast<std::size_t>(slot)]; }
  bool Alive(int slot, int id) const;
  int Allocate();
  void Update();
  // Moves a tween to `time` seconds after it was made, firing the events met going
  // forward (a sequence may move its steps back; that fires nothing).
  void Goto(int slot, double time);
  // Plays the steps of a sequence to `position` within the current pass. False when the
  // sequence ended on the way.
  bool PlaySteps(int slot, double position);
  void RewindSteps(int slot);
  void LayOut(int slot);
  double PassLength(int slot);
  double TotalLength(int slot);
  float Blend(const TweenRecord& r, float p) const;
  void Kill(int slot);
  void Complete(int slot);
  bool Involves(int slot, const GameObject* object) const;
  // Every object it acts on is gone (a sequence of calls and intervals only never is).
  bool Orphaned(int slot) const;
  void Sweep();
  void Free(int slot);

  Runtime& runtime_;
  Subscription hook_;
  std::deque<TweenRecord> records_;  // element addresses stay put while it grows
  std::vector<int> free_;
  std::vector<int> active_;  // top-level tweens in the order they were made
  int next_id_ = 1;
  int busy_ = 0;  // > 0 while tweens are being played: records are not freed then
  bool pending_sweep_ = false;
  bool warned_growth_ = false;
};

}  // namespace engine
