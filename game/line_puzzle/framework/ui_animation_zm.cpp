/*
 * Drives one property of an interface element from a start to an end value, frame by frame. A
 * factory finds or adds a tween on the target's object and stores the two ends; the caller may
 * adjust it before Play, which checks the needed parts, reads the start value if asked and begins
 * at once or after the delay. Update advances the time and writes the eased value through Apply
 * until the duration is reached. Finish then starts the next loop, or removes the tween if asked
 * and calls back. SwapText chains two colour tweens through that callback.
 */
#include "game/line_puzzle/framework/ui_animation_zm.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using Type = UIAnimationZM::Type;

// Indexed by the enum's value, so the names must keep the order of Type, and a new type needs its
// name at the same place.
const char* TypeName(Type type) {
  static const char* const NAMES[] = {"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                                      "Width",     "Height",    "Color",  "Alpha"};
  return NAMES[static_cast<int>(type)];
}

// Scale and rotation are missing here because they are read and written on the plain Transform.
bool NeedsRect(Type type) {
  return type == Type::PositionX || type == Type::PositionY || type == Type::Width || type == Type::Height;
}

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::GameObject* ObjectOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

// Cubic easings, mirror images of each other: halfway through, EaseIn gives 0.125 and EaseOut
// 0.875.
float EaseIn(float t) { return t * t * t; }
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

UIAnimationZM* UIAnimationZM::GetUIAnimation(engine::GameObject* object, Type type) {
  // A removed tween stays among the components until the end of the frame. Skipping it keeps a new
  // motion from being set up on a tween about to vanish.
  for (UIAnimationZM* a : object->GetComponents<UIAnimationZM>())
    if (a->type == type && !a->isDestroyed) return a;
  auto* made = object->AddComponent<UIAnimationZM>();
  made->type = type;
  return made;
}

// A reused tween keeps what is not set here or by the caller: style, delay, loop type and the
// finish callback of its earlier use.
UIAnimationZM* UIAnimationZM::CreateUIAnimation(engine::GameObject* object, Type type, float duration,
                                                bool useCurrentFrom) {
  UIAnimationZM* a = GetUIAnimation(object, type);
  a->duration = duration;
  a->useCurrentFrom = useCurrentFrom;
  a->destroyOnFinish = true;
  return a;
}

UIAnimationZM* UIAnimationZM::CreateAnimation(Type type, engine::GameObject* object, bool useCurrentFrom, float from,
                                              float to, float duration) {
  UIAnimationZM* a = CreateUIAnimation(object, type, duration, useCurrentFrom);
  a->fromValue = from;
  a->toValue = to;
  return a;
}

UIAnimationZM* UIAnimationZM::CreateColorAnimation(engine::GameObject* object, bool useCurrentFrom,
                                                   const engine::Color& from, const engine::Color& to, float duration) {
  UIAnimationZM* a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
  a->fromColor = from;
  a->toColor = to;
  return a;
}

// Makes both overloads of a number factory. NAME is the method and also the Type value, so the two
// must be spelled alike. The 0 in the first overload is only a filler: with useCurrentFrom set,
// Play overwrites fromValue.
#define ZM_NUMBER_FACTORIES(NAME, TARGET)                                                    \
  UIAnimationZM* UIAnimationZM::NAME(TARGET* target, float to, float duration) {             \
    return CreateAnimation(Type::NAME, ObjectOf(target), true, 0, to, duration);             \
  }                                                                                          \
  UIAnimationZM* UIAnimationZM::NAME(TARGET* target, float from, float to, float duration) { \
    return CreateAnimation(Type::NAME, ObjectOf(target), false, from, to, duration);         \
  }
ZM_NUMBER_FACTORIES(PositionX, engine::RectTransform)
ZM_NUMBER_FACTORIES(PositionY, engine::RectTransform)
ZM_NUMBER_FACTORIES(ScaleX, engine::RectTransform)
ZM_NUMBER_FACTORIES(ScaleY, engine::RectTransform)
ZM_NUMBER_FACTORIES(RotationZ, engine::RectTransform)
ZM_NUMBER_FACTORIES(Width, engine::RectTransform)
ZM_NUMBER_FACTORIES(Height, engine::RectTransform)
ZM_NUMBER_FACTORIES(Alpha, engine::CanvasGroup)
#undef ZM_NUMBER_FACTORIES

UIAnimationZM* UIAnimationZM::Color(engine::Graphic* target, const engine::Color& to, float duration) {
  // White is a filler here; Play replaces it with the element's own colour.
  return CreateColorAnimation(ObjectOf(target), true, engine::Color::White(), to, duration);
}
UIAnimationZM* UIAnimationZM::Color(engine::Graphic* target, const engine::Color& from, const engine::Color& to,
                                    float duration) {
  return CreateColorAnimation(ObjectOf(target), false, from, to, duration);
}

// Fills the references that ReadValue and Apply use, so it has to run before them. Looking the
// parts up on each Play also finds components added after the tween was made.
bool UIAnimationZM::HasTarget() {
  rectT = dynamic_cast<engine::RectTransform*>(transform());
  graphic = GetComponent<engine::Graphic>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  const char* missing = nullptr;
  if (NeedsRect(type) && !rectT) missing = "a RectTransform";
  if (type == Type::Color && !graphic) missing = "a Graphic";
  if (type == Type::Alpha && !canvasGroup) missing = "a CanvasGroup";
  if (!missing) return true;
  engine::Log::Error(std::string("[UIAnimation] The ") + TypeName(type) + " animation on " + gameObject()->name +
                     " needs " + missing + " on the object");
  return false;
}

float UIAnimationZM::ReadValue() const {
  engine::Transform* t = transform();
  switch (type) {
    case Type::PositionX:
      return rectT->anchoredPosition().x;
    case Type::PositionY:
      return rectT->anchoredPosition().y;
    case Type::ScaleX:
      return t->localScale.x;
    case Type::ScaleY:
      return t->localScale.y;
    case Type::RotationZ:
      return t->localEulerAngles().z;
    case Type::Width:
      return rectT->sizeDelta.x;
    case Type::Height:
      return rectT->sizeDelta.y;
    case Type::Alpha:
      return canvasGroup->alpha;
    case Type::Color:
      break;
  }
  return 0;
}

// The share of the way at a given time. With a duration of 0.4, time 0.1 gives 0.25, which EaseOut
// turns into about 0.58; later times stay at 1.
float UIAnimationZM::Eased(float time) const {
  // A zero duration counts as already finished, which avoids dividing by zero.
  const float f = duration == 0 ? 1 : std::min(time, duration) / duration;
  switch (style) {
    case Style::Linear:
      return f;
    case Style::EaseIn:
      return EaseIn(f);
    case Style::EaseOut:
      return EaseOut(f);
    case Style::Custom:
      return animationCurve.Evaluate(f);
  }
  return f;
}

// A custom curve may go beyond 1: from 10 to 20, a share of 1.2 gives 22, an overshoot past the
// end.
float UIAnimationZM::ValueAt(float time) const { return fromValue + (toValue - fromValue) * Eased(time); }

engine::Color UIAnimationZM::ColorAt(float time) const {
  // Colours are clamped, unlike numbers, so an overshooting curve cannot push a channel beyond its
  // two ends.
  return Lerp(fromColor, toColor, std::clamp(Eased(time), 0.0f, 1.0f));
}

void UIAnimationZM::Apply(float time) {
  engine::Transform* t = transform();
  // A part removed since Play ends the motion rather than writing through nothing.
  if ((NeedsRect(type) && !rectT) || (type == Type::Color && !graphic) || (type == Type::Alpha && !canvasGroup)) {
    isPlaying = false;
    return;
  }
  const float v = ValueAt(time);
  switch (type) {
    case Type::PositionX:
      // Only the tween's own axis is written and the other is read back, so an X and a Y tween can
      // run on one element together.
      rectT->SetAnchoredPosition({v, rectT->anchoredPosition().y});
      break;
    case Type::PositionY:
      rectT->SetAnchoredPosition({rectT->anchoredPosition().x, v});
      break;
    case Type::ScaleX:
      t->localScale.x = v;
      break;
    case Type::ScaleY:
      t->localScale.y = v;
      break;
    case Type::RotationZ: {
      engine::Vector3 e = t->localEulerAngles();
      e.z = v;
      t->SetLocalEulerAngles(e);
      break;
    }
    case Type::Width:
      rectT->sizeDelta.x = v;
      break;
    case Type::Height:
      rectT->sizeDelta.y = v;
      break;
    case Type::Color:
      graphic->color = ColorAt(time);
      break;
    case Type::Alpha:
      canvasGroup->alpha = v;
      break;
  }
}

void UIAnimationZM::Play() {
  if (!HasTarget()) return;
  // The start is read here and not in the factory. With a delay it is still the value at the time
  // of Play, not the one when the motion begins.
  if (useCurrentFrom) {
    if (type == Type::Color)
      fromColor = graphic->color;
    else
      fromValue = ReadValue();
  }
  // Puts the element at its start value at once, so it does not sit elsewhere during the delay.
  if (startOnFirstFrame) Apply(0);
  if (startDelay > 0)
    StartRoutine(IDelayedStart(startDelay));
  else
    Begin();
}

void UIAnimationZM::Begin() {
  isPlaying = true;
  elapsedTime = 0;
}

engine::Routine UIAnimationZM::IDelayedStart(float delay) {
  co_await engine::Seconds(delay);
  Begin();
}

void UIAnimationZM::Start() {
  if (playOnStart) Play();
}

void UIAnimationZM::Update() {
  if (!isPlaying) return;
  elapsedTime += engine::Time::deltaTime();
  Apply(elapsedTime);
  // elapsedTime may pass the duration, but Eased caps it, so the last write lands on the final
  // share. The second look at isPlaying matters because Apply clears it when a part is gone, and
  // then Finish must not run.
  if (isPlaying && elapsedTime >= duration) Finish();
}

void UIAnimationZM::Finish() {
  // Cleared first, so that nothing moves during the delay of a following loop, and so that a
  // callback may call Play on a tween that is kept.
  isPlaying = false;
  switch (loopType) {
    case LoopType::Repeat:
      Play();
      return;
    case LoopType::Reverse:
      // The swapped ends must hold: 0 to 100 is followed by 100 to 0. Reading the current value
      // again would overwrite the new start.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
    case LoopType::None:
      break;
  }
  if (destroyOnFinish) {
    // Marked before the callback, so a factory called from there makes a fresh tween. SwapText
    // relies on this for its second half.
    isDestroyed = true;
    engine::Destroy(this);  // at the end of the frame, so the callback below may still use it
  }
  if (OnAnimationFinished) {
    auto callback = OnAnimationFinished;  // it may replace itself
    callback(gameObject());
  }
}

void UIAnimationZM::PlayAllById(engine::GameObject* object, const std::string& id) {
  for (UIAnimationZM* a : GetAnimationsById(object, id)) a->Play();
}

void UIAnimationZM::StopAllById(engine::GameObject* object, const std::string& id) {
  for (UIAnimationZM* a : GetAnimationsById(object, id)) a->Stop();
}

UIAnimationZM* UIAnimationZM::GetAnimation(engine::GameObject* object, Type type) {
  for (UIAnimationZM* a : object->GetComponents<UIAnimationZM>())
    if (a->type == type) return a;
  return nullptr;
}

std::vector<UIAnimationZM*> UIAnimationZM::GetAnimationsById(engine::GameObject* object, const std::string& id) {
  std::vector<UIAnimationZM*> out;
  for (UIAnimationZM* a : object->GetComponents<UIAnimationZM>())
    if (a->id == id) out.push_back(a);
  return out;
}

void UIAnimationZM::DestroyAllAnimations(engine::GameObject* object) {
  for (UIAnimationZM* a : object->GetComponents<UIAnimationZM>()) {
    // Both flags act at once, while the removal waits for the end of the frame: the tween writes
    // nothing more in Update, and the factories pass it over.
    a->isDestroyed = true;
    a->isPlaying = false;
    engine::Destroy(a);
  }
}

void UIAnimationZM::SwapText(engine::Text* label, const std::string& text, float duration) {
  engine::Color shown = label->color;
  // Full alpha is forced, so a swap begun in the middle of an earlier fade still ends with an
  // opaque label.
  shown.a = 1;
  engine::Color hidden = shown;
  hidden.a = 0;
  // Half the time goes to each fade: 0.4 seconds makes 0.2 out and 0.2 in.
  UIAnimationZM* out = Color(label, shown, hidden, duration / 2);
  out->style = Style::EaseOut;
  // A fade-out still running is reused and may carry the callback of an earlier swap. That one
  // runs first, then this swap sets its own text over it and takes over the fade-in just started.
  auto previous = std::move(out->OnAnimationFinished);
  engine::WeakRef<engine::Text> target = label;
  out->OnAnimationFinished = [previous, target, text, shown, hidden, duration](engine::GameObject* g) {
    if (previous) previous(g);
    engine::Text* t = target.get();
    if (!t) return;
    t->text = text;
    UIAnimationZM* in = Color(t, hidden, shown, duration / 2);
    in->style = Style::EaseOut;
    in->Play();
  };
  out->Play();
}

}  // namespace game
