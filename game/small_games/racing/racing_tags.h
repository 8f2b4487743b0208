#pragma once
// The engine tags by which the racing game tells its objects apart.
namespace game {

struct RacingTags {
  static constexpr const char* PLAYER = "Player";
  static constexpr const char* CAR = "Car";
  static constexpr const char* GOLD = "Gold";
  static constexpr const char* TREE_AND_ROCK = "TreeAndRock";
  static constexpr const char* LEFT_LAND = "LeftLand";
  static constexpr const char* RIGHT_LAND = "RightLand";
  static constexpr const char* PATH = "Path";
  static constexpr const char* LEFT_BARRIER = "LeftBarrier";
  static constexpr const char* RIGHT_BARRIER = "RightBarrier";
};

}  // namespace game
