/*
 * Turns WAV files into immutable in-memory clips and answers for their length. Load registers
 * LoadWav with Resources and asks for the clip under "audio/"; LoadWav finds, reads and decodes
 * the file and hands the samples to Create. A failure at any of these steps ends in nullptr, with
 * one log entry per path in a runtime.
 */
#include "engine/audio/audio_clip.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/wav_reader.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadWav(const std::string& path) {
  AudioSystem& audio = AudioSystem::Current();
  auto file = Resources::Resolve(path, {".wav"});
  if (!file) {
    if (audio.FirstReport(path)) Log::Warning("AudioClip: no clip '" + path + ".wav'");
    return nullptr;
  }
  const std::optional<std::string> bytes = Resources::ReadFile(*file);
  std::string error = bytes ? "" : "it could not be read";
  std::optional<WavData> wav;
  if (bytes) wav = DecodeWav({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
  if (!wav) {
    if (audio.FirstReport(path)) Log::Error("AudioClip: '" + path + ".wav' cannot be played: " + error);
    return nullptr;
  }
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return AudioClip::Create(name, std::move(wav->samples), wav->channels, wav->sampleRate);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 1)) {
  // Whole frames only, so the mixer can index every channel of a frame: 7 stereo samples become 6.
  // channels_ is at least 1 here, which keeps the modulo valid.
  data_.resize(data_.size() - data_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  // The constructor is private, so make_shared could not reach it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

float AudioClip::length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

void AudioClip::RegisterLoader() {
  // The static initializer runs once per process, however often this is called.
  static const bool registered = [] {
    Resources::RegisterLoader<AudioClip>(LoadWav);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  RegisterLoader();
  return Resources::Load<AudioClip>("audio/" + name);
}

}  // namespace engine
