/*
 * Answers lookups over the daily-mission catalogue, its icons and texts, and the per-level daily
 * offers, then exposes those sections through GameSettings. The mission index, the logic links and
 * the description map are each built on first use and kept for later calls. Most lookups report a
 * miss with null, while two give a default type or group instead. Returned pointers lead into the
 * settings' own data, so callers do not own them.
 */
#include "settings/daily_missions_settings.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

using Group = DailyMission::MissionGroup;
using Type = DailyMission::MissionType;

const DailyMissionGroup* DailyMissionsLibrary::GetMissionGroup(Group group) const {
    return FirstMatch(_missionGroups,
                      [group](const auto& entry) { return entry.Group() == group; });
}

// The index is keyed by the mission's address, not its id. A mission listed in two groups keeps
// the group met first, enters the list once and logs an error. Two separate records with equal ids
// are both indexed.
const DailyMissionsLibrary::MissionIndex& DailyMissionsLibrary::MissionsMap() const {
    if (!_missionsMap) {
        _missionsMap.emplace();
        for (const DailyMissionGroup& group : _missionGroups) {
            for (const auto& mission : group.Missions()) {
                // Null entries are dropped here because GetMission dereferences every indexed
                // pointer without a check.
                if (mission == nullptr) {
                    continue;
                }
                if (_missionsMap->groups.try_emplace(mission.get(), group.Group()).second) {
                    _missionsMap->missions.push_back(mission);
                } else {
                    Runtime::Console::LogError("Duplicate Daily Mission ID " + mission->Id());
                }
            }
        }
    }
    return *_missionsMap;
}

Group DailyMissionsLibrary::GetGroupFromMission(const DailyMission& mission) const {
    const auto& groups = MissionsMap().groups;
    // The lookup uses the address, so only the catalogue's own record is found. A copy, such as
    // one kept in a save, falls back to CollectResources, which a caller cannot tell from a real
    // member of that group.
    auto found = groups.find(&mission);
    return found == groups.end() ? Group::CollectResources : found->second;
}

const DailyMission* DailyMissionsLibrary::GetMission(std::string_view id) const {
    // This scans the indexed list on each call, and the match is a pointer to the stored
    // shared_ptr, hence the get() at the end.
    const auto* mission = FirstMatch(MissionsMap().missions,
                                     [id](const auto& indexed) { return indexed->Id() == id; });
    if (mission == nullptr) {
        Runtime::Console::LogError("Daily Missions Library doesn't contain mission: "
                                   + std::string(id));
        return nullptr;
    }
    return mission->get();
}

// The output type is written on every path, so the return value alone tells whether a link was
// found. An empty name gives CollectResources and false; an unknown name gives CollectResourcesT1
// and false.
bool DailyMissionsLibrary::GetMissionLogicType(std::string_view missionName, Type& type) const {
    if (missionName.empty()) {
        type = Type::CollectResources;
        return false;
    }
    if (!_logicMap) {
        _logicMap.emplace();
        for (const Sunmeadow::DailyMissionLogicLink& link : _missionLogic) {
            // try_emplace leaves an existing entry alone, so the first link for a mission name
            // wins and later ones are only logged.
            if (!_logicMap->try_emplace(link.MissionName(), link.LogicType()).second) {
                Runtime::Console::LogError("Duplicate Daily Mission Logic Link "
                                           + link.MissionName());
            }
        }
    }
    auto found = _logicMap->find(std::string(missionName));
    type = found == _logicMap->end() ? Type::CollectResourcesT1 : found->second;
    return found != _logicMap->end();
}

const SpriteReference* DailyMissionsViewSettings::GetCustomIcon(std::string_view missionId) const {
    const DailyMissionIconSettings* entry = FirstMatch(
        _missionIcons, [missionId](const auto& icon) { return icon.IsValid(missionId); });
    // Null means that no entry accepts the mission id, so callers must check before using the
    // icon.
    return entry == nullptr ? nullptr : &entry->GetIcon();
}

const SpriteReference* DailyMissionsViewSettings::GetGroupIcon(Type type) const {
    const DailyMissionGroupIconSettings* entry =
        FirstMatch(_groupIcons, [type](const auto& icon) { return icon.Type() == type; });
    return entry == nullptr ? nullptr : &entry->Icon();
}

const std::string* DailyMissionsViewSettings::GetGroupDescriptionKey(Type type) const {
    const DailyMissionGroupDescription* entry = FirstMatch(
        _groupDescriptions, [type](const auto& description) { return description.Type() == type; });
    return entry == nullptr ? nullptr : &entry->DescriptionKey();
}

// Inverts the descriptions, which list mission ids under a text key, into a map from id to key. A
// key listed twice throws, but an id listed under two keys does not: with keys A then B, the id
// ends up with B.
const std::string* DailyMissionsViewSettings::GetDescriptionKey(std::string_view missionID) const {
    if (!_descriptionsMap) {
        std::unordered_set<std::string_view> keys;
        std::unordered_map<std::string, std::string> map;
        for (const DailyMissionDescription& description : _missionDescriptions) {
            if (!keys.insert(description.DescriptionKey()).second) {
                throw Runtime::InvalidOperationException(
                    "The daily mission descriptions list the key '" + description.DescriptionKey()
                    + "' twice.");
            }
            for (const std::string& id : description.MissionIds()) {
                map[id] = description.DescriptionKey();
            }
        }
        // The map is stored only once complete. If a repeated key throws above, the member stays
        // unset, and the next call builds again and throws again instead of using half a map.
        _descriptionsMap = std::move(map);
    }
    auto found = _descriptionsMap->find(std::string(missionID));
    return found == _descriptionsMap->end() ? nullptr : &found->second;
}

int GameSettings::MissionDailyDataSet::MinOfferPrice(const LevelDailySet& section) const {
    // A price of zero or less means the mission sets none. With a section minimum of 25, a mission
    // price of 0 gives 25 and one of 40 gives 40.
    return _minOfferPrice > 0 ? _minOfferPrice : section.MinOfferPrice();
}

const GameSettings::MissionDailyDataSet*
GameSettings::LevelDailySet::GetMissionDailyDataSet(std::string_view level,
                                                    std::string_view mission) const {
    // The search goes by level first, then by mission within that level. Null covers an unknown
    // level, a level without sets and a mission not listed there.
    const LevelDailyMissionSet* entry =
        FirstMatch(List(), [level](const auto& set) { return set.Level() == level; });
    if (entry == nullptr || !entry->Sets()) {
        return nullptr;
    }
    return FirstMatch(*entry->Sets(),
                      [mission](const auto& set) { return set.Mission() == mission; });
}

RUNTIME_RECORD_CONVERSIONS(DailyMissionsLibrary)
RUNTIME_RECORD_CONVERSIONS(DailyMissionsViewSettings)

RUNTIME_RECORD_CONVERSIONS(GameSettings::LevelDailySet)

// The flattening forwarders of GameSettings.

const DailyMissionsLibrary& GameSettings::DailyMissions() const {
    return Section(_dailyMissionsLibrary, "_dailyMissionsLibrary");
}

const DailyMissionsViewSettings& GameSettings::DailyMissionViewSettings() const {
    return Section(_dailyMissionViewSettings, "_dailyMissionViewSettings");
}

// The forwarders below reach the level daily set through this method, so the section is resolved
// in one place.
const GameSettings::LevelDailySet& GameSettings::GetLevelDailySet() const {
    return Section(_levelDailyMissionSet, "_levelDailyMissionSet");
}

bool GameSettings::LevelDailyMissionSetEnabled() const {
    return GetLevelDailySet().Enabled();
}

bool GameSettings::ShowDailyResourcePopup() const {
    return GetLevelDailySet().ShowResourcePopup();
}

int GameSettings::GemsPerVideo() const {
    return GetLevelDailySet().GemsPerVideo();
}

int GameSettings::MaxOfferCount() const {
    return GetLevelDailySet().MaxOfferCount();
}

float GameSettings::MissionDailyResourceCountMultiplier() const {
    return GetLevelDailySet().ResourceCountMultiplier();
}

// Returns a reference to the section's list, so a caller that wants another order must copy it
// first.
const std::vector<int>& GameSettings::DailyOfferPriceOrder() const {
    return GetLevelDailySet().PriceOrder();
}

const GameSettings::MissionDailyDataSet*
GameSettings::GetMissionDailyDataSet(std::string_view level, std::string_view mission) const {
    return GetLevelDailySet().GetMissionDailyDataSet(level, mission);
}

}  // namespace Game
