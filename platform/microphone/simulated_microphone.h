#pragma once
// The microphone as the desktop build has it: the machine's capture device where there is
// one; without one the permission is refused. Tests give it a clip to hear instead.
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/microphone/capture_device.h"
#include "platform/microphone/microphone.h"

namespace platform {

class MainThreadDispatcher;

class SimulatedMicrophone : public Microphone, public engine::Service {
 public:
  explicit SimulatedMicrophone(engine::Runtime& runtime);
  ~SimulatedMicrophone() override;

  static SimulatedMicrophone& Current();

  void RequestPermission(std::function<void(bool granted)> answered) override;
  bool Start(float maxSeconds, int frequency) override;
  std::shared_ptr<engine::AudioClip> End() override;
  bool IsRecording() const override { return recording_; }

  // From now on the microphone hears `samples` (mono, at `frequency`) from the start of each
  // recording, as far as the recording lasts; the permission is then the device's to give.
  void HearClip(std::vector<float> samples, int frequency);
  // Takes the microphone away: the permission is refused.
  void RemoveDevice();
  CallLog& callLog() { return log_; }

 private:
  bool HasDevice();

  MainThreadDispatcher& dispatcher_;
  engine::Runtime& runtime_;
  CallLog log_;
  std::unique_ptr<CaptureDevice> device_;
  bool probed_ = false;
  bool recording_ = false;
  bool granted_ = false;
  float maxSeconds_ = 0;
  int frequency_ = 0;
};

}  // namespace platform
