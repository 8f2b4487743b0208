#pragma once
// The runner's tag: the balls of the chain carry it, and blocks and food test for it.
namespace game::runner {

struct RunnerTags {
  static constexpr const char* BALL = "Ball";
};

}  // namespace game::runner
