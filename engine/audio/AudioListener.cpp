/*
 * Forwards the listener's static volume and pause calls to the running AudioSystem, so the
 * component itself stores neither and instances share one setting.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Get().listenerVolume(); }
void AudioListener::SetVolume(float value) { AudioSystem::Get().SetListenerVolume(value); }
bool AudioListener::pause() { return AudioSystem::Get().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetListenerPaused(paused); }

}  // namespace engine
