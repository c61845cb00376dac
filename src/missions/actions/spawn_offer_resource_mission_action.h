#pragma once

// A mission step that brings an upgrade offer (a chest, gold, a tool) to the player: the offer
// appears beside the player (in front on the home island, behind elsewhere), or at a set pose,
// once the mission's camera focus has had time to finish and the island is ready. The wait runs
// on the game manager, so the offer still comes when the mission object is gone by then.

#include <functional>
#include <optional>
#include <tuple>

#include "missions/story/island_mission_link.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/offer_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

class SpawnOfferResourceMissionAction final : public IslandAdditionalMissionAction {
public:
    static constexpr float kDistanceFromPlayer = 4.2f;
    static constexpr int kSnapAttempts = 5;
    static constexpr float kFirstSnapRadius = 2;
    static constexpr float kSnapRadiusGrowth = 1.5f;
    // Seconds beyond the mission focus's delay and focus time.
    static constexpr float kExtraWaitSeconds = 2;
    static constexpr const char* kPlacement = "spawn_offer_resource_tutorial";

    // The navigation mesh's nearest walkable point within a radius, or none.
    using NavMeshSampler =
        std::function<std::optional<Engine::Vector3>(const Engine::Vector3&, float)>;

    // A random direction on the ground, toward +z on the home island and -z elsewhere.
    static Engine::Vector3 RandomDirection(bool home);

    // `kDistanceFromPlayer` along `direction`, snapped to the navigation mesh with a radius that
    // grows after each miss; unsnapped when every attempt misses.
    static Engine::Vector3 SpawnPosition(const Engine::Vector3& player,
                                         const Engine::Vector3& direction,
                                         const NavMeshSampler& sample);

    void Execute() override;

    template <class Self = SpawnOfferResourceMissionAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerResourceType", &Self::_offerResourceType),
                          Field("_upgradeType", &Self::_upgradeType), Field("_pose", &Self::_pose)};
    }

private:
    static Engine::Routine CreateOfferLater(OfferResourceType type, UpgradeType upgradeType,
                                            Engine::Vector3 position, float delaySeconds);

    OfferResourceType _offerResourceType = OfferResourceType::Chest;
    UpgradeType _upgradeType = UpgradeType::PlayerPower;
    Engine::Ref<Engine::SceneObject> _pose;
};

RUNTIME_TYPE_NAME(SpawnOfferResourceMissionAction, "Game.SpawnOfferResourceMissionAction")

// The conversions of SpawnOfferResourceMissionAction's fields compile once, in
// spawn_offer_resource_mission_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpawnOfferResourceMissionAction);

}  // namespace Game
