#pragma once
// A sound held in memory as float samples, shared by every source that plays it.
// Immutable once made, so the mixer can read it from the audio thread.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // `samples` interleaved by channel; a trailing partial frame is dropped. Channels and
  // frequency below 1 are taken as 1.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);
  // assets/audio/<name>.wav through Resources (cached). nullptr when it is missing or
  // unreadable; that is logged once per name.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // Lets Resources::Load<AudioClip>("audio/<name>") read WAV files. Load does it itself.
  static void RegisterLoader();

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const;
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (samples per channel).
  int samples() const { return static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)); }
  const std::vector<float>& data() const { return data_; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
};

}  // namespace engine
