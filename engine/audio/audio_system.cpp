/*
 * Keeps the list of live voices and runs it on two clocks. On the main thread, Advance refreshes
 * each voice from its source, moves `position` by unscaled time and drops voices that are over. On
 * the audio thread, Mix reads samples at `cursor`, which it moves at the output rate. mutex_
 * guards what both sides use; the awake queue, play log and mixers are used without it and belong
 * to the main thread.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr float MAX_PITCH = 3;

float Clamp(float v, float lo, float hi, float otherwise) {
  // std::clamp would let NaN through, and a NaN gain would spoil the whole mix.
  return std::isfinite(v) ? std::clamp(v, lo, hi) : otherwise;
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
  AudioClip::RegisterLoader();
  hook_ = runtime_.AddHook(Phase::PreRender, [this] { Advance(); });
}


AudioSystem& AudioSystem::Current() { return Runtime::Current()->GetService<AudioSystem>(); }

void AudioSystem::Refresh(Voice& v, const AudioSource& s) const {
  v.loop = !v.oneShot && s.loop;
  v.pitch = Clamp(s.pitch, 0, MAX_PITCH, 1);
  // Volume 0.5, scale 2 and a group at -20 dB give 0.5 * 2 * 0.1 = 0.1. A muted voice gets gain 0
  // but still advances and ends on time.
  const float gain = Clamp(s.volume, 0, 1, 1) * Clamp(v.volumeScale, 0, 1e3f, 1) * s.output.Gain();
  v.gain = s.mute ? 0 : gain;
}

void AudioSystem::Record(const Voice& v) {
  if (!runtime_.backend().IsHeadless()) return;
  const AudioSource* s = v.source.get();
  AudioPlay play;
  play.clip = v.clip->name();
  play.source = s ? s->gameObject()->name : "";
  play.sourceId = s ? s->gameObject()->GetInstanceID() : 0;
  play.oneShot = v.oneShot;
  play.loop = v.loop;
  play.time = static_cast<float>(runtime_.clock().unscaledTime);
  plays_.push_back(std::move(play));
  if (plays_.size() > MAX_PLAY_LOG) plays_.pop_front();
}

void AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot,
                             float volumeScale, double delay) {
  if (!clip) return;
  Voice v;
  v.source = &source;
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  v.volumeScale = volumeScale;
  // Advance skips a voice in its birth frame, since that frame's delta passed before the sound
  // began.
  v.bornFrame = runtime_.clock().frameCount;
  v.delay = delay;
  v.sounding = delay <= 0;
  Refresh(v, source);
  // Needs the loop flag set by Refresh. A delayed voice is recorded when its wait ends instead.
  if (v.sounding) Record(v);
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(v));
}

void AudioSystem::StopVoices(const AudioSource& source, bool oneShots) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source && (oneShots || !v.oneShot); });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.source.get() == &source) v.paused = paused;
}

// The caller must hold mutex_, and the pointer is good only until it is released, as voices_ may
// move its elements.
AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) {
  for (Voice& v : voices_)
    if (!v.oneShot && v.source.get() == &source) return &v;
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
  return const_cast<AudioSystem*>(this)->MainVoice(source);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Voice* v = MainVoice(source);
  return v && !v->paused;
}

double AudioSystem::TimeOf(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Voice* v = MainVoice(source);
  return v ? v->position : 0;
}

void AudioSystem::Seek(const AudioSource& source, double seconds) {
  std::lock_guard lock(mutex_);
  if (Voice* v = MainVoice(source)) {
    v->position = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, static_cast<double>(v->clip->length()));
    // The mixer's cursor must follow the position: 0.5 s at 44100 Hz is sample frame 22050.
    v->cursor = v->position * v->clip->frequency();
  }
}

void AudioSystem::QueueAwake(AudioSource& source) { awake_.emplace_back(&source); }

void AudioSystem::PlayAwakeSources() {
  // Taking the list first leaves sources queued during the loop for the next frame.
  auto list = std::move(awake_);
  awake_.clear();
  for (auto& w : list) {
    AudioSource* s = w.get();
    // A source already started by hand, or queued twice, is not restarted.
    if (s && s->playOnAwake && s->clip && s->isActiveAndEnabled() && !IsPlaying(*s)) s->Play();
  }
}

void AudioSystem::Advance() {
  // Must come before the lock: it calls IsPlaying and Play, which take the same non-recursive
  // mutex.
  PlayAwakeSources();
  const FrameClock& clock = runtime_.clock();
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](Voice& v) {
    const AudioSource* s = v.source.get();
    if (!s) return true;
    // Done before the pause test, so paused voices also pick up new settings.
    Refresh(v, *s);
    if (v.paused || listener_paused_ || v.bornFrame == clock.frameCount) return false;
    double step = clock.unscaledDeltaTime;
    if (v.delay > 0) {
      if (step < v.delay) {
        v.delay -= step;
        return false;
      }
      // Time left over after the wait goes into the clip: a 0.10 s delay with 0.04 s frames ends
      // in the third, 0.02 s in.
      step -= v.delay;
      v.delay = 0;
      v.sounding = true;
      v.cursor = 0;
      Record(v);
    }
    v.position += step * v.pitch;
    const double length = v.clip->length();
    if (v.position < length) return false;
    // An empty clip ends even when looping, since fmod by 0 would give NaN.
    if (!v.loop || length <= 0) return true;
    v.position = std::fmod(v.position, length);
    return false;
  });
}

void AudioSystem::Mix(float* out, int frames, int sampleRate) {
  if (!out || frames <= 0) return;
  // Silence first, because voices are added on top and the early return below must still leave
  // valid output.
  std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  if (listener_paused_ || sampleRate <= 0) return;
  for (Voice& v : voices_) {
    if (!v.sounding || v.paused) continue;
    const AudioClip& clip = *v.clip;
    const std::vector<float>& data = clip.data();
    const int channels = clip.channels();
    const double n = clip.samples();
    if (n <= 0) continue;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz steps by 0.5.
    const double step = clip.frequency() * static_cast<double>(v.pitch) / sampleRate;
    const float gain = v.gain * listener_volume_;
    for (int i = 0; i < frames; ++i) {
      if (v.cursor >= n) {
        // The voice stays silent until Advance removes it by its own clock.
        if (!v.loop) break;
        v.cursor = std::fmod(v.cursor, n);
      }
      const auto i0 = static_cast<std::size_t>(v.cursor);
      std::size_t i1 = i0 + 1;
      // The last frame blends into the first when looping, otherwise with itself, so the read
      // stays in range.
      if (i1 >= static_cast<std::size_t>(n)) i1 = v.loop ? 0 : i0;
      // Linear interpolation: cursor 3.25 takes frame 3 plus a quarter of the way to frame 4.
      const float f = static_cast<float>(v.cursor - static_cast<double>(i0));
      auto sample = [&](int ch) {
        const float a = data[i0 * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)];
        const float b = data[i1 * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)];
        return a + (b - a) * f;
      };
      const float left = sample(0);
      // Mono goes to both sides; channels past the second are not heard.
      const float right = channels > 1 ? sample(1) : left;
      out[2 * i] += left * gain;
      out[2 * i + 1] += right * gain;
      v.cursor += step;
    }
  }
  // Clamped after summing: voices at 0.8 and 0.7 add up to 1.5 and come out as 1.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int AudioSystem::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

float AudioSystem::listenerVolume() const {
  std::lock_guard lock(mutex_);
  return listener_volume_;
}

void AudioSystem::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  listener_volume_ = Clamp(volume, 0, 1, 1);
}

bool AudioSystem::listenerPaused() const {
  std::lock_guard lock(mutex_);
  return listener_paused_;
}

void AudioSystem::SetListenerPaused(bool paused) {
  std::lock_guard lock(mutex_);
  listener_paused_ = paused;
}

std::shared_ptr<AudioMixer> AudioSystem::FindMixer(const std::string& name) const {
  auto it = mixers_.find(name);
  return it == mixers_.end() ? nullptr : it->second;
}

// std::move is only a cast, so name() is still readable for the key; a mixer of the same name is
// replaced.
void AudioSystem::AddMixer(std::shared_ptr<AudioMixer> mixer) { mixers_[mixer->name()] = std::move(mixer); }

}  // namespace engine
