#pragma once
// The baby's next body animation, chosen from its flags by a fixed priority once the
// current one has played out. Plain data in, plain data out, so the table is tested alone.
#include <string>

namespace game {

struct BabyFlags {
  bool isLayingDown = false;
  bool IsSleeping = false;
  bool waitingForToy = false;
  bool isPlayingLeft = false;
  bool isPlayingRight = false;
  bool waitingForMilk = false;
  bool isMilking = false;
  bool isListening = false;
  bool IsDirty = false;
  bool IsCrying = false;
  bool isTalking = false;
};

struct BabyStateChoice {
  std::string state;
  // Normalized cross-fade on the base layer.
  float duration = 0;
  // The overlay layer also fades to "Empty" (0.2).
  bool emptyOverlay = false;
  // The idle row was taken: the idle number is to be drawn and remembered.
  bool idle = false;
};

// The first row that holds for `flags` and the base layer's `current` state. The idle row
// names "Idle_" + `idleNumber`.
BabyStateChoice ChooseBabyState(const BabyFlags& flags, const std::string& current, int idleNumber);

// The idle after `lastIdle`: a `coin` of 1 gives 0; else `draw` (1 to 3), moved on by one
// (3 wrapping to 1) when it equals `lastIdle`.
int NextIdle(int coin, int draw, int lastIdle);

}  // namespace game
