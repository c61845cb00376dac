/*
 * Rewrites mission records keyed by level, number and mission into records keyed by the mission
 * alone, carrying over nothing but the tracked flag. MergeTrackingData splits each key with
 * TryParseTrackingId, gathers the changes while walking the map and applies them afterwards.
 */
#include "save/missions_migration_helper.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <vector>

#include "settings/game_settings.h"

namespace Game {

bool MissionsMigrationHelper::FastCheckForTrackingId(std::string_view id) {
    const std::size_t first = id.find('_');
    return first != std::string_view::npos && id.find('_', first + 1) != std::string_view::npos;
}

bool MissionsMigrationHelper::TryParseTrackingId(std::string_view value, std::string& levelId,
                                                 int& levelNumber, std::string& missionId) {
    if (!FastCheckForTrackingId(value)) {
        return false;
    }
    const auto isDigit = [](char c) {
        // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte
        // can be.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    };
    // The longest level id: the last "_ddd_" in the value; the ids are checked after it.
    for (std::size_t at = value.size(); at-- > 0;) {
        // The length test comes before the read of value[at + 4], which could otherwise lie past
        // the end. In "Level_002_B" the underscore at 9 fails it (14 > 11); the one at 5 passes
        // and gives "Level", 2 and "B".
        if (value[at] != '_' || at + 5 > value.size() || value[at + 4] != '_') {
            continue;
        }
        std::string_view digits = value.substr(at + 1, 3);
        if (!std::all_of(digits.begin(), digits.end(), isDigit)) {
            continue;
        }
        std::string_view level = value.substr(0, at);
        std::string_view mission = value.substr(at + 5);
        if (level.empty() || mission.empty()) {
            return false;
        }
        // The outputs are written only on success; a failed parse leaves them as they were.
        levelId = std::string(level);
        missionId = std::string(mission);
        levelNumber = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
        return true;
    }
    return false;
}

void MissionsMigrationHelper::MergeTrackingData(
    Runtime::OrderedMap<std::string, MissionData>& missions) {
    std::unordered_set<std::string> levels;
    for (std::string& name : GameSettings::Get().EnumerateLevelNames()) {
        levels.insert(std::move(name));
    }
    // Erasing or inserting during the loop could invalidate its iterators, so both wait until it
    // ends.
    std::vector<std::string> removed;
    Runtime::OrderedMap<std::string, MissionData> created;
    for (const auto& [key, record] : missions) {
        std::string levelId;
        std::string missionId;
        int levelNumber = 0;
        // A key that parses but names an unknown level stays untouched.
        if (!TryParseTrackingId(key, levelId, levelNumber, missionId)
            || !levels.contains(levelId)) {
            continue;
        }
        if (record.Tracked()) {
            auto found = missions.find(missionId);
            // An existing plain record keeps its other data. Two levels tracking the same missing
            // mission share one entry in created. As the parser splits at the last digit group,
            // missionId is never a tracking id itself, so the plain record is not among the
            // removed keys.
            MissionData& plain = found != missions.end() ? found->second : created[missionId];
            plain.SetTracked(true);
        }
        removed.push_back(key);
    }
    for (const std::string& key : removed) {
        missions.erase(key);
    }
    for (auto& [id, record] : created) {
        missions.insert_or_assign(id, std::move(record));
    }
}

}  // namespace Game
