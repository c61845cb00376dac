/*
 * Answers lookups about missions by scanning the section's lists in order, where the first match
 * wins, and builds the active lists that replace the authored ones once overrides are applied. Two
 * checks walk those active lists and report to the console, so they see overrides only after
 * ApplyMissionOverrides() has run. The GameSettings methods at the end forward to the section.
 */
#include "settings/mission_settings.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

void GameSettings::MissionsList::AppendMission(const std::string& mission) {
    if (!_missions) {
        _missions.emplace();
    }
    if (std::find(_missions->begin(), _missions->end(), mission) == _missions->end()) {
        _missions->push_back(mission);
    }
}

// The pointer leads into the active lists, so one taken while overrides are in force dangles after
// the next ApplyMissionOverrides().
const GameSettings::MissionsList*
GameSettings::MissionSettings::GetMissionsListFor(std::string_view level) const {
    for (const MissionsList& list : Missions()) {
        if (list.LevelName() == level) {
            return &list;
        }
    }
    return nullptr;
}

std::vector<std::string> GameSettings::MissionSettings::EnumerateLevelNames() const {
    std::vector<std::string> names;
    names.reserve(_missions.size());
    for (const MissionsList& list : _missions) {
        names.push_back(list.LevelName());
    }
    return names;
}

// A list without keys still adds an empty entry, so index i here always belongs to list i of
// Missions().
std::vector<std::optional<std::string>>
GameSettings::MissionSettings::GetLevelsLastMissionsKeys() const {
    std::vector<std::optional<std::string>> keys;
    for (const MissionsList& list : Missions()) {
        if (list.Missions() && !list.Missions()->empty()) {
            keys.emplace_back(list.Missions()->back());
        } else {
            keys.emplace_back();
        }
    }
    return keys;
}

// The -1 for a missing override keeps it distinct from an authored target of 0.
int GameSettings::MissionSettings::GetNewMissionTarget(std::string_view missionKey) const {
    for (const MissionTargetOverride& entry : _missionTargetOverrides) {
        if (entry.MissionKey() == missionKey) {
            return entry.Target();
        }
    }
    return -1;
}

const std::vector<StartReverieMessage>&
GameSettings::MissionSettings::GetMissionNPCTalk(std::string_view talkId) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<StartReverieMessage> kNoTalk;
    for (const MissionNPCTalk& talk : _missionNPCTalks) {
        if (talk.TalkId() == talkId) {
            // A matching talk without a dialog ends the search too; later talks with the same id
            // are not tried.
            return talk.Talk() ? *talk.Talk() : kNoTalk;
        }
    }
    return kNoTalk;
}

const std::string&
GameSettings::MissionSettings::GetResourceMissionTaskKey(ResourceType type) const {
    static const std::string kNoKey;
    for (const ResourceMissionKey& entry : _resourceMissionKeys) {
        if (entry.ResourceType() == type) {
            return entry.NameKey();
        }
    }
    return kNoKey;
}

float GameSettings::MissionSettings::GetMissionHintArrowLifeTime(std::string_view mission) const {
    if (mission.empty()) {
        return _hintArrowLifeTime;
    }
    for (const HintArrowLifeTimeOverride& entry : _hintArrowLifeTimeOverrides) {
        // The mask may sit anywhere in the key, and case counts. Order matters: with masks "Cave"
        // then "Cave_2", the key "Cave_2_Dig" takes the life time of "Cave". An empty mask matches
        // every key that gets here and hides the entries after it.
        if (mission.find(entry.MissionMask()) != std::string_view::npos) {
            return entry.LifeTime();
        }
    }
    return _hintArrowLifeTime;
}

// Replaces keys by position: the override [x] on [a, b, c] gives [x, b, c], so the length of a
// list never changes. Cloning starts from _missions and not from Missions(), so a key whose
// override was removed returns to its authored value on the next call.
void GameSettings::MissionSettings::ApplyMissionOverrides() {
    if (_missionOverrides.empty()) {
        _activeMissionList.reset();
        return;
    }
    std::vector<MissionsList> active;
    active.reserve(_missions.size());
    for (const MissionsList& list : _missions) {
        active.push_back(list.Clone());
    }
    for (const MissionsList& override : _missionOverrides) {
        // Just the first list of a level is changed. If two overrides name the same level, the
        // later one wins at the positions it covers.
        auto target = std::find_if(active.begin(), active.end(), [&](const MissionsList& list) {
            return list.LevelName() == override.LevelName();
        });
        // The end check must come first, since the next test dereferences target. An override for
        // an unknown level, or with no key list on either side, is skipped silently.
        if (target == active.end() || !target->_missions || !override._missions) {
            continue;
        }
        std::vector<std::string>& keys = *target->_missions;
        const std::vector<std::string>& replacements = *override._missions;
        if (replacements.size() > keys.size()) {
            Runtime::Console::LogWarning(
                "_missionSettings._missionOverrides: the override of level \""
                + override.LevelName() + "\" has " + std::to_string(replacements.size())
                + " keys, its list " + std::to_string(keys.size())
                + "; the keys past the list's end are ignored.");
        }
        // The smaller size bounds the copy: four replacements for three keys write the first three
        // and stay inside the list.
        std::copy_n(replacements.begin(), std::min(replacements.size(), keys.size()), keys.begin());
    }
    _activeMissionList = std::move(active);
}

void GameSettings::MissionSettings::CheckMissionDuplicates() const {
    // One set spans all levels, so a key repeated on another level counts as well and is reported
    // at the later one. A key found three times gives two errors.
    std::unordered_set<std::string> seen;
    for (const MissionsList& list : Missions()) {
        if (!list.Missions()) {
            continue;
        }
        for (const std::string& key : *list.Missions()) {
            if (!seen.insert(key).second) {
                Runtime::Console::LogError("Mission Duplicate " + key + " at " + list.LevelName());
            }
        }
    }
}

void GameSettings::MissionSettings::ValidateMissionTemplates(
    const IMissionTemplateSource& templates) const {
    std::vector<std::string> missing;
    std::vector<std::string> errors;
    for (const MissionsList& list : Missions()) {
        if (!list.Missions()) {
            continue;
        }
        for (const std::string& key : *list.Missions()) {
            std::string path = list.LevelName() + "/" + key;
            std::optional<IMissionTemplateSource::Template> found =
                templates.Find(list.LevelName(), key);
            if (!found) {
                // Moving path is fine here because the other branch, which also reads it, cannot
                // run for the same key.
                missing.push_back(std::move(path));
            } else if (found->collectsResources && !found->useCachedState) {
                errors.push_back(path + " has no option UseCachedState");
            }
        }
    }
    // Takes the heading by value and grows it into the result, giving one console entry with a
    // line per mission, such as "Missions without templates:" followed by "Cave/dig".
    auto joined = [](std::string heading, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            heading += "\n" + line;
        }
        return heading;
    };
    if (!errors.empty()) {
        Runtime::Console::LogError(joined("Mission Errors:", errors));
    }
    // Looks at missing templates alone, so the success line can follow a "Mission Errors:" entry.
    if (missing.empty()) {
        Runtime::Console::Log("All mission templates were found.");
    } else {
        Runtime::Console::LogError(joined("Missions without templates:", missing));
    }
}

}  // namespace Game

namespace Game {

const GameSettings::MissionsList* GameSettings::GetMissionsListFor(std::string_view level) const {
    return MissionSettingsInternal().GetMissionsListFor(level);
}

std::vector<std::string> GameSettings::EnumerateLevelNames() const {
    return MissionSettingsInternal().EnumerateLevelNames();
}

// The -1 passes through unchanged, so a caller has to test for it before using the result as a
// target.
int GameSettings::GetNewMissionTarget(std::string_view missionKey) const {
    return MissionSettingsInternal().GetNewMissionTarget(missionKey);
}

float GameSettings::GetMissionHintArrowLifeTime(std::string_view mission) const {
    return MissionSettingsInternal().GetMissionHintArrowLifeTime(mission);
}

// The active lists are a snapshot: edits made through EditMissionOverrides() show in the lookups
// only after this runs again.
void GameSettings::ApplyMissionOverrides() {
    Section(_missionSettings, "_missionSettings").ApplyMissionOverrides();
}

void GameSettings::CheckMissionDuplicates() const {
    MissionSettingsInternal().CheckMissionDuplicates();
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::MissionSettings)

}  // namespace Game
