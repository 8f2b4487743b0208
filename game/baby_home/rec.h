#pragma once
// The voice recorder. Least form: the busy flags the baby's checks read; to be completed
// with the voice repeat.
#include "engine/core/component.h"

namespace game {

class Main;

class Rec : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
  bool IsRecording = false;
  bool IsPlayingRecordedAudio = false;
};

}  // namespace game
