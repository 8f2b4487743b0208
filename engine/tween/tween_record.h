#pragma once
// The state of one tween inside the TweenSystem's pool. Engine-internal: game code
// holds TweenHandles.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

enum class TweenKind : std::uint8_t {
  Move,           // world position
  MoveLocal,      // local position
  MoveAxis,       // one axis of the world position
  MoveLocalAxis,  // one axis of the local position
  Scale,          // local scale
  Rotate,         // world rotation, shortest way to an Euler target
  RotateLocal,    // local rotation, likewise
  RotateAround,   // a relative turn of some degrees about a world axis
  Alpha,          // alpha of the object's Colorable
  Color,          // colour of the object's Colorable
  Value,          // a number, vector or colour handed to a callback
  DelayedCall,    // nothing but time and a call at the end of every pass
  Follow,         // world position toward another object's current position
  Sequence,
};

// How a kind's start and end values are held in `from` and `to`.
enum class TweenShape : std::uint8_t { None, Scalar, Vector, Colour, Rotation };
TweenShape ShapeOf(TweenKind kind);
// Kinds that act on an object and end when it is destroyed.
bool HasTarget(TweenKind kind);

enum class TweenState : std::uint8_t { Free, Waiting, Running, Completed, Killed };

struct SequenceStep {
  enum class Kind : std::uint8_t { Tween, Interval, Callback };
  Kind kind = Kind::Tween;
  bool join = false;
  TweenHandle child;
  float seconds = 0;
  std::function<void()> callback;
  // Laid out when the sequence starts, in seconds from its start.
  double start = 0;
  double length = 0;
  bool fired = false;
};

struct TweenRecord {
  int id = 0;
  TweenKind kind = TweenKind::DelayedCall;
  TweenShape shape = TweenShape::None;
  TweenState state = TweenState::Free;
  WeakRef<GameObject> target;
  WeakRef<GameObject> followTarget;
  // Scalars in x, vectors in xyz, colours as rgba, rotations as quaternion xyzw.
  Vector4 from{0, 0, 0, 0};
  Vector4 to{0, 0, 0, 0};
  Vector3 axis{0, 0, 0};  // RotateAround: the world axis; `to.x` holds the degrees
  int component = 0;      // MoveAxis: 0 x, 1 y, 2 z
  bool hasFrom = false;
  bool started = false;
  bool paused = false;
  bool ignoreTimeScale = false;

  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  EaseFunction customEase;

  double elapsed = 0;  // seconds since the tween was made, delay included
  long passesDone = 0;
  long bornFrame = 0;
  int parent = -1;  // slot of the sequence that owns it

  std::function<void()> onComplete;
  std::function<void()> onStep;
  std::function<void(float)> onUpdate;
  std::function<void()> action;                    // DelayedCall
  std::function<void(const Vector4&)> valueSink;  // Value

  std::vector<SequenceStep> steps;  // Sequence
  double length = 0;                // Sequence: one pass, laid out at start
  double cursor = 0;                // Sequence: position within the pass last played
  bool laidOut = false;

  bool live() const { return state == TweenState::Waiting || state == TweenState::Running; }
};

}  // namespace engine
