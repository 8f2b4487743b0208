#pragma once
// A countdown its owner advances each frame (blinking, chained voice clips). Run does not
// reset the time already counted; the end action runs last, so it may start the timer again.
#include <functional>

namespace game {

class ActionTimer {
 public:
  // Starts counting towards `length` seconds; an empty `update` keeps the one given before.
  void Run(std::function<void()> end, std::function<void()> update, float length);
  // Adds `deltaTime` seconds; once the count exceeds the length it returns to 0, the timer
  // stops and the end action runs.
  void Update(float deltaTime);

  bool isRuning = false;
  bool hasUpdateAction = false;
  std::function<void()> actionEnd;
  std::function<void()> actionUpdate;
  float timer = 0;
  float timerLength = 0;
};

}  // namespace game
