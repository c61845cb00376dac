#pragma once

// The weather tests' factory: one template of the type under an inactive templates object, as the
// first island's scene lays it out.

#include "events/game_event_full_screen_vfx.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "settings/game_event_types.h"

namespace Game::Testing {

inline Engine::Ref<GameEventsFullScreenVFXFactory>
MakeWeatherFactory(GameEventFullScreenVFXType type) {
    const auto factory =
        Engine::SceneObject::Create("Weather")->AddComponent<GameEventsFullScreenVFXFactory>();
    const auto templates = Engine::SceneObject::Create("Templates");
    templates->Transform().SetParent(&factory->Transform());
    templates->SetActive(false);
    const auto effect = Engine::SceneObject::Create("VFX");
    effect->Transform().SetParent(&templates->Transform());
    const auto product = effect->AddComponent<GameEventFullScreenVFX>();
    product->SetType(type);
    factory->SetTemplates({product});
    return factory;
}

}  // namespace Game::Testing
