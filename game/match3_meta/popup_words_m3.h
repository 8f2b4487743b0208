#pragma once
// The holder of the floating score words: they show over the board in play, and move with
// it while it moves.
//
// The board puts a word at the world point of what scored; interface elements here live
// in screen pixels, so the holder, on the score canvas, puts each word it receives on the
// screen point of that world point, shifted by how far the board has moved since.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class PopupWordsM3 : public engine::Behaviour {
 public:
  void LateUpdate() override;

 private:
  struct Word {
    engine::WeakRef<engine::GameObject> word;
    engine::Vector3 world;
    engine::Vector2 boardAt;
  };
  std::vector<Word> words_;
};
