#pragma once
// The pick the turn loop and the continue offer use to choose one of several items.
#include <cstddef>
#include <vector>

// An index in [0, count): the first with chance 2/(count - 1), the next ones with
// 1/(count - 1) each, the last two never (count of 1 to 3: always the first). The bias is
// the game's own and its callers' odds rest on it. Draws from engine::Random; count >= 1.
std::size_t NextRandomIndex(std::size_t count);

template <class T>
const T& NextRandom(const std::vector<T>& sequence) {
  return sequence[NextRandomIndex(sequence.size())];
}
