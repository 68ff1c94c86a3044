/*
 * Forwards the static volume and pause settings to the current world's AudioOutput, and counts
 * this listener in and out as it becomes live or stops being so.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace eng {
namespace {
AudioOutput& output() { return World::Get().System<AudioOutput>(); }
}  // namespace

ENG_NO_OPERATIONS(AudioListener, Component)

float AudioListener::volume() { return output().volume(); }
void AudioListener::setVolume(float v) { output().setVolume(v); }
bool AudioListener::pause() { return output().paused(); }
void AudioListener::setPause(bool on) { output().setPaused(on); }
bool AudioListener::audible() { return output().audible(); }

// The count kept is that of the component's own world, not whichever world is current.
void AudioListener::EngineEnabled() { gameObject().world().System<AudioOutput>().ListenerOn(); }
void AudioListener::EngineDisabled() { gameObject().world().System<AudioOutput>().ListenerOff(); }

}  // namespace eng
