#pragma once
// The device's microphone: a runtime permission, then one recording at a time.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace platform {

class Microphone {
 public:
  static constexpr const char* PERMISSION = "android.permission.RECORD_AUDIO";

  virtual ~Microphone() = default;
  // Asks the player; the answer arrives on the main thread on a later frame. A device
  // without a microphone refuses.
  virtual void RequestPermission(std::function<void(bool granted)> answered) = 0;
  // Starts recording at `frequency` samples a second, keeping at most `maxSeconds`; false
  // (logged) when there is no permission, no microphone or a recording already runs.
  virtual bool Start(float maxSeconds, int frequency) = 0;
  // Stops; the clip holds what was heard, oldest first. Null when nothing was recording.
  virtual std::shared_ptr<engine::AudioClip> End() = 0;
  virtual bool IsRecording() const = 0;
};

}  // namespace platform
