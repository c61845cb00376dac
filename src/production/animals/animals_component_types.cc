#include "production/animals/animals_component_types.h"

#include "platform/engine/audio_source.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/skinned_mesh_renderer.h"

namespace Game {

void RegisterAnimalsComponentTypes() {
    using Engine::ComponentTypes;
    // The engine's parts of the animals' templates: the farm animals' threat sounds and the
    // working animals' looks.
    ComponentTypes::Register<Engine::AudioSource>();
    ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
    RegisterAiAnimalComponentTypes();
    RegisterFarmAnimalComponentTypes();
    RegisterFarmsComponentTypes();
    RegisterAnimalCatchingComponentTypes();
    RegisterAnimalReceiversComponentTypes();
    RegisterFactoryCompanionsComponentTypes();
    RegisterResourceProcessingFarmComponentTypes();
    RegisterHuntingPlaceComponentTypes();
}

}  // namespace Game
