#pragma once
// The runtime's sound: the live voices of every AudioSource, advanced each frame on the
// main thread by unscaled time (that clock decides isPlaying and time), and mixed into
// stereo for the window back-end, which calls Mix from its audio thread. In headless
// runs every sound that starts is written to a play log for tests.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;
class GameObject;

struct AudioPlay {
  std::string clip;
  std::string source;  // name of the source's object
  int sourceId = 0;    // instance id of that object
  bool oneShot = false;
  bool loop = false;
  float time = 0;  // unscaled seconds since start when the sound began
};

class AudioSystem : public Service {
 public:
  static constexpr std::size_t MAX_PLAY_LOG = 4096;  // oldest entries go first

  explicit AudioSystem(Runtime& runtime);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  // Fills `frames` interleaved stereo frames at `sampleRate`; overwrites `out`. Any
  // thread; the back-end stops calling it before the runtime is destroyed.
  void Mix(float* out, int frames, int sampleRate);

  const std::deque<AudioPlay>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  int voiceCount() const;

  float listenerVolume() const;
  void SetListenerVolume(float volume);
  bool listenerPaused() const;
  void SetListenerPaused(bool paused);

  // AudioSource's side.
  void StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot, float volumeScale,
                  double delay);
  // The main voice, or with `oneShots` every voice, of a source.
  void StopVoices(const AudioSource& source, bool oneShots);
  void SetPaused(const AudioSource& source, bool paused);
  // The main voice has been asked to play and is not paused or over.
  bool IsPlaying(const AudioSource& source) const;
  // Seconds into the clip of the main voice; 0 without one.
  double TimeOf(const AudioSource& source) const;
  void Seek(const AudioSource& source, double seconds);
  // Sources that were switched on; the ones with playOnAwake play at the next advance.
  void QueueAwake(AudioSource& source);

  // Mixers by name (AudioMixer::Load).
  std::shared_ptr<AudioMixer> FindMixer(const std::string& name) const;
  void AddMixer(std::shared_ptr<AudioMixer> mixer);
  // True the first time `key` is reported in this runtime (missing clips log once).
  bool FirstReport(const std::string& key) { return reported_.insert(key).second; }

 private:
  struct Voice {
    WeakRef<AudioSource> source;  // main thread only
    std::shared_ptr<const AudioClip> clip;
    bool oneShot = false;
    float volumeScale = 1;
    long bornFrame = 0;
    double delay = 0;     // seconds before it sounds
    double position = 0;  // seconds into the clip, by the main thread's clock
    // What the mixer reads, refreshed from the source every frame.
    bool sounding = false;
    bool paused = false;
    bool loop = false;
    float pitch = 1;
    float gain = 1;
    double cursor = 0;  // the mixer's read position, in sample frames
  };

  void Advance();
  void PlayAwakeSources();
  void Refresh(Voice& v, const AudioSource& s) const;
  void Record(const Voice& v);
  Voice* MainVoice(const AudioSource& source);
  const Voice* MainVoice(const AudioSource& source) const;

  Runtime& runtime_;
  Subscription hook_;
  mutable std::mutex mutex_;  // guards voices_ and the listener against Mix
  std::vector<Voice> voices_;
  float listener_volume_ = 1;
  bool listener_paused_ = false;
  std::vector<WeakRef<AudioSource>> awake_;
  std::deque<AudioPlay> plays_;
  std::map<std::string, std::shared_ptr<AudioMixer>> mixers_;
  std::set<std::string> reported_;
};

}  // namespace engine
