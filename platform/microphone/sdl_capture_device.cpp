// The machine's default capture device through SDL2's audio capture (window builds).
#include <SDL2/SDL.h>

#include <algorithm>
#include <mutex>

#include "platform/microphone/capture_device.h"

namespace platform {
namespace {

class SdlCaptureDevice : public CaptureDevice {
 public:
  // Closing comes before the members are destroyed, because the audio thread writes to heard_
  // under mutex_.
  ~SdlCaptureDevice() override { Stop(); }

  bool Open(int frequency) override {
    // A recording still running is ended first, so heard_ can be cleared without the lock.
    Stop();
    heard_.clear();
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCaptureDevice::Heard;
    want.userdata = this;
    // The null name picks the default device and 1 asks for capture. With no changes allowed, SDL
    // converts to the wanted format, so Heard can read mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, nullptr, 0);
    if (device_ == 0) return false;
    // SDL opens a device paused; without this the callback is not called.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  std::vector<float> Close(std::size_t maxSamples) override {
    Stop();
    std::vector<float> heard;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      heard.swap(heard_);
    }
    // The newest samples are at the end: with 50 heard and a limit of 40, the first 10 go.
    if (heard.size() > maxSamples) heard.erase(heard.begin(), heard.end() - static_cast<long>(maxSamples));
    return heard;
  }

 private:
  // On SDL's audio thread.
  static void Heard(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<SdlCaptureDevice*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    std::lock_guard<std::mutex> lock(device->mutex_);
    device->heard_.insert(device->heard_.end(), samples, samples + bytes / static_cast<int>(sizeof(float)));
  }
  void Stop() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;
  std::vector<float> heard_;
};

}  // namespace

std::unique_ptr<CaptureDevice> OpenSystemCaptureDevice() {
  // Asked only once SDL's audio runs (the window back-end starts it).
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || SDL_GetNumAudioDevices(1) < 1) return nullptr;
  return std::make_unique<SdlCaptureDevice>();
}

}  // namespace platform
