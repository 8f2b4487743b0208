#pragma once
// The line puzzle's own interface tween: one property of one element (position, scale,
// turn, size, colour or fade) from a start to an end value over scaled time, with an
// easing, a start delay and looping. Tweens made through the factories remove themselves
// when they end and are reused while they run, so one property never has two motions.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIAnimationZM : public engine::Behaviour {
 public:
  enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear, EaseIn, EaseOut, Custom };

  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;    // seconds
  float startDelay = 0;  // seconds between Play and the start of the motion
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  engine::AnimationCurve animationCurve;  // 0..1 to the eased share (Style::Custom)
  float elapsedTime = 0;
  float fromValue = 0;
  float toValue = 0;
  engine::Color fromColor = engine::Color::White();
  engine::Color toColor = engine::Color::White();
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  // Called with the animated object when a run without looping ends.
  std::function<void(engine::GameObject*)> OnAnimationFinished;

  // Factories: the tween of that property on the target (a live one reused, else a new
  // one), set up but not played. Without `from` the run starts where the element is.
  static UIAnimationZM* PositionX(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* PositionX(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* PositionY(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* PositionY(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* ScaleX(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* ScaleX(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* ScaleY(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* ScaleY(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* RotationZ(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* RotationZ(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* Width(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* Width(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* Height(engine::RectTransform* target, float to, float duration);
  static UIAnimationZM* Height(engine::RectTransform* target, float from, float to, float duration);
  static UIAnimationZM* Alpha(engine::CanvasGroup* target, float to, float duration);
  static UIAnimationZM* Alpha(engine::CanvasGroup* target, float from, float to, float duration);
  static UIAnimationZM* Color(engine::Graphic* target, const engine::Color& to, float duration);
  static UIAnimationZM* Color(engine::Graphic* target, const engine::Color& from, const engine::Color& to,
                              float duration);

  static UIAnimationZM* CreateAnimation(Type type, engine::GameObject* object, bool useCurrentFrom, float from,
                                        float to, float duration);
  static UIAnimationZM* CreateColorAnimation(engine::GameObject* object, bool useCurrentFrom, const engine::Color& from,
                                             const engine::Color& to, float duration);
  static UIAnimationZM* CreateUIAnimation(engine::GameObject* object, Type type, float duration, bool useCurrentFrom);
  // The first live tween of that type on the object, or a new one.
  static UIAnimationZM* GetUIAnimation(engine::GameObject* object, Type type);

  void Play();
  // Halts where it is: no callback, no removal (a delayed start still begins).
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  static void PlayAllById(engine::GameObject* object, const std::string& id);
  static void StopAllById(engine::GameObject* object, const std::string& id);
  // The first of that type, removed or not.
  static UIAnimationZM* GetAnimation(engine::GameObject* object, Type type);
  static std::vector<UIAnimationZM*> GetAnimationsById(engine::GameObject* object, const std::string& id);
  // Removes every tween of the object at the end of the frame, without callbacks.
  static void DestroyAllAnimations(engine::GameObject* object);

  // Fades the label out, changes its text and fades it back in, over `duration` seconds.
  static void SwapText(engine::Text* label, const std::string& text, float duration);

  // The value for `time` seconds into the run, eased (not clamped for numbers).
  float ValueAt(float time) const;
  engine::Color ColorAt(float time) const;

  void Start() override;
  void Update() override;

 private:
  float Eased(float time) const;
  // The part the type animates is present; logs what is missing when not.
  bool HasTarget();
  float ReadValue() const;
  void Apply(float time);
  void Finish();
  void Begin();
  engine::Routine IDelayedStart(float delay);

  engine::WeakRef<engine::RectTransform> rectT;
  engine::WeakRef<engine::Graphic> graphic;
  engine::WeakRef<engine::CanvasGroup> canvasGroup;
};

// The kit's easings of a share 0..1.
float EaseIn(float t);
float EaseOut(float t);

}  // namespace game
