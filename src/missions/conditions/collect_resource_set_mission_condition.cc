/*
 * Counts the sum of several resources for a mission and picks what its camera and hint arrow point
 * at. When a condition starts, it hands itself to a ResourceSumCounter, which takes the current
 * sum as its baseline and turns later storage updates into rises of the condition's value. The
 * counter keeps a plain pointer to the condition, so the condition has to call Stop when it ends.
 * The fish and tree conditions also hold a world watch whose callback captures them, and they drop
 * it at the same point.
 */
#include "missions/conditions/collect_resource_set_mission_condition.h"

#include <algorithm>
#include <utility>

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/guidance/mission_target.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void ResourceSumCounter::Start(MissionCondition& condition, std::vector<ResourceType> types) {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    // Without a save nothing is set up: the condition pointer stays as it was and no updates are
    // subscribed to.
    if (save == nullptr) {
        return;
    }
    _condition = &condition;
    _types = std::move(types);
    // The baseline must be read before the check. Check then sees no rise, so at the start it can
    // change the value only by taking over earlier progress.
    _total = Sum();
    Check();
    // A condition that the check has just completed, such as a target of 5 with 6 already held,
    // needs no updates.
    if (!condition.WasPerformed()) {
        _subscription =
            save->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                           &ResourceSumCounter::OnResourceUpdated);
    }
}

void ResourceSumCounter::Stop() {
    _subscription.clear();
    _condition = nullptr;
}

int ResourceSumCounter::Sum() const {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    int sum = 0;
    if (save != nullptr) {
        for (ResourceType type : _types) {
            // The addition saturates, so very large counts stop at the limit of int instead of
            // wrapping to a negative sum, which would look like a spend.
            sum = Runtime::SafePlus(
                sum, save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type));
        }
    }
    return sum;
}

void ResourceSumCounter::Check() {
    const int sum = Sum();
    // A fresh mission that accepts earlier progress takes over the whole amount: 4 wood and 3
    // stone held give a value of 7. Once the value is above 0 this branch is closed and only
    // differences are added.
    if (!_condition->IgnorePreviousReachedTarget() && _condition->CurrentValue() == 0) {
        _condition->SetCurrentValue(std::max(_total, sum));
    } else if (sum > _total) {
        // Only the part above the baseline is added. With a baseline of 8, a sum of 10 and a value
        // of 3, the value becomes 5.
        _condition->SetCurrentValue(Runtime::SafePlus(_condition->CurrentValue(), sum - _total));
    }
    // The baseline follows the sum down as well as up. After a spend from 10 to 4 the value stays,
    // and a later rise to 6 counts as 2.
    _total = sum;
}

// A move between the player's containers shifts the baseline with the sum, so that the next
// check does not count it either.
void ResourceSumCounter::OnResourceUpdated(ResourceType type, int count, int previous,
                                           const std::string& placement) {
    // Stop clears the pointer, and Check uses it without a test of its own, so an update without a
    // condition must end here.
    if (_condition == nullptr) {
        return;
    }
    // Check reads the whole sum again, so the type and counts of the update are not needed here. A
    // resource outside the set leaves the sum, and with it the value, unchanged.
    if (!CollectResourceMissionCondition::IsIgnoredPlacement(placement)) {
        Check();
    } else if (std::ranges::find(_types, type) != _types.end()) {
        // Stone moving from 2 to 5 lifts a baseline of 4 to 7, which equals the new sum. The type
        // is tested first because a resource outside the set is not part of the sum and must not
        // shift its baseline.
        _total = Runtime::SafePlus(_total, count - previous);
    }
}

const std::vector<ResourceType>& CollectOrbsMissionCondition::ResourceTypes() const {
    static const std::vector<ResourceType> kOrbs{ResourceType::OrbUncommon, ResourceType::OrbRare,
                                                 ResourceType::OrbEpic, ResourceType::OrbLegend};
    return kOrbs;
}

Engine::Transform* CollectOrbsMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* sphere = MissionTarget::SphereReborn();
    // The sphere takes precedence even over a default target that is not null.
    return sphere != nullptr ? sphere : defaultTarget;
}

const std::vector<ResourceType>& CollectRunesMissionCondition::ResourceTypes() const {
    static const std::vector<ResourceType> kRunes{
        ResourceType::RuneHelmet,      ResourceType::RuneArmor,      ResourceType::RuneShield,
        ResourceType::RuneCape,        ResourceType::RuneArtifact,   ResourceType::RuneWeaponAxe,
        ResourceType::RuneWeaponSword, ResourceType::RuneWeaponArrow};
    return kRunes;
}

Engine::Transform* CollectRunesMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* gate = MissionTarget::HubPortalGate(false);
    return gate != nullptr ? gate : defaultTarget;
}

void CollectFishMissionCondition::OnInitialize() {
    CollectResourceSetMissionCondition::OnInitialize();
    // The callback drops its own watch, so boarding is heard once per start of the mission. It
    // captures this, which is why the watch must not outlive the mission.
    _gotOnBoat = MissionServices::Current().WatchPlayerGotOnBoat([this] {
        _gotOnBoat.reset();
        HideHintArrow();
    });
}

void CollectFishMissionCondition::OnDeInitialize() {
    // A mission may end before the hero has boarded, and the watch is then still live.
    _gotOnBoat.reset();
    CollectResourceSetMissionCondition::OnDeInitialize();
}

Engine::Transform* CollectFishMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    MissionServices& services = MissionServices::Current();
    Engine::Transform* spawnPoint = services.PlayerBoatSpawnPoint();
    // This comes before the question whether the hero is aboard, so without a spawn point the
    // fishing places are never looked at.
    if (spawnPoint == nullptr) {
        return defaultTarget;
    }
    if (!services.IsPlayerOnBoat()) {
        return spawnPoint;
    }
    Engine::Transform* place = services.FishingPlaceEnabledOnAwake();
    // The result may be null when no place holds a fish of the set; the default target is not used
    // aboard.
    return place != nullptr ? place : services.NearestFishingPlace(ResourceTypes());
}

const std::string& CollectGrowingTreeEmitterCondition::GetLocalizationKey(Game::ResourceType type) {
    return CollectResourceMissionCondition::GetLocalizationKey(type);
}

void CollectGrowingTreeEmitterCondition::OnDeInitialize() {
    _selectedEmitter.reset();
    HideHintArrow();
    _counter.Stop();
}

// The plot chosen now is watched instead of the one before; without one the default target stays.
Engine::Transform*
CollectGrowingTreeEmitterCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    MissionServices::TargetWatch plot = MissionServices::Current().WatchGrowingTree(
        _resourceType, defaultTarget, [this] { OnTreeCollected(); });
    if (plot.Target == nullptr) {
        return defaultTarget;
    }
    // Assigning the new watch releases the one held before, so repeated calls keep a single plot
    // watched.
    _selectedEmitter = std::move(plot.Watch);
    return plot.Target;
}

void CollectGrowingTreeEmitterCondition::OnTreeCollected() {
    // The used watch goes before the arrow is updated, so that a watch set during the update is
    // not dropped along with it.
    _selectedEmitter.reset();
    if (WasPerformed()) {
        HideHintArrow();
    } else {
        UpdateHintArrow();
    }
}

RUNTIME_RECORD_CONVERSIONS(CollectOrbsMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectRunesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectResourceSetMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectFishMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectGrowingTreeEmitterCondition)

void RegisterCollectResourceSetMissionConditionComponentTypes() {
    using Engine::ComponentTypes;
    // Registration lets mission templates name these types by the strings given with them in the
    // header. The base class of the sets is abstract and so has no entry here.
    ComponentTypes::Register<CollectOrbsMissionCondition>();
    ComponentTypes::Register<CollectRunesMissionCondition>();
    ComponentTypes::Register<CollectResourceSetMissionCondition>();
    ComponentTypes::Register<CollectFishMissionCondition>();
    ComponentTypes::Register<CollectGrowingTreeEmitterCondition>();
}

}  // namespace Game
