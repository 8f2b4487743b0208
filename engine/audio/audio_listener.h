#pragma once
// The ears of the scene. Its volume and pause act on every sound of the runtime.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // 0..1, applied to the mix.
  static float volume();
  static void SetVolume(float volume);
  // While paused nothing is heard and no sound advances.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
