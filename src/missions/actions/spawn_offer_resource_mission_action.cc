/*
 * Picks a ground position for an offer and starts a routine that creates the offer there after a
 * delay. Execute settles the position, both types and the delay at the moment it runs, so a player
 * who walks on during the wait doesn't move the offer. They go by value into the static
 * CreateOfferLater, which reads no member of the action and can therefore run on another
 * behaviour.
 */
#include "missions/actions/spawn_offer_resource_mission_action.h"

#include "game/play/game_manager.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/location.h"
#include "world/object_layer.h"

namespace Game {

namespace {

constexpr float kMinDirectionLength = 0.00001f;

}  // namespace

Engine::Vector3 SpawnOfferResourceMissionAction::RandomDirection(bool home) {
    // x is drawn before z, an order the scripted test relies on. As z is at least 0.5 in size and
    // x at most 0.5, the direction stays within 45 degrees of the z axis.
    const float x = Engine::Random::Range(-0.5f, 0.5f);
    const float z = home ? Engine::Random::Range(0.5f, 1.0f) : Engine::Random::Range(-1.0f, -0.5f);
    const Engine::Vector3 direction{x, 0, z};
    return direction.Magnitude() > kMinDirectionLength ? direction.Normalized() : Engine::Vector3{};
}

Engine::Vector3 SpawnOfferResourceMissionAction::SpawnPosition(const Engine::Vector3& player,
                                                               const Engine::Vector3& direction,
                                                               const NavMeshSampler& sample) {
    const Engine::Vector3 position = player + direction * kDistanceFromPlayer;
    float radius = kFirstSnapRadius;
    for (int attempt = 0; attempt < kSnapAttempts; ++attempt) {
        if (const auto hit = sample(position, radius)) {
            return *hit;
        }
        // The radii tried are 2, 3, 4.5, 6.75 and 10.125; starting small keeps the first hit close
        // to the wanted point.
        radius *= kSnapRadiusGrowth;
    }
    return position;
}

void SpawnOfferResourceMissionAction::Execute() {
    const auto location = Location::Instance();
    Engine::Vector3 position;
    // A set pose is used exactly as placed, without snapping to the navigation mesh.
    if (_pose) {
        position = _pose->Transform().Position();
    } else {
        // Without a location the direction is the one for elsewhere (-z) and the player counts as
        // standing at the origin.
        const Engine::Vector3 direction = RandomDirection(location && location->IsHome());
        const Engine::Vector3 player = location && location->PlayerCharacter()
                                           ? location->PlayerCharacter()->Transform().Position()
                                           : Engine::Vector3{};
        position = SpawnPosition(
            player, direction,
            [](const Engine::Vector3& point, float radius) -> std::optional<Engine::Vector3> {
                const auto hit =
                    Engine::NavMesh::SamplePosition(point, radius, NavMeshLayerMask::Walkable());
                return hit ? std::optional(hit->position) : std::nullopt;
            });
    }
    const auto& settings = GameSettings::Get().MissionSettingsInternal();
    const float delay =
        settings.TutorialCameraDelayTime() + kExtraWaitSeconds + settings.TutorialCameraFocusTime();
    // The game manager outlives the mission; without it the wait runs here.
    Engine::Behaviour* owner = this;
    if (const auto manager = GameManager::Instance()) {
        owner = manager.Get();
    }
    // The routine's handle is dropped, so nothing here can cancel the wait once it has started.
    static_cast<void>(
        owner->StartRoutine(CreateOfferLater(_offerResourceType, _upgradeType, position, delay)));
}

Engine::Routine SpawnOfferResourceMissionAction::CreateOfferLater(OfferResourceType type,
                                                                  UpgradeType upgradeType,
                                                                  Engine::Vector3 position,
                                                                  float delaySeconds) {
    co_yield Engine::WaitForSeconds{delaySeconds};
    // Checked only after the delay: a player who spawned meanwhile adds no further wait, a later
    // one holds the offer back.
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    MissionServices::Current().CreateUpgradeOffer(type, upgradeType, position, kPlacement);
}

RUNTIME_RECORD_CONVERSIONS(SpawnOfferResourceMissionAction)

void RegisterSpawnOfferResourceMissionActionComponentTypes() {
    Engine::ComponentTypes::Register<SpawnOfferResourceMissionAction>();
}

}  // namespace Game
