#pragma once

// Fishing places: zones of the sea around which a school of fish pickups swims while a fishing
// target (the hero's boat) is inside.
//
// - FishingPlace spawns its school, one fish per frame, when a target comes in (or as soon as it
//   is enabled with EnableOnAwake) and removes it when the target leaves. The kinds of the fish
//   not caught yet are kept for the life of the place, so a target that comes back finds the
//   same fish; only once the whole school has been caught, and the Fish emitter's revive time
//   has passed, does a full school come again.
// - SpecialFishingPlace keeps its school for good: each catch is replaced in the same frame.
//
// A target counts in its InteractionCounter the places it is inside: it takes out its rod at the
// first and puts it away when it left the last. Fish appear at random points of the place's
// circle (the engine's random generator), facing away from the centre.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/fish_resource.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/base_fishing_target.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_emitter_settings.h"
#include "world/behaviour_trigger.h"

namespace Game {

// The placement of the fish that fishing places spawn.
inline constexpr const char* kFishingPlacePlacement = "fishing_place";

// One fish of a place's school and its catch subscription.
struct SchoolFish {
    Engine::Ref<FishResource> fish;
    FishResourceType kind = FishResourceType::Fish1;
    Runtime::ScopedSubscription collected;
};

class FishingPlace : public BehaviourTrigger<BaseFishingTarget> {
public:
    using FishSet = SettingsRecords::FishResourceSet;

    // A fish of the school was caught, of this kind.
    Runtime::Event<FishResourceType> FishCaught;

    // Three Fish1, ten Fish2 and two Fish3.
    static std::vector<FishSet> DefaultFishCollection();

    bool EnableOnAwake() const { return _enableOnAwake; }

    const std::vector<FishSet>& FishCollection() const { return _fishCollection; }

    // The resources of the collection's kinds, in its order, worked out on first use: what the
    // island's target finder looks for to point at a place holding a wanted fish.
    const std::vector<ResourceType>& ResourceTypes() const;

    // The school swimming now, in spawn order.
    const std::vector<SchoolFish>& FishSchool() const { return _fishSchool; }

    // The kinds not caught yet.
    const std::vector<FishResourceType>& FishSchoolSet() const { return _fishSchoolSet; }

    float ReviveTimer() const { return _reviveTimer; }

    struct Setup {
        int fishCount = 15;
        bool enableOnAwake = false;
        std::vector<FishSet> fishCollection = DefaultFishCollection();
        float distribution = 10;
    };

    void Configure(Setup setup) {
        _fishCount = setup.fishCount;
        _enableOnAwake = setup.enableOnAwake;
        _fishCollection = std::move(setup.fishCollection);
        _resourceTypes.reset();
        _distribution = setup.distribution;
    }

    // Starts the spawn routine unless it runs.
    void Spawn();

    // Stops the routine and sends every fish of the school back to its pool; the kinds not
    // caught are kept.
    void Despawn();

    template <class Self = FishingPlace>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fishCount", &Self::_fishCount),
                          Field("_enableOnAwake", &Self::_enableOnAwake),
                          Field("_fishCollection", &Self::_fishCollection),
                          Field("_distribution", &Self::_distribution)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsValid(BaseFishingTarget& target) override;
    void OnBeginInteraction(BaseFishingTarget& target) override;
    void OnEndInteraction(BaseFishingTarget& target) override;
    void OnDestroy() override;

private:
    Engine::Routine SpawnRoutine();
    // The first set's kind with room left in the school; Fish2 when every set is full.
    FishResourceType NextKind() const;
    bool SpawnFish(FishResourceType kind);
    void OnCaught(FishResource& fish);

    int _fishCount = 15;
    bool _enableOnAwake = false;
    std::vector<FishSet> _fishCollection = DefaultFishCollection();
    mutable std::optional<std::vector<ResourceType>> _resourceTypes;
    float _distribution = 10;

    float _reviveTime = 0;
    std::vector<SchoolFish> _fishSchool;
    std::vector<FishResourceType> _fishSchoolSet;
    Engine::RoutineHandle _spawnRoutine;
    float _reviveTimer = 0;
};

RUNTIME_TYPE_NAME(FishingPlace, "Game.FishingPlace")

class SpecialFishingPlace : public BehaviourTrigger<BaseFishingTarget> {
public:
    using FishSet = SettingsRecords::FishResourceSet;

    const std::vector<FishSet>& FishCollection() const { return _fishCollection; }

    // The collection's resources, worked out on first use.
    const std::vector<ResourceType>& ResourceTypes() const;

    const std::vector<SchoolFish>& FishSchool() const { return _fishSchool; }

    void SetParts(std::vector<FishSet> collection, Engine::Ref<Engine::SphereCollider> collider) {
        _fishCollection = std::move(collection);
        _resourceTypes.reset();
        _collider = std::move(collider);
    }

    template <class Self = SpecialFishingPlace>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fishCollection", &Self::_fishCollection),
                          Field("_collider", &Self::_collider)};
    }

protected:
    void Start() override;
    void OnBeginInteraction(BaseFishingTarget& target) override;
    void OnEndInteraction(BaseFishingTarget& target) override;
    void OnDestroy() override;

private:
    Engine::Routine SpawnRoutine();
    void SpawnFish(FishResourceType kind);
    void OnCaught(FishResource& fish);

    std::vector<FishSet> _fishCollection;
    mutable std::optional<std::vector<ResourceType>> _resourceTypes;
    Engine::Ref<Engine::SphereCollider> _collider;
    std::vector<SchoolFish> _fishSchool;
};

RUNTIME_TYPE_NAME(SpecialFishingPlace, "Game.SpecialFishingPlace")

// The conversions of these components' fields compile once, in fishing_place.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishingPlace);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialFishingPlace);

}  // namespace Game
