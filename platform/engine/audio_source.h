#pragma once

// A component that plays clips. The stand-in outputs no sound: it keeps what plays and for how
// long, reading the clip's length against the audio time (audio_listener.h), so tests can ask
// what is sounding after stepping frames.
//
// - Play starts the clip from its beginning (PlayDelayed after a delay, during which the source
//   already counts as playing); it sounds for the clip's length, or until stopped when looping.
// - PlayOneShot sounds a clip once on top of whatever plays, without changing the source's clip.
// - Stop ends the clip and every one-shot.

#include <memory>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    // Raised with the source and the clip each time a clip starts (Play, PlayDelayed as its
    // delay begins, PlayOneShot), so that a front end can show the sounds the game plays.
    static Runtime::Event<AudioSource&, const AudioClip&>& Started();

    const Ref<AudioClip>& Clip() const { return _clip; }

    void SetClip(Ref<AudioClip> clip);

    bool Loop() const { return _loop; }

    // A clip that has played out stays stopped; one that loops plays its current pass to the end
    // when looping is turned off.
    void SetLoop(bool loop);

    bool IgnoreListenerPause() const { return _ignoreListenerPause; }

    void SetIgnoreListenerPause(bool ignore);

    AudioMixerGroup* OutputAudioMixerGroup() const { return _output; }

    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

    // How loud the source plays, 0 to 1 (values outside are clamped), and its pitch.
    float Volume() const { return _volume; }

    void SetVolume(float volume);

    float Pitch() const { return _pitch; }

    void SetPitch(float pitch) { _pitch = pitch; }

    void Play() { PlayDelayed(0); }

    void PlayDelayed(float delaySeconds);

    void PlayOneShot(Ref<AudioClip> clip);

    void Stop();

    // The clip, or a one-shot, is sounding (or waiting for its delay).
    bool IsPlaying() const;

    // Seconds into the clip; 0 when stopped or still delayed.
    float Time() const;

    // The one-shots sounding now, oldest first.
    std::vector<Ref<AudioClip>> OneShots() const;

private:
    struct Sound {
        Ref<AudioClip> clip;
        // Audio time at which the sound's position is 0.
        double start;
    };

    double Now() const;
    bool IsSounding(const Sound& sound, bool loop) const;

    Ref<AudioClip> _clip;
    bool _loop = false;
    bool _ignoreListenerPause = false;
    float _volume = 1;
    float _pitch = 1;
    AudioMixerGroup* _output = nullptr;
    bool _playing = false;
    double _start = 0;
    // Kept until Stop; ended ones are skipped when read.
    std::vector<Sound> _oneShots;
};

RUNTIME_TYPE_NAME(AudioSource, "Engine.AudioSource")

}  // namespace Engine
