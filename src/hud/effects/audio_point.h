#pragma once

// A short-lived pooled carrier of an audio source, so that a sound plays where a projectile or
// an ability is made: it returns to its factory after `_timeAlive` seconds (3 by default) of game
// time since it was last enabled.

#include <tuple>

#include "content/factories/factory.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AudioPoint final : public FactoryProduct {
public:
    // A point from the scene's factory at a world position; none without a factory.
    static Engine::Ref<AudioPoint> Create(const Engine::Vector3& position);

    const Engine::Ref<Engine::AudioSource>& AudioSource() const { return _audioSource; }

    void SetAudioSource(Engine::Ref<Engine::AudioSource> source) {
        _audioSource = std::move(source);
    }

    template <class Self = AudioPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_audioSource", &Self::_audioSource),
                          Field("_timeAlive", &Self::_timeAlive)};
    }

protected:
    void OnEnable() override { _timer = 0; }

    void Update() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _timeAlive = 3;
    float _timer = 0;
};

RUNTIME_TYPE_NAME(AudioPoint, "Game.AudioPoint")

class AudioPointFactory final : public Factory<AudioPointFactory, AudioPoint> {};

RUNTIME_TYPE_NAME(AudioPointFactory, "Game.AudioPointFactory")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AudioPoint);

void RegisterAudioPointComponentTypes();

}  // namespace Game
