/*
 * Forwards the static listener volume and pause to the current runtime's AudioSystem, so they are
 * shared by all listeners and need none to exist.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Current().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetListenerPaused(paused); }

}  // namespace engine
