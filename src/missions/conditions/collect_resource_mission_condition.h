#pragma once

// A mission that counts a resource the player collects: the rises of the resource's count in the
// player's storage since the mission started (or, for a mission that takes earlier progress, at
// least what the storage holds at the start). Decreases never lower the value, and resources
// moved between the player's own containers never count as gains.
//
// The camera and the hint arrow go, in this order, to: a default target that is not an emitter;
// the first unlocked quarry of the resource (when the settings mine it in quarries); the
// resource's special places (orb shards at the hub's portal gate, the fishing island's special
// fishing place and oyster points, the nearest tulip); the default target's emitter while it is
// there and ready; the nearest emitter of the resource; the nearest factory making it; the nearest
// processing farm yielding it; the default target. The emitter chosen is watched: once used up,
// the arrow moves on to the next one (or goes, when the mission is done).

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class BaseResourceEmitter;
class ResourceCollector;
class ResourceEmitter;
class StaticResourceEmitter;

class CollectResourceMissionCondition : public MissionCondition {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    void SetResourceType(Game::ResourceType type) { _resourceType = type; }

    // The settings' task key of the resource ("" without one).
    static const std::string& GetLocalizationKey(Game::ResourceType type);

    // Changes of these placements are moves, never gains.
    static bool IsIgnoredPlacement(std::string_view placement);

    // The level whose fish and oysters have their own places.
    static constexpr const char* kFishingLevel = "DistantIsland_46_Fishing";

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = CollectResourceMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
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
    std::optional<Engine::Transform*> SpecialPlaceFocus(Engine::Transform* defaultTarget);
    Engine::Transform* DefaultSearch(Engine::Transform* defaultTarget);
    // The emitter watched from now on, in place of the one before; its camera target.
    Engine::Transform* Select(ResourceEmitter& emitter);
    void ReleaseSelected();
    void OnSelectedCollected(BaseResourceEmitter& emitter, ResourceCollector& collector);

    bool _includeNonReadyEmitters = false;
    bool _includeInactiveFactories = false;
    std::string _playerStorageName = "PlayerStorage";
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::vector<Runtime::ScopedSubscription> _subscription;
    Engine::Ref<ResourceEmitter> _selectedEmitter;
    // Whether the mission's default target carries an emitter; none until the first query.
    std::optional<bool> _defaultTargetIsEmitter;
    Engine::Ref<ResourceEmitter> _defaultTargetAsEmitter;
    Runtime::ScopedSubscription _selectedCollected;
};

RUNTIME_TYPE_NAME(CollectResourceMissionCondition, "Game.CollectResourceMissionCondition")

// Diamonds found: the save counts every diamond gained while its diamond mission is this one
// (the island session raises the counter), and the value never falls below that counter.
class CollectDiamondResourceMissionCondition final : public CollectResourceMissionCondition {
protected:
    void OnInitialize() override;
};

RUNTIME_TYPE_NAME(CollectDiamondResourceMissionCondition,
                  "Game.CollectDiamondResourceMissionCondition")

// Shells picked up on the beaches: counted as any resource; the camera goes to the default target
// when given, else to the nearest spawn point holding its shell (none without one).
class CollectShellResourceMissionCondition final : public CollectResourceMissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;
};

RUNTIME_TYPE_NAME(CollectShellResourceMissionCondition, "Game.CollectShellResourceMissionCondition")

// Pickups of static points: the camera goes to the default target when given, else to the
// nearest point of the resource whose pickup lies there (none without one). A newly chosen point
// takes the hint arrow down and is watched instead of the last one; its pickup taken, the arrow
// goes.
class CollectStaticEmmitedResourceMissionCondition final : public CollectResourceMissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnDeInitialize() override;

private:
    void Watch(StaticResourceEmitter* point);

    Engine::Ref<StaticResourceEmitter> _previousEmmitedResource;
    Runtime::ScopedSubscription _collected;
};

RUNTIME_TYPE_NAME(CollectStaticEmmitedResourceMissionCondition,
                  "Game.CollectStaticEmmitedResourceMissionCondition")

// The conversions of these components' fields compile once, in
// collect_resource_mission_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectResourceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectDiamondResourceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectShellResourceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectStaticEmmitedResourceMissionCondition);

}  // namespace Game
