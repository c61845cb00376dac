/*
 * Lends a farm's timer to the skip button handler on the given object and releases it again; each
 * call looks the handler up afresh, so nothing is remembered between the two.
 */
#include "bootstrap/island_animal_services.h"

#include "buildings/skip_button.h"
#include "platform/engine/scene_object.h"

namespace Game {

void IslandAnimalServices::InitializeSkipHandler(Engine::SceneObject& handler,
                                                 TimeContainer& timer) {
    if (const Engine::Ref<SkipButtonHandler> skip = handler.GetComponent<SkipButtonHandler>()) {
        skip->Initialize(timer);
    }
}

void IslandAnimalServices::ReleaseSkipHandler(Engine::SceneObject& handler) {
    if (const Engine::Ref<SkipButtonHandler> skip = handler.GetComponent<SkipButtonHandler>()) {
        skip->Deinitialize();
    }
}

}  // namespace Game
