#pragma once
// The pointer (mouse button or first touch), further touches, keys and typed text.
// Back-ends and tests inject events; they take effect at the start of the next frame,
// and the edges (down or up this frame) hold for that whole frame, fixed steps included;
// the "since the last physics step" edges hold until a physics step has ended.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Delete, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

enum class SwipeDirection { None, Up, Down, Left, Right };

// Per-runtime input state; the static Input reads the current runtime's.
class InputState {
 public:
  void BeginFrame(int screenWidth, int screenHeight);

  // Queued events (screen pixels, origin at the bottom left).
  void PointerDown(Vector2 p, int button = 0);
  void PointerMove(Vector2 p);
  void PointerUp(Vector2 p, int button = 0);
  void TouchEvent(int fingerId, TouchPhase phase, Vector2 p);
  void KeyDown(KeyCode k);
  // A held key's repeat (the system's key repeat): no new edge, but a held Backspace
  // erases again.
  void KeyRepeat(KeyCode k);
  void KeyUp(KeyCode k);
  void Text(const std::string& utf8);

  // Ends a physics step: the "since the last physics step" edges start again.
  void EndFixedStep();

  bool buttonDown[3] = {}, buttonHeld[3] = {}, buttonUp[3] = {};
  // Pressed or released since the last physics step: a press in a frame that had no
  // step is still seen by the next one.
  bool buttonDownSinceStep[3] = {}, buttonUpSinceStep[3] = {};
  Vector2 pointer{0, 0};
  std::vector<Touch> touches;
  bool keyDown[static_cast<int>(KeyCode::Count)] = {};
  bool keyHeld[static_cast<int>(KeyCode::Count)] = {};
  bool keyUp[static_cast<int>(KeyCode::Count)] = {};
  // Typed this frame, in the order typed; each Backspace press or repeat is a '\b'.
  std::string text;
  SwipeDirection swipe = SwipeDirection::None;
  // A drag longer than this share of the screen's shorter side is a swipe.
  float swipeThreshold = 0.08f;

 private:
  struct Ev {
    enum Kind { Down, Move, Up, TouchEv, KDown, KRepeat, KUp, Txt } kind;
    Vector2 p;
    int a = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string s;
  };
  void DetectSwipe(float minDistance);
  std::vector<Ev> queue_;
  Vector2 drag_start_{0, 0};
  bool dragging_ = false;
  bool swipe_reported_ = false;
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // For physics-step readers: inside a step, true in the first step after the press (or
  // release), also when it came in an earlier frame without a step; false in later ones.
  static bool GetMouseButtonDownSinceFixedStep(int button);
  static bool GetMouseButtonUpSinceFixedStep(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  // Text typed this frame (UTF-8), in the order typed; every Backspace press and repeat
  // is a '\b' in it, so none is lost when several come in one frame.
  static const std::string& inputString();
};

// Swipes from a touch or mouse drag: at most one per press, reported on the frame the
// drag passes the threshold.
class SwipeDetector {
 public:
  static SwipeDirection swipe();
  static bool swipedUp() { return swipe() == SwipeDirection::Up; }
  static bool swipedDown() { return swipe() == SwipeDirection::Down; }
  static bool swipedLeft() { return swipe() == SwipeDirection::Left; }
  static bool swipedRight() { return swipe() == SwipeDirection::Right; }
};

}  // namespace engine
