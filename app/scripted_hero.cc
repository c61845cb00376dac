#include "app/scripted_hero.h"

#include <functional>
#include <string>

#include "app/runner_frame.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_storage.h"
#include "world/entity_id.h"
#include "world/location.h"
#include "world/objects/resource.h"

namespace Game {

namespace {

constexpr int kStepFrames = 60 * 30;
constexpr float kPickUpZoneRadius = 1.5f;

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kStepFrames, kFrameSeconds);
}

}  // namespace

Engine::Ref<PlayerCharacter> ScriptedHero() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter()
               ? location->PlayerCharacter().As<PlayerCharacter>()
               : Engine::Ref<PlayerCharacter>();
}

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

Engine::Ref<Engine::SceneObject> AddScriptedPickUpZone(ResourceCollector& hero) {
    auto zone = Engine::SceneObject::Create("PickUpZone", hero.Transform());
    zone->SetLayer(Engine::Layers::NameToLayer("ResourceTrigger"));
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(kPickUpZoneRadius);
    zone->AddComponent<ResourceTrigger>()->SetTarget(Engine::Ref<ResourceCollector>::From(&hero));
    return zone;
}

void MakeScriptedPickupFactory() {
    if (!ResourceFactory::Instance()) {
        Engine::Prefab::Load(ResourceFactory::kPrefab)->Instantiate(nullptr);
    }
}

bool ScriptedHeroReady(PlayerCharacter& hero) {
    if (hero.Health()->InitialValue() <= 0) {
        hero.Health()->SetParameters(100);
    }
    if (hero.NeedRiseUp()) {
        hero.Go({0, 0, 1}, 0.1f);
    }
    return RunUntil([&hero] { return !hero.NeedRiseUp() && hero.Agent()->Enabled(); });
}

bool WalkScriptedHero(PlayerCharacter& hero, const Engine::Vector3& target) {
    Engine::Vector3 way = target - hero.Transform().Position();
    way.y = 0;
    hero.Go(way.Normalized(), way.Magnitude());
    return RunUntil([&hero, target] {
        Engine::Vector3 left = target - hero.Transform().Position();
        left.y = 0;
        return left.Magnitude() < 0.3f;
    });
}

}  // namespace Game
