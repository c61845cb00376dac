#pragma once

// What the repeatable missions ask of areas that are not built yet: the counting kinds of the
// mine mini-game and the mine pass, and the mine pass of the running live event. The base
// answers mean "not there": no mine kind, no event. Those areas (or a test) register an
// implementation.

#include <memory>
#include <optional>
#include <string>

#include "missions/passes/daily_mission_logic.h"

namespace Game {

class DailyMissionServices {
public:
    virtual ~DailyMissionServices() = default;

    // The registered services, or the base answers when none is.
    static DailyMissionServices& Current();

    // Registers `services` (nothing: back to the base answers); outlives process resets, like
    // the test's other environment.
    static void SetCurrent(std::shared_ptr<DailyMissionServices> services);

    // The logic of a mine mission type (MineDestroyBlocks to MinePassLevel).
    virtual std::shared_ptr<DailyMissionLogic>
    CreateMineMissionLogic(DailyMission::MissionType type, const std::string& parameter,
                           MineCellType blockType, int progress) {
        (void)type;
        (void)parameter;
        (void)blockType;
        (void)progress;
        return nullptr;
    }

    // The mine pass of the running live event's settings; none without an event or a mine pass.
    virtual std::optional<std::string> ActiveEventMinePassId() { return std::nullopt; }
};

}  // namespace Game
