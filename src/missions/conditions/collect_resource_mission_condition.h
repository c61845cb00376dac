#pragma once

// A mission that counts a resource the player collects: the rises of the resource's count in the
// player's storage since the mission started (or, for a mission that takes earlier progress, at
// least what the storage holds at the start). Decreases never lower the value, and resources
// moved between the player's own containers never count as gains.

#include <string>
#include <string_view>
#include <tuple>

#include "missions/story/mission_condition.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/resource_updates_subscription.h"

namespace Game {

class CollectResourceMissionCondition : public MissionCondition {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    void SetResourceType(Game::ResourceType type) { _resourceType = type; }

    // The settings' task key of the resource ("" without one).
    static const std::string& GetLocalizationKey(Game::ResourceType type);

    // Changes of these placements are moves, never gains.
    static bool IsIgnoredPlacement(std::string_view placement);

    template <class Self = CollectResourceMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            MissionCondition::Fields(),
            std::tuple{Field("_includeNonReadyEmitters", &Self::_includeNonReadyEmitters),
                       Field("_includeInactiveFactories", &Self::_includeInactiveFactories),
                       Field("_playerStorageName", &Self::_playerStorageName),
                       Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnResourceUpdated(Game::ResourceType type, int count, int previous,
                           const std::string& placement);

    bool _includeNonReadyEmitters = false;
    bool _includeInactiveFactories = false;
    std::string _playerStorageName = "PlayerStorage";
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    ResourceUpdatesSubscription<CollectResourceMissionCondition> _subscription;
};

RUNTIME_TYPE_NAME(CollectResourceMissionCondition, "Game.CollectResourceMissionCondition")

}  // namespace Game
