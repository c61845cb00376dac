#include "bootstrap/main_hud.h"

#include "hud/effects/audio_point.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {

void AddMainHudEffects(Engine::Scene scene) {
    Engine::SceneObject::Create("HapticSequencePlayer", scene)
        ->AddComponent<HapticSequencePlayer>();
    auto factory = Engine::SceneObject::Create("AudioPointFactory", scene);
    // The template waits inactive under its factory; the points it makes stand in the world.
    auto point = Engine::SceneObject::Create("AudioPoint", factory->Transform());
    point->SetActive(false);
    auto audioPoint = point->AddComponent<AudioPoint>();
    audioPoint->SetAudioSource(point->AddComponent<Engine::AudioSource>());
    factory->AddComponent<AudioPointFactory>()->SetTemplate(audioPoint);
}

}  // namespace Game
