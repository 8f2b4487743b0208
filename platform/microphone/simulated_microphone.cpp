/*
 * Records from one capture device at a time, either the machine's or a clip handed in, and turns
 * the result into a mono AudioClip. Permission comes first: Start opens the device only after a
 * granted answer, and End closes it and keeps at most the newest maxSeconds of sound. The device
 * is looked for when first needed, and later calls share that one finding until a clip or a
 * removal replaces it.
 */
#include "platform/microphone/simulated_microphone.h"

#include <algorithm>

#include "engine/log/log.h"
#include "platform/common/main_thread_dispatcher.h"
#include "platform/device/simulated_device.h"

namespace platform {
namespace {

// Hears a given clip from its start, as far as the recording lasts in unscaled time.
class ClipCaptureDevice : public CaptureDevice {
 public:
  ClipCaptureDevice(engine::Runtime& runtime, std::vector<float> samples, int frequency)
      : runtime_(runtime), samples_(std::move(samples)), frequency_(frequency) {}

  bool Open(int frequency) override {
    opened_ = runtime_.clock().unscaledTime;
    wanted_ = frequency;
    return true;
  }
  std::vector<float> Close(std::size_t maxSamples) override {
    const double seconds = runtime_.clock().unscaledTime - opened_;
    std::vector<float> heard;
    // Two seconds at a wanted rate of 8000 give 16000 samples.
    const auto count = static_cast<std::size_t>(seconds * wanted_);
    for (std::size_t i = 0; i < count; ++i) {
      // Taken at the clip's own rate; silence once it has run out.
      const auto at = static_cast<std::size_t>(static_cast<double>(i) * frequency_ / wanted_);
      // With a clip at 16000 and a wanted rate of 8000, sample 100 comes from position 200.
      heard.push_back(at < samples_.size() ? samples_[at] : 0.0f);
    }
    if (heard.size() > maxSamples) heard.erase(heard.begin(), heard.end() - static_cast<long>(maxSamples));
    return heard;
  }

 private:
  engine::Runtime& runtime_;
  std::vector<float> samples_;
  int frequency_;
  int wanted_ = 1;
  double opened_ = 0;
};

}  // namespace

SimulatedMicrophone::SimulatedMicrophone(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()), runtime_(runtime) {}

SimulatedMicrophone::~SimulatedMicrophone() = default;

SimulatedMicrophone& SimulatedMicrophone::Current() {
  return engine::Runtime::Current()->GetService<SimulatedMicrophone>();
}

bool SimulatedMicrophone::HasDevice() {
  if (!probed_) {
    // Set even when no device is found, so a null answer is kept and not asked for again.
    probed_ = true;
    device_ = OpenSystemCaptureDevice();
  }
  return device_ != nullptr;
}

void SimulatedMicrophone::HearClip(std::vector<float> samples, int frequency) {
  // Marked as probed so that HasDevice does not replace the clip with the machine's device.
  probed_ = true;
  device_ = std::make_unique<ClipCaptureDevice>(runtime_, std::move(samples), std::max(1, frequency));
}

void SimulatedMicrophone::RemoveDevice() {
  probed_ = true;
  device_.reset();
  granted_ = false;
}

void SimulatedMicrophone::RequestPermission(std::function<void(bool granted)> answered) {
  log_.Record("RequestPermission");
  auto answer = [this, answered = std::move(answered)](bool granted) {
    // Stored before the callback runs, so the callback may call Start at once.
    granted_ = granted;
    if (answered) answered(granted);
  };
  if (!HasDevice()) {
    dispatcher_.Post([answer] { answer(false); });
    return;
  }
  SimulatedDevice::Current().RequestPermission(PERMISSION, answer);
}

bool SimulatedMicrophone::Start(float maxSeconds, int frequency) {
  log_.Record("Start");
  // Open comes last, so a start refused by an earlier test leaves the device untouched.
  if (recording_ || !granted_ || !HasDevice() || frequency < 1 || !device_->Open(frequency)) {
    engine::Log::Error("microphone: cannot start recording");
    return false;
  }
  recording_ = true;
  maxSeconds_ = std::max(0.0f, maxSeconds);
  frequency_ = frequency;
  return true;
}

std::shared_ptr<engine::AudioClip> SimulatedMicrophone::End() {
  log_.Record("End");
  if (!recording_) return nullptr;
  recording_ = false;
  // 1.5 seconds at 16000 keep at most 24000 samples.
  const auto limit = static_cast<std::size_t>(maxSeconds_ * static_cast<float>(frequency_));
  return engine::AudioClip::Create("Microphone", device_->Close(limit), 1, frequency_);
}

}  // namespace platform
