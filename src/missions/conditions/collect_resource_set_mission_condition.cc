#include "missions/conditions/collect_resource_set_mission_condition.h"

#include <algorithm>

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/guidance/mission_target.h"
#include "platform/runtime/saturating_math.h"
#include "save/player_storage.h"

namespace Game {

int BaseCollectResourceSetMissionCondition::Sum() const {
    auto save = GameSaveData::Instance();
    int sum = 0;
    if (save != nullptr) {
        for (ResourceType type : ResourceTypes()) {
            sum = Runtime::SafePlus(
                sum, save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type));
        }
    }
    return sum;
}

void BaseCollectResourceSetMissionCondition::OnInitialize() {
    auto save = GameSaveData::Instance();
    if (save == nullptr) {
        return;
    }
    _total = Sum();
    Check();
    if (!WasPerformed()) {
        _subscription.Subscribe(save, std::string(PlayerStorage::kPlayerStorageId), this,
                                &BaseCollectResourceSetMissionCondition::OnResourceUpdated);
    }
}

void BaseCollectResourceSetMissionCondition::OnDeInitialize() {
    _subscription.Unsubscribe();
}

void BaseCollectResourceSetMissionCondition::Check() {
    const int sum = Sum();
    if (!IgnorePreviousReachedTarget() && CurrentValue() == 0) {
        SetCurrentValue(std::max(_total, sum));
    } else if (sum > _total) {
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), sum - _total));
    }
    _total = sum;
}

// A move between the player's containers shifts the baseline with the sum, so that the next
// check does not count it either.
void BaseCollectResourceSetMissionCondition::OnResourceUpdated(ResourceType type, int count,
                                                               int previous,
                                                               const std::string& placement) {
    if (!CollectResourceMissionCondition::IsIgnoredPlacement(placement)) {
        Check();
    } else if (std::ranges::find(ResourceTypes(), type) != ResourceTypes().end()) {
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

}  // namespace Game
