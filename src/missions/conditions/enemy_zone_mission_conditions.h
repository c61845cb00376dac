#pragma once

// A mission over an island zone's enemies: every enemy of the zone dead, as the zone's record in
// the save says. A record the zone's enemy set has not filled yet (no enemies counted) is not
// taken for a zone cleared. The camera goes to the zone's first enemy building still standing,
// which the island game finds in the zone's enemy set and watches: once it falls, the arrow moves
// on to the next.

#include <string>
#include <tuple>

#include "missions/story/mission_condition.h"
#include "missions/story/mission_services.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandEnemySetContainer;

class DestroyZoneEnemiesMissionCondition final : public MissionCondition {
public:
    // With the zone's enemy set on the island: its first standing building (none when none
    // stands). Without one: none once the zone is cleared, else the default target.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    // Every enemy the zone's enemy set counted is dead.
    static bool AllEnemiesKilled(const IslandEnemySetContainer& record);

    template <class Self = DestroyZoneEnemiesMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_zoneEntityId", &Self::_zoneEntityId)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    std::string _zoneEntityId;
    Runtime::ScopedSubscription _allKilled;
    MissionServices::WorldWatch _watchedBuilding;
};

RUNTIME_TYPE_NAME(DestroyZoneEnemiesMissionCondition, "Game.DestroyZoneEnemiesMissionCondition")

// The conversions of DestroyZoneEnemiesMissionCondition's fields compile once, in
// enemy_zone_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DestroyZoneEnemiesMissionCondition);

}  // namespace Game
