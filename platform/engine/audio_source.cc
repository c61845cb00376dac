/*
 * Models playback as start times on the audio clock instead of advancing a position. Whether
 * something sounds, and how far it has come, follows from the current time, the start and the clip
 * length. The main clip has one start and a playing flag, while one-shots sit in a list with
 * starts of their own.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio_listener.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

RUNTIME_PROCESS_RESET(Engine, [] { AudioSource::Started().Clear(); });

Runtime::Event<AudioSource&, const AudioClip&>& AudioSource::Started() {
    static Runtime::Event<AudioSource&, const AudioClip&> started;
    return started;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

double AudioSource::Now() const {
    return AudioListener::AudioTime(_ignoreListenerPause);
}

// Stops the main clip, even if the same one is set again; one-shots go on.
void AudioSource::SetClip(Ref<AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) {
        return;
    }
    // The flag stays true after a clip runs out, so it is cleared here; otherwise turning looping
    // on would revive the ended clip.
    if (_playing && !IsSounding({_clip, _start}, _loop)) {
        _playing = false;
    } else if (_playing && _loop) {
        // Moves the start to that of the current pass. A 2 second clip looping since 0 is at
        // position 1 at time 5, so the start becomes 4 and it ends at 6. Time needs the old _loop
        // value, which is why the field is assigned last.
        _start = Now() - Time();
    }
    _loop = loop;
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    if (ignore == _ignoreListenerPause) {
        return;
    }
    // What plays keeps its position on the other clock.
    double shift = AudioListener::AudioTime(ignore) - Now();
    _start += shift;
    for (Sound& sound : _oneShots) {
        sound.start += shift;
    }
    _ignoreListenerPause = ignore;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    // Without a clip nothing plays and no event is raised.
    _playing = _clip.IsSet();
    _start = Now() + std::max(delaySeconds, 0.0f);
    if (_clip) {
        Started().Raise(*this, *_clip);
    }
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip) {
    if (!clip) {
        return;
    }
    // Drops ended one-shots on each new one, so the list does not keep growing between Stops.
    std::erase_if(_oneShots, [this](const Sound& sound) { return !IsSounding(sound, false); });
    _oneShots.push_back({std::move(clip), Now()});
    Started().Raise(*this, *_oneShots.back().clip);
}

void AudioSource::Stop() {
    _playing = false;
    _oneShots.clear();
}

bool AudioSource::IsSounding(const Sound& sound, bool loop) const {
    // During a delay the elapsed time is negative, hence below the length, so the sound counts as
    // sounding.
    return sound.clip.IsSet() && (loop || Now() - sound.start < sound.clip->Length());
}

bool AudioSource::IsPlaying() const {
    if (_playing && IsSounding({_clip, _start}, _loop)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [this](const Sound& sound) { return IsSounding(sound, false); });
}

float AudioSource::Time() const {
    if (!_playing || !IsSounding({_clip, _start}, _loop)) {
        return 0;
    }
    double position = std::max(Now() - _start, 0.0);
    float length = _clip->Length();
    // The length check avoids fmod with 0, which would give NaN.
    return _loop && length > 0 ? static_cast<float>(std::fmod(position, length))
                               : static_cast<float>(position);
}

std::vector<Ref<AudioClip>> AudioSource::OneShots() const {
    std::vector<Ref<AudioClip>> sounding;
    for (const Sound& sound : _oneShots) {
        if (IsSounding(sound, false)) {
            sounding.push_back(sound.clip);
        }
    }
    return sounding;
}

}  // namespace Engine
