#pragma once

// Mission records of older saves kept a tracked record per mission and island: "<level>_<three
// digits>_<mission>". The current layout tracks the mission itself.

#include <string>
#include <string_view>

#include "platform/runtime/ordered_map.h"
#include "save/mission_data.h"

namespace Game {

class MissionsMigrationHelper {
public:
    MissionsMigrationHelper() = delete;

    // Every key that is a tracking id of a known level (the settings' level names) goes; when
    // its record was tracked, the plain mission's record (created when missing) is tracked.
    static void MergeTrackingData(Runtime::OrderedMap<std::string, MissionData>& missions);

    // Fails fast without two underscores; then the whole value must read as level id,
    // underscore, three digits, underscore, mission id, the level id being the longest prefix
    // that allows it. Neither id may be empty.
    [[nodiscard]] static bool TryParseTrackingId(std::string_view value, std::string& levelId,
                                                 int& levelNumber, std::string& missionId);

    // The value holds an underscore with another one after it.
    static bool FastCheckForTrackingId(std::string_view id);
};

}  // namespace Game
