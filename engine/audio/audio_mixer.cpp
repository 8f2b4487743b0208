/*
 * Keeps named float parameters and turns decibel ones into linear gain. Load returns the runtime's
 * shared mixer for a name, filling it from JSON on first use; sources then read it through Gain,
 * so a later SetFloat reaches the sounds already playing at their next refresh.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& name) {
  AudioSystem& audio = AudioSystem::Current();
  if (auto known = audio.FindMixer(name)) return known;
  auto mixer = std::make_shared<AudioMixer>(name);
  if (Resources::Resolve("audio/" + name, {".json"})) {
    auto json = Resources::LoadJson("audio/" + name);
    const auto* params = json && json->is_object() && json->contains("parameters") ? &json->at("parameters") : nullptr;
    if (params && params->is_object()) {
      // Entries that are not numbers are skipped without a message.
      for (const auto& [key, value] : params->items())
        if (value.is_number()) mixer->SetFloat(key, value.get<float>());
    } else {
      Log::Error("AudioMixer: 'audio/" + name + ".json' has no \"parameters\" object");
    }
  }
  // Registered even when the file is absent or malformed, so later loads share this object and the
  // values set on it.
  audio.AddMixer(mixer);
  return mixer;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("AudioMixer '" + name_ + "': " + parameter + " cannot be set to a value that is not a number");
    return false;
  }
  parameters_[parameter] = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  value = it->second;
  return true;
}

float AudioMixer::Gain(const std::string& parameter) const {
  float db = 0;
  if (parameter.empty() || !GetFloat(parameter, db)) return 1;
  if (db <= SILENT_DB) return 0;
  // 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, and positive values amplify.
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
