#include "app/scripted_hero.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "world/entity_id.h"
#include "world/location.h"

namespace Game {

Engine::Ref<ResourceCollector> ScriptedHeroCollector() {
    const Engine::Ref<Location>& location = Location::Instance();
    Engine::Ref<ResourceCollector> hero =
        location && location->PlayerCharacter()
            ? location->PlayerCharacter()->SceneObject()->GetComponent<ResourceCollector>()
            : nullptr;
    if (hero && !hero->GetResourceStorage()) {
        // The island's hero template carries no bag yet: the hero carries into the player's
        // storage, as the hero's bag does.
        auto bagId = hero->SceneObject()->AddComponent<EntityId>();
        bagId->SetId(std::string(ResourceStorage::PlayerStorageName));
        auto bag = hero->SceneObject()->AddComponent<ResourceStorage>();
        bag->SetEntityId(bagId);
        hero->SetResourceStorage(bag);
    }
    return hero;
}

}  // namespace Game
