#include "game/shared/action_timer.h"

namespace game {

void ActionTimer::Run(std::function<void()> end, std::function<void()> update, float length) {
  actionEnd = std::move(end);
  if (update) {
    actionUpdate = std::move(update);
    hasUpdateAction = true;
  }
  timerLength = length;
  isRuning = true;
}

void ActionTimer::Update(float deltaTime) {
  if (!isRuning) return;
  if (hasUpdateAction && actionUpdate) actionUpdate();
  timer += deltaTime;
  if (timerLength < timer) {
    timer = 0;
    isRuning = false;
    // A copy: the end action may replace itself by running the timer again.
    auto end = actionEnd;
    if (end) end();
  }
}

}  // namespace game
