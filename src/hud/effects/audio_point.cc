/*
 * Places a pooled audio point in the world and ends its life by a timer. Create takes it from the
 * factory and moves it; each Update then adds game time until the limit is reached, and OnEnable
 * zeroes the timer for the next use.
 */
#include "hud/effects/audio_point.h"

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Game {

Engine::Ref<AudioPoint> AudioPoint::Create(const Engine::Vector3& position) {
    const Engine::Ref<AudioPointFactory>& factory = AudioPointFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<AudioPoint> point = factory->Create();
    if (point) {
        point->Transform().SetPosition(position);
    }
    return point;
}

void AudioPoint::Update() {
    _timer += Engine::Time::DeltaTime();
    // With the default of 3 and frames of 0.5 s, the sixth Update ends the point.
    if (_timer >= _timeAlive) {
        Destroy();
    }
}

RUNTIME_RECORD_CONVERSIONS(AudioPoint)

void RegisterAudioPointComponentTypes() {
    // The point's template carries its source.
    Engine::ComponentTypes::Register<Engine::AudioSource>();
    Engine::ComponentTypes::Register<AudioPoint>();
    Engine::ComponentTypes::Register<AudioPointFactory>();
}

}  // namespace Game
