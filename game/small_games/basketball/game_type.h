/*
 * Names the two modes GameManager branches on: the time mode ends on the clock, the score mode on
 * a missed ball.
 */
#pragma once

namespace game::basketball {

enum class GameType { TimeMode = 0, ScoreMode = 1 };

}  // namespace game::basketball
