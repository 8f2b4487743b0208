/*
 * Splits the squares of a board into chains along the fall and ranks each square within its chain.
 * The constructor first finds every square's enter point, then builds chains from the enter
 * points, then from the heads of squares still uncovered. All walks are bounded by the board size,
 * and reaching the bound sets looped_.
 */
#include "game/match3_core/field_sequences.h"

#include <algorithm>

FieldSequences::FieldSequences(const FieldTopology& topology, const FieldData& field) {
  const int n = topology.size();
  // Filled before the walks below, since WalkToEnterPoint reads these flags.
  isEnterPoint_.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    isEnterPoint_[static_cast<std::size_t>(i)] = field.levelSquares[static_cast<std::size_t>(i)].enterSquare;

  enter_.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) enter_[static_cast<std::size_t>(i)] = WalkToEnterPoint(topology, i);

  std::vector<bool> covered(static_cast<std::size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    if (!isEnterPoint_[static_cast<std::size_t>(i)]) continue;
    sequences_.push_back(Chain(topology, i));
    for (int s : sequences_.back()) covered[static_cast<std::size_t>(s)] = true;
  }
  // Every square on none of those chains adds the head it walks back to; squares of one
  // chain add the same head again, and a hole ends the walk.
  std::vector<int> heads;
  for (int i = 0; i < n; ++i) {
    if (covered[static_cast<std::size_t>(i)]) continue;
    int s = i;
    for (int steps = 0;; ++steps) {
      const int p = topology[s].previous;
      if (p < 0 || topology[p].hole) break;
      if (steps >= n) {
        looped_ = true;
        break;
      }
      s = p;
    }
    heads.push_back(s);
  }
  for (int head : heads) sequences_.push_back(Chain(topology, head));

  order_.assign(static_cast<std::size_t>(n), 0);
  sequence_.assign(static_cast<std::size_t>(n), -1);
  // Later chains overwrite earlier ones, so a square where two chains meet keeps the rank and
  // number of the later chain.
  for (std::size_t k = 0; k < sequences_.size(); ++k) {
    const auto& chain = sequences_[k];
    for (std::size_t r = 0; r < chain.size(); ++r) {
      order_[static_cast<std::size_t>(chain[r])] = static_cast<int>(r);
      sequence_[static_cast<std::size_t>(chain[r])] = static_cast<int>(k);
    }
  }
}

// Tests the squares upstream, not the start itself, and passes through holes. If no enter point
// turns up it returns the topmost square reached, so the result is a valid index.
int FieldSequences::WalkToEnterPoint(const FieldTopology& topology, int index) {
  int s = index;
  for (int steps = 0; steps <= topology.size(); ++steps) {
    const int p = topology[s].previous;
    if (p < 0) return s;
    if (isEnterPoint_[static_cast<std::size_t>(p)] && !topology[p].hole) return p;
    s = p;
  }
  looped_ = true;
  return s;
}

std::vector<int> FieldSequences::Chain(const FieldTopology& topology, int head) {
  std::vector<int> chain{head};
  for (;;) {
    const int next = topology[chain.back()].next;
    if (next < 0 || topology[next].hole) break;
    if (static_cast<int>(chain.size()) >= topology.size()) {
      looped_ = true;
      break;
    }
    chain.push_back(next);
  }
  // Collected from head to end, then turned round: A to B to C is stored as C, B, A, with ranks 0,
  // 1, 2.
  std::reverse(chain.begin(), chain.end());
  return chain;
}

std::vector<int> FieldSequences::SquaresBefore(int index) const {
  const int k = SequenceOf(index);
  if (k < 0) return {};
  // Ranks are each square's own, which a later chain through it may have set.
  std::vector<int> before;
  for (int s : sequences_[static_cast<std::size_t>(k)]) {
    // A higher rank lies further upstream. In C, B, A the squares before C are B and A, nearest
    // first after the sort.
    if (OrderInSequence(s) > OrderInSequence(index)) before.push_back(s);
  }
  std::stable_sort(before.begin(), before.end(), [&](int a, int b) { return OrderInSequence(a) < OrderInSequence(b); });
  return before;
}
