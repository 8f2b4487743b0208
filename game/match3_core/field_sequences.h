#pragma once
// The fall chains of a field, worked out from its topology alone: the enter point that
// feeds each square, the chains from every head along the next squares, and each
// square's rank in its chain. A board copies them onto its squares once, when it is
// built. Level data may make the flow run in a loop; every walk then stops after as
// many steps as the field has squares and `looped()` reports it.
#include <vector>

#include "game/match3_core/field_topology.h"

class FieldSequences {
 public:
  FieldSequences(const FieldTopology& topology, const FieldData& field);

  // The first visible enter point met walking against the flow (enter points on holes
  // are walked through), else the head of the square's chain.
  int EnterPointOf(int index) const { return enter_[static_cast<std::size_t>(index)]; }
  // The chains headed by the enter points (array order), then those of the heads the
  // other squares walk back to; each runs from its last square (index 0) to its head.
  const std::vector<std::vector<int>>& sequences() const { return sequences_; }
  // Rank in the last chain listing the square (0 = last square of the chain); 0 on none.
  int OrderInSequence(int index) const { return order_[static_cast<std::size_t>(index)]; }
  // Index into sequences() of that chain, or -1 when no chain lists the square.
  int SequenceOf(int index) const { return sequence_[static_cast<std::size_t>(index)]; }
  // The squares of its chain ranked above it, nearest first.
  std::vector<int> SquaresBefore(int index) const;
  bool looped() const { return looped_; }

 private:
  int WalkToEnterPoint(const FieldTopology& topology, int index);
  std::vector<int> Chain(const FieldTopology& topology, int head);

  std::vector<bool> isEnterPoint_;
  std::vector<int> enter_;
  std::vector<std::vector<int>> sequences_;
  std::vector<int> order_;
  std::vector<int> sequence_;
  bool looped_ = false;
};
