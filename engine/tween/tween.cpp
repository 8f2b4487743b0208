/*
 * Turns a public call into a record in the tween pool: the makers pick a kind, pack the end value
 * into a Vector4 and fill in what that kind needs. Create hands out the record first, and the rest
 * is written through its handle. When an object is required but missing there is no record, so the
 * handle stays empty and the later writes are skipped. Objects are not changed here; their start
 * values are read when the tween starts. The control calls at the end pass straight to the current
 * TweenSystem.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/colorable.h"
#include "engine/log/log.h"

namespace engine {
namespace {

TweenSystem& System() { return TweenSystem::Current(); }

// A tween acting on `object`; an empty handle (with a warning) when there is none.
TweenHandle Make(const char* maker, TweenKind kind, GameObject* object, float seconds) {
  if (!object) {
    Log::Warning(std::string("Tween.") + maker + ": no object to tween");
    return {};
  }
  return System().Create(kind, object, seconds);
}

// Get returns nullptr for the empty handle that Make gives without an object, so makers can stack
// further writes behind the same test and need no null check of their own.
TweenHandle MakeTo(const char* maker, TweenKind kind, GameObject* object, const Vector4& to, float seconds) {
  TweenHandle h = Make(maker, kind, object, seconds);
  if (TweenRecord* r = System().Get(h)) r->to = to;
  return h;
}

// The end value sits in x whatever the axis is; `component` tells the read and the write which
// coordinate to use. MoveZ to 5 stores {5, 0, 0, 0} and component 2.
TweenHandle MakeAxis(const char* maker, TweenKind kind, GameObject* object, int component, float to, float seconds) {
  TweenHandle h = MakeTo(maker, kind, object, {to, 0, 0, 0}, seconds);
  if (TweenRecord* r = System().Get(h)) r->component = component;
  return h;
}

// A quaternion holds an orientation, not a number of turns, so a target 360 degrees away comes out
// as no turn; RotateAround keeps its degrees instead.
TweenHandle MakeRotation(const char* maker, TweenKind kind, GameObject* object, const Vector3& euler, float seconds) {
  const Quaternion q = Quat::Euler(euler);
  return MakeTo(maker, kind, object, {q.x, q.y, q.z, q.w}, seconds);
}

TweenHandle MakeTint(const char* maker, TweenKind kind, GameObject* object, const Vector4& to, float seconds) {
  // Warns but still makes the tween, so its callbacks run and its time counts in a sequence. A
  // null object is left for Make to report.
  if (object && !object->GetComponent<Colorable>())
    Log::Warning(std::string("Tween.") + maker + ": '" + object->name + "' has no colour to change");
  return MakeTo(maker, kind, object, to, seconds);
}

TweenHandle MakeValue(TweenShape shape, const Vector4& from, const Vector4& to, float seconds,
                      std::function<void(const Vector4&)> sink) {
  // A Value tween needs no object, so Create yields a record in any case and Get needs no test.
  TweenHandle h = System().Create(TweenKind::Value, nullptr, seconds);
  TweenRecord* r = System().Get(h);
  // ShapeOf gives None for Value; without the shape set here SetFrom would refuse its argument.
  r->shape = shape;
  r->from = from;
  r->to = to;
  r->hasFrom = true;
  r->valueSink = std::move(sink);
  return h;
}

}  // namespace

void Tween::Init(int capacity) {
  // The pool grows but never shrinks, so a capacity below its present size changes nothing.
  System().Reserve(capacity);
  System().CancelAll();
}

TweenHandle Tween::Move(GameObject* object, const Vector3& to, float seconds) {
  return MakeTo("Move", TweenKind::Move, object, Vector4(to, 0), seconds);
}
TweenHandle Tween::MoveLocal(GameObject* object, const Vector3& to, float seconds) {
  return MakeTo("MoveLocal", TweenKind::MoveLocal, object, Vector4(to, 0), seconds);
}
TweenHandle Tween::MoveX(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveX", TweenKind::MoveAxis, object, 0, to, seconds);
}
TweenHandle Tween::MoveY(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveY", TweenKind::MoveAxis, object, 1, to, seconds);
}
TweenHandle Tween::MoveZ(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveZ", TweenKind::MoveAxis, object, 2, to, seconds);
}
TweenHandle Tween::MoveLocalX(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveLocalX", TweenKind::MoveLocalAxis, object, 0, to, seconds);
}
TweenHandle Tween::MoveLocalY(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveLocalY", TweenKind::MoveLocalAxis, object, 1, to, seconds);
}
TweenHandle Tween::MoveLocalZ(GameObject* object, float to, float seconds) {
  return MakeAxis("MoveLocalZ", TweenKind::MoveLocalAxis, object, 2, to, seconds);
}

TweenHandle Tween::Scale(GameObject* object, const Vector3& to, float seconds) {
  return MakeTo("Scale", TweenKind::Scale, object, Vector4(to, 0), seconds);
}

TweenHandle Tween::Rotate(GameObject* object, const Vector3& eulerTo, float seconds) {
  return MakeRotation("Rotate", TweenKind::Rotate, object, eulerTo, seconds);
}
TweenHandle Tween::RotateLocal(GameObject* object, const Vector3& eulerTo, float seconds) {
  return MakeRotation("RotateLocal", TweenKind::RotateLocal, object, eulerTo, seconds);
}

TweenHandle Tween::RotateAround(GameObject* object, const Vector3& axis, float degrees, float seconds) {
  // `to.x` is an angle here and is scaled by the blend: 360 degrees at blend 0.25 is a turn of 90.
  TweenHandle h = MakeTo("RotateAround", TweenKind::RotateAround, object, {degrees, 0, 0, 0}, seconds);
  if (TweenRecord* r = System().Get(h)) r->axis = axis;
  return h;
}

TweenHandle Tween::Alpha(GameObject* object, float to, float seconds) {
  return MakeTint("Alpha", TweenKind::Alpha, object, {to, 0, 0, 0}, seconds);
}
TweenHandle Tween::Color(GameObject* object, const engine::Color& to, float seconds) {
  return MakeTint("Color", TweenKind::Color, object, {to.r, to.g, to.b, to.a}, seconds);
}

TweenHandle Tween::Value(float from, float to, float seconds, std::function<void(float)> onUpdate) {
  return MakeValue(TweenShape::Scalar, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds,
                   [fn = std::move(onUpdate)](const Vector4& v) {
                     if (fn) fn(v.x);
                   });
}
TweenHandle Tween::Value(const Vector3& from, const Vector3& to, float seconds,
                         std::function<void(const Vector3&)> onUpdate) {
  return MakeValue(TweenShape::Vector, Vector4(from, 0), Vector4(to, 0), seconds,
                   [fn = std::move(onUpdate)](const Vector4& v) {
                     if (fn) fn(Vector3(v));
                   });
}
TweenHandle Tween::Value(const engine::Color& from, const engine::Color& to, float seconds,
                         std::function<void(const engine::Color&)> onUpdate) {
  return MakeValue(TweenShape::Colour, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a}, seconds,
                   [fn = std::move(onUpdate)](const Vector4& v) {
                     // Not clamped on this path, so an overshooting ease can pass channels outside
                     // 0..1.
                     if (fn) fn(engine::Color{v.x, v.y, v.z, v.w});
                   });
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> fn) {
  TweenHandle h = System().Create(TweenKind::DelayedCall, nullptr, seconds);
  // The action is stored, not run, even with 0 seconds; the system calls it when a pass ends.
  System().Get(h)->action = std::move(fn);
  return h;
}

// No duration is given: the length of a sequence comes from its steps when it is laid out.
SequenceHandle Tween::Sequence() { return SequenceHandle(System().Create(TweenKind::Sequence, nullptr, 0)); }

TweenHandle Tween::Follow(GameObject* object, GameObject* target, float seconds) {
  // Tested just when there is an object, so a call missing both gets the one warning from Make.
  if (object && !target) {
    Log::Warning("Tween.Follow: '" + object->name + "' has no target to follow");
    return {};
  }
  TweenHandle h = Make("Follow", TweenKind::Follow, object, seconds);
  // `to` is left alone, as the target's position is read when the tween starts and again at each
  // blend.
  if (TweenRecord* r = System().Get(h)) r->followTarget = target;
  return h;
}

void Tween::Cancel(const TweenHandle& tween, bool complete) { System().Cancel(tween, complete); }
void Tween::Cancel(GameObject* object, bool complete) { System().Cancel(object, complete); }
// Pausing works on whole top-level tweens: a sequence with one step on the object stops with all
// its steps.
void Tween::Pause(GameObject* object) { System().SetPaused(object, true); }
void Tween::Resume(GameObject* object) { System().SetPaused(object, false); }
bool Tween::IsTweening(GameObject* object) { return System().IsTweening(object); }
// A sequence counts as one, however many steps it has.
int Tween::Count() { return System().Count(); }

}  // namespace engine
