#pragma once

// Where a repeatable mission is done: the camera moves to the nearest place in the world where
// the mission's work happens, or an arrow points at the HUD element that starts it for 2 s, or
// nothing is shown. The caller hears a start and an end notification on every path (true for a
// camera focus or the available-quests list, false for a HUD arrow or nothing).

#include <functional>
#include <vector>

#include "resources/resource_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/daily_mission.h"

namespace Game {

class MissionFocusHandler {
public:
    using MissionFocusDelegate = std::function<void(bool isCameraFocus)>;

    MissionFocusHandler() = delete;

    // Both callbacks may be empty; `activeResources` may be null. `couldShowArrow` marks a
    // fall-back camera target with a world arrow for 3 s.
    static void TryShowHint(const std::vector<ResourceType>* activeResources,
                            DailyMission::MissionType type, AIEnemyType enemyType,
                            const MissionFocusDelegate& startCallback,
                            const MissionFocusDelegate& endCallback, bool couldShowArrow);

    // A library record's hint (the record's own, which the settings below cannot show): its
    // type and enemy, no start notice, `callback` wherever the end notice comes, and no world
    // arrow on a fall-back target. The live-event challenges' form is
    // DailyMissionsHelper::TryShowHint.
    static void TryShowHint(const DailyMission& mission,
                            const std::vector<ResourceType>* activeResources,
                            const std::function<void()>& callback);
};

}  // namespace Game
