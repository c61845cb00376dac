#include "production/animals/animals_component_types.h"

#include "platform/engine/audio_source.h"
#include "platform/engine/component_types.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "production/animals/ai_animal.h"
#include "production/animals/animal_catching.h"
#include "production/animals/animal_receivers.h"
#include "production/animals/factory_companions.h"
#include "production/animals/farm_animal.h"
#include "production/animals/farms.h"
#include "production/animals/hunting_place.h"
#include "production/animals/resource_processing_farm.h"

namespace Game {

void RegisterAnimalsComponentTypes() {
    using Engine::ComponentTypes;
    // The engine's parts of the animals' templates: the farm animals' threat sounds and the
    // working animals' looks.
    ComponentTypes::Register<Engine::AudioSource>();
    ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
    ComponentTypes::Register<AIAnimalThreatTrigger>();
    ComponentTypes::Register<AIAnimal>();
    ComponentTypes::Register<AIAnimalFactory>();
    ComponentTypes::Register<FakeAnimal>();
    ComponentTypes::Register<FakeAnimalFactory>();
    ComponentTypes::Register<AnimalCatchTarget>();
    ComponentTypes::Register<AIFarmAnimal>();
    ComponentTypes::Register<GrowingAnimal>();
    ComponentTypes::Register<Farm>();
    ComponentTypes::Register<WildFarm>();
    ComponentTypes::Register<AnimalPoint>();
    ComponentTypes::Register<AnimalFarmManager>();
    ComponentTypes::Register<PlayerCharacterAnimalThreat>();
    ComponentTypes::Register<PlayerAnimalCatcher>();
    ComponentTypes::Register<HoldingViewHandler>();
    ComponentTypes::Register<SackView>();
    ComponentTypes::Register<SackViewHandler>();
    ComponentTypes::Register<AnimalReceiver>();
    ComponentTypes::Register<AnimalSackReciever>();
    ComponentTypes::Register<AnimationObjectsFactoryToggle>();
    ComponentTypes::Register<OnFactoryProcessedAnimalSpawn>();
    ComponentTypes::Register<AIFluffyFactoryActor>();
    ComponentTypes::Register<AIResourceProcessingFarmAnimal>();
    ComponentTypes::Register<ResourceProcessingFarm>();
    ComponentTypes::Register<ResourceProcessingFarmAreal>();
    ComponentTypes::Register<BirdPoint>();
    ComponentTypes::Register<Bird>();
    ComponentTypes::Register<BirdFactory>();
    ComponentTypes::Register<HuntingPlace>();
}

}  // namespace Game
