#pragma once
// Flow groups: lines of neighbouring squares across their shared fall direction, which the
// idle direction display nudges one group after another. Built once per board.
#include <memory>
#include <vector>

#include "engine/core/component.h"

class SquareM3;

// The squares of one flow group, shared by every square of it.
using SquaresGroup = std::vector<engine::WeakRef<SquareM3>>;

namespace DirectionCloudEffectM3 {

// Groups shorter than `enterPoints` squares are regrouped with the squares along the flow.
void SetGroupSquares(const std::vector<SquareM3*>& squares, int enterPoints);

}  // namespace DirectionCloudEffectM3
