#include "missions/conditions/bring_resources_mission_condition.h"

#include "missions/story/base_mission.h"

namespace Game {

void BringResourcesMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    BaseMission* mission = Mission();
    if (!save || mission == nullptr || mission->Owner().empty()) {
        return;
    }
    _storageId = mission->Owner();
    ReadTotal();
    _updates.Subscribe(save, _storageId, this, &BringResourcesMissionCondition::OnResourceUpdated);
}

void BringResourcesMissionCondition::OnResourceUpdated(ResourceType, int, int,
                                                       const std::string&) {
    ReadTotal();
}

void BringResourcesMissionCondition::ReadTotal() {
    if (const auto save = GameSaveData::Instance()) {
        SetCurrentValue(save->GetStorage(_storageId).ResourcesTotal());
    }
}

}  // namespace Game
