/*
 * Collects input events in a queue and replays them in order when a frame begins. BeginFrame first
 * drops last frame's edges, text and swipe, then lets each event update buttons, keys, touches and
 * the pointer, while held states carry over between frames. A drag of the primary button is
 * checked for a swipe along the way. The edges meant for physics steps are set in the same replay
 * but cleared only by EndFixedStep. The static Input and SwipeDetector calls read the resulting
 * state from the current runtime.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace engine {

// `a` carries the button, the finger id or the key, depending on the event kind.
void InputState::PointerDown(Vector2 p, int button) { queue_.push_back({Ev::Down, p, button}); }
void InputState::PointerMove(Vector2 p) { queue_.push_back({Ev::Move, p}); }
void InputState::PointerUp(Vector2 p, int button) { queue_.push_back({Ev::Up, p, button}); }
void InputState::TouchEvent(int fingerId, TouchPhase phase, Vector2 p) {
  queue_.push_back({Ev::TouchEv, p, fingerId, phase});
}
void InputState::KeyDown(KeyCode k) { queue_.push_back({Ev::KDown, {}, static_cast<int>(k)}); }
void InputState::KeyRepeat(KeyCode k) { queue_.push_back({Ev::KRepeat, {}, static_cast<int>(k)}); }
void InputState::KeyUp(KeyCode k) { queue_.push_back({Ev::KUp, {}, static_cast<int>(k)}); }
void InputState::Text(const std::string& utf8) { queue_.push_back({Ev::Txt, {}, 0, TouchPhase::Began, utf8}); }

// Call once per frame, before anything reads input: a second call would wipe the edges the first
// one set.
void InputState::BeginFrame(int screenWidth, int screenHeight) {
  std::fill(std::begin(buttonDown), std::end(buttonDown), false);
  std::fill(std::begin(buttonUp), std::end(buttonUp), false);
  std::fill(std::begin(keyDown), std::end(keyDown), false);
  std::fill(std::begin(keyUp), std::end(keyUp), false);
  text.clear();
  swipe = SwipeDirection::None;
  // Ended touches leave; the rest stand still unless an event moves them.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  auto touch = [&](int id) -> Touch* {
    for (auto& t : touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  };
  // Moves and ends for a finger that is not in the list are ignored; only Began adds one.
  auto setTouch = [&](int id, TouchPhase phase, Vector2 p) {
    Touch* t = touch(id);
    if (!t) {
      if (phase != TouchPhase::Began) return;
      touches.push_back({id, p, {0, 0}, TouchPhase::Began});
      return;
    }
    // Added up, not replaced: moves of 3 and 5 pixels in one frame report a delta of 8.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch that began this frame keeps Began until it ends.
    if (t->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled) t->phase = phase;
  };
  for (const Ev& e : queue_) {
    switch (e.kind) {
      case Ev::Down:
        pointer = e.p;
        // A button outside 0 to 2 still moves the pointer but leaves the button arrays untouched.
        if (e.a >= 0 && e.a < 3) {
          buttonDown[e.a] = true;
          buttonDownSinceStep[e.a] = true;
          buttonHeld[e.a] = true;
        }
        // The primary pointer is also touch 0, as on a phone.
        if (e.a == 0) setTouch(0, TouchPhase::Began, e.p);
        if (e.a == 0) {
          dragging_ = true;
          swipe_reported_ = false;
          drag_start_ = e.p;
        }
        break;
      case Ev::Move:
        pointer = e.p;
        // Moving without the primary button held is only hovering, so it changes the pointer and
        // no touch.
        if (buttonHeld[0]) setTouch(0, TouchPhase::Moved, e.p);
        break;
      case Ev::Up:
        pointer = e.p;
        if (e.a >= 0 && e.a < 3) {
          // A press and release queued in the same frame leave both edges true and the held flag
          // false.
          buttonUp[e.a] = true;
          buttonUpSinceStep[e.a] = true;
          buttonHeld[e.a] = false;
        }
        if (e.a == 0) setTouch(0, TouchPhase::Ended, e.p);
        break;
      case Ev::TouchEv:
        setTouch(e.a, e.phase, e.p);
        break;
      case Ev::KDown:
        keyDown[e.a] = true;
        keyHeld[e.a] = true;
        if (e.a == static_cast<int>(KeyCode::Backspace)) text += '\b';
        break;
      case Ev::KRepeat:
        // A repeat only adds to the text; keyDown stays false, so held keys do not look freshly
        // pressed.
        if (e.a == static_cast<int>(KeyCode::Backspace)) text += '\b';
        break;
      case Ev::KUp:
        keyUp[e.a] = true;
        keyHeld[e.a] = false;
        break;
      case Ev::Txt:
        text += e.s;
        break;
    }
    // Checked after every event, and before the release below ends the drag, so a flick whose
    // press and release arrive in one frame still counts. On a 1080 by 1920 screen the default
    // threshold is 0.08 * 1080 = 86.4 pixels.
    if (dragging_) DetectSwipe(swipeThreshold * static_cast<float>(std::min(screenWidth, screenHeight)));
    if (e.kind == Ev::Up && e.a == 0) dragging_ = false;
  }
  queue_.clear();
}

// Must run after each physics step. If a press arrives in a frame without a step and the next
// frame runs two, the first step sees it and the second does not.
void InputState::EndFixedStep() {
  std::fill(std::begin(buttonDownSinceStep), std::end(buttonDownSinceStep), false);
  std::fill(std::begin(buttonUpSinceStep), std::end(buttonUpSinceStep), false);
}

void InputState::DetectSwipe(float minDistance) {
  if (swipe_reported_) return;
  Vector2 d = pointer - drag_start_;
  // The longer axis alone must reach the distance. An offset of (50, -100) against 86.4 passes and
  // gives Down; equal axes count as vertical.
  if (std::max(std::fabs(d.x), std::fabs(d.y)) < minDistance) return;
  swipe_reported_ = true;
  if (std::fabs(d.x) > std::fabs(d.y))
    swipe = d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  else
    swipe = d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

namespace {
// Needs a current runtime, since the pointer is used without a check.
InputState& State() { return Runtime::Current()->input(); }
bool Valid(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return Valid(b) && State().buttonDown[b]; }
bool Input::GetMouseButton(int b) { return Valid(b) && State().buttonHeld[b]; }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && State().buttonUp[b]; }
bool Input::GetMouseButtonDownSinceFixedStep(int b) { return Valid(b) && State().buttonDownSinceStep[b]; }
bool Input::GetMouseButtonUpSinceFixedStep(int b) { return Valid(b) && State().buttonUpSinceStep[b]; }
Vector2 Input::mousePosition() { return State().pointer; }
int Input::touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int i) {
  auto& t = State().touches;
  // An index out of range gives a default Touch, whose phase is Began, so callers should stay
  // below touchCount().
  return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
bool Input::GetKeyDown(KeyCode k) { return State().keyDown[static_cast<int>(k)]; }
bool Input::GetKey(KeyCode k) { return State().keyHeld[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return State().keyUp[static_cast<int>(k)]; }
// Mouse buttons count as keys here.
bool Input::anyKeyDown() {
  auto& s = State();
  return std::any_of(std::begin(s.keyDown), std::end(s.keyDown), [](bool b) { return b; }) || s.buttonDown[0] ||
         s.buttonDown[1] || s.buttonDown[2];
}
// The reference is to the live text, which the next BeginFrame clears; copy it to keep it longer.
const std::string& Input::inputString() { return State().text; }

SwipeDirection SwipeDetector::swipe() { return State().swipe; }

}  // namespace engine
