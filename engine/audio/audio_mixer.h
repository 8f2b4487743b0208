#pragma once
// Named float parameters that sources routed to the mixer read. A volume parameter is
// in decibels: 0 dB plays at full volume, -80 dB and below is silence.
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioMixer {
 public:
  static constexpr float SILENT_DB = -80;

  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

  // The runtime's mixer of this name, made on first use with the parameters of
  // assets/audio/<name>.json ({"parameters": {"MusicVolume": 0}}) when there is one.
  static std::shared_ptr<AudioMixer> Load(const std::string& name);

  const std::string& name() const { return name_; }
  // False (and nothing set) for a value that is not a finite number.
  bool SetFloat(const std::string& parameter, float value);
  // False when the mixer has no such parameter; `value` is then left alone.
  bool GetFloat(const std::string& parameter, float& value) const;
  // The linear gain of a decibel parameter; 1 when the mixer does not have it.
  float Gain(const std::string& parameter) const;

 private:
  std::string name_;
  std::map<std::string, float> parameters_;
};

// Where a source's sound goes: a mixer and the volume parameter that scales it.
struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> mixer;
  std::string volumeParameter;

  float Gain() const { return mixer ? mixer->Gain(volumeParameter) : 1.0f; }
};

}  // namespace engine
