#pragma once
// The voice repeat on "Class_Object": the player speaks for up to 15 s while the recording
// dialog blinks its record icon, then the baby "talks" the recording back, 2.5 times faster.
#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class Main;

class Rec : public engine::Behaviour {
 public:
  static constexpr float MAX_REC_TIME = 15.0f;
  static constexpr int FREQUENCY = 44100;
  // The playback runs this many times faster than the recording, and the baby talks as long.
  static constexpr float PLAYBACK_SPEED = 2.5f;

  // Asks for the microphone, then records; nothing while a recording or its playback runs.
  void StartRecording();
  // Ends the recording and plays it back; nothing unless recording.
  void StopRecording();
  // A recording or its playback runs.
  bool IsBusy() const { return IsRecording || IsPlayingRecordedAudio; }

  void Update() override;

  engine::WeakRef<Main> main;
  bool IsRecording = false;
  bool IsPlayingRecordedAudio = false;
  float recordingTimer = 0;
  float playingTimer = 0;
  float audioClipTime = 0;
  // Off, on.
  std::array<std::shared_ptr<engine::Sprite>, 2> spriteRecOnOff;
  engine::WeakRef<engine::Image> recordingImage;
  engine::WeakRef<engine::Text> textRecordingTimer;
  engine::WeakRef<engine::AudioSource> audioSourceMic;
  std::shared_ptr<engine::AudioClip> audioClipMic;

 private:
  engine::Routine IStartRecording();
  // The baby stops listening and may be touched again: the recording did not start.
  void GiveUpListening();
};

}  // namespace game
