#pragma once

// The missions section: the story missions of every level in play order, what remote
// configuration overrides of them (keys and targets), and the knobs of the mission flow.
//
// Every lookup reads the active lists: the authored lists themselves until
// ApplyMissionOverrides() runs with overrides, and from then on clones of them with the
// overridden keys. The authored lists never change, so applying twice gives the same lists.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/start_reverie_message.h"

namespace Game {

// One level's missions.
class SettingsRecords::MissionsList {
public:
    MissionsList() = default;

    // A list for `levelName` without a key list.
    explicit MissionsList(std::string levelName) : _levelName(std::move(levelName)) {}

    const std::string& LevelName() const { return _levelName; }

    // The keys in play order; none when the list was never authored.
    const std::optional<std::vector<std::string>>& Missions() const { return _missions; }

    bool PurchaseBasedProgress() const { return _purchaseBasedProgress; }

    // A new list with the same level name, a copy of the keys and the same progress switch.
    MissionsList Clone() const { return *this; }

    // Appends the key unless the list holds it already; creates the key list when there is none.
    void AppendMission(const std::string& mission);

    template <class Self = MissionsList>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_levelName", &Self::_levelName, kAuthored),
            Field("_missions", &Self::_missions, kAuthored),
            Field("_purchaseBasedProgress", &Self::_purchaseBasedProgress, kAuthored)};
    }

private:
    friend class MissionSettings;

    std::string _levelName;
    std::optional<std::vector<std::string>> _missions;
    bool _purchaseBasedProgress = false;
};

class SettingsRecords::MissionTargetOverride {
public:
    const std::string& MissionKey() const { return _missionKey; }

    int Target() const { return _target; }

    template <class Self = MissionTargetOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionKey", &Self::_missionKey, kAuthored),
                          Field("_target", &Self::_target, kAuthored)};
    }

private:
    std::string _missionKey;
    int _target = 0;
};

class SettingsRecords::MissionProperty {
public:
    const std::string& MissionKey() const { return _missionKey; }

    bool AutoCompleteEnable() const { return _autoCompleteEnable; }

    template <class Self = MissionProperty>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionKey", &Self::_missionKey, kAuthored),
                          Field("_autoCompleteEnable", &Self::_autoCompleteEnable, kAuthored)};
    }

private:
    std::string _missionKey;
    bool _autoCompleteEnable = false;
};

class SettingsRecords::MissionNPCTalk {
public:
    const std::string& TalkId() const { return _talkId; }

    const std::optional<std::vector<StartReverieMessage>>& Talk() const { return _talk; }

    template <class Self = MissionNPCTalk>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_talkId", &Self::_talkId, kAuthored),
                          Field("_talk", &Self::_talk, kAuthored)};
    }

private:
    std::string _talkId;
    std::optional<std::vector<StartReverieMessage>> _talk;
};

class SettingsRecords::HintArrowLifeTimeOverride {
public:
    const std::string& MissionMask() const { return _missionMask; }

    float LifeTime() const { return _lifeTime; }

    template <class Self = HintArrowLifeTimeOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionMask", &Self::_missionMask, kAuthored),
                          Field("_lifeTime", &Self::_lifeTime, kAuthored)};
    }

private:
    std::string _missionMask;
    float _lifeTime = 0;
};

class SettingsRecords::ResourceMissionKey {
public:
    static constexpr const char* TitleProp = "_resourceType";

    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::string& NameKey() const { return _nameKey; }

    template <class Self = ResourceMissionKey>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_nameKey", &Self::_nameKey, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::string _nameKey;
};

// What the missions' validation asks of the mission templates (the built-in "Missions/"
// resources the mission logic loads).
class IMissionTemplateSource {
public:
    struct Template {
        // The mission's condition collects resources.
        bool collectsResources = false;
        // The condition keeps its progress in the save.
        bool useCachedState = false;
    };

    virtual ~IMissionTemplateSource() = default;

    // The template of `missionKey` on `level`, or none.
    virtual std::optional<Template> Find(std::string_view level,
                                         std::string_view missionKey) const = 0;
};

class SettingsRecords::MissionSettings {
public:
    // The active lists.
    const std::vector<MissionsList>& Missions() const {
        return _activeMissionList ? *_activeMissionList : _missions;
    }

    // The first active list of `level`, or null.
    const MissionsList* GetMissionsListFor(std::string_view level) const;

    // The level names of the authored lists, in order (overrides do not change them).
    std::vector<std::string> EnumerateLevelNames() const;

    // The last key of each active list; none for a list without keys.
    std::vector<std::optional<std::string>> GetLevelsLastMissionsKeys() const;

    // The target of the first override of the key; -1 when there is none.
    int GetNewMissionTarget(std::string_view missionKey) const;

    // The dialog of the first talk with the id; empty when there is none.
    const std::vector<StartReverieMessage>& GetMissionNPCTalk(std::string_view talkId) const;

    // The name key of the first entry of the resource; "" when there is none.
    const std::string& GetResourceMissionTaskKey(ResourceType type) const;

    // The life time of the first override whose mask the key contains, else the default.
    float GetMissionHintArrowLifeTime(std::string_view mission) const;

    // Rebuilds the active lists from the authored lists and the key overrides. An override
    // longer than the list it overrides replaces the list's keys and ignores the rest, with a
    // warning.
    void ApplyMissionOverrides();

    std::vector<MissionsList>& EditMissionOverrides() { return _missionOverrides; }

    const std::vector<MissionsList>& MissionOverrides() const { return _missionOverrides; }

    std::vector<MissionTargetOverride>& EditMissionTargetOverrides() {
        return _missionTargetOverrides;
    }

    const std::vector<MissionTargetOverride>& MissionTargetOverrides() const {
        return _missionTargetOverrides;
    }

    bool IsRequiredResourceIndicatorVisible() const { return _isRequiredResourceIndicatorVisible; }

    int MaxResourceIndicatorCount() const { return _maxResourceIndicatorCount; }

    float TutorialCameraDelayTime() const { return _tutorialCameraDelayTime; }

    float TutorialCameraFocusTime() const { return _tutorialCameraFocusTime; }

    const std::vector<std::string>& DisabledTutorials() const { return _disabledTutorials; }

    bool OverrideXpForCellsEnable() const { return _overrideXpForCellsEnable; }

    int OverridedXpForCell() const { return _overridedXpForCell; }

    bool IsAllMissionsAutoCompliteEnabled() const { return _isAllMissionsAutoCompliteEnabled; }

    const std::vector<MissionProperty>& MissionPropertyOverrides() const {
        return _missionPropertyOverrides;
    }

    bool HideMissionRewardView() const { return _hideMissionRewardView; }

    float MissionAutoCompliteDelay() const { return _missionAutoCompliteDelay; }

    int MaxTaskCardTutorialLevel() const { return _maxTaskCardTutorialLevel; }

    // Development checks; they change nothing. Logs "Mission Duplicate <key> at <level>" for
    // every key of the active lists seen before.
    void CheckMissionDuplicates() const;

    // Logs the keys of the active lists without a template, and the resource-collecting
    // templates that do not keep their state in the save.
    void ValidateMissionTemplates(const IMissionTemplateSource& templates) const;

    template <class Self = MissionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isRequiredResourceIndicatorVisible", &Self::_isRequiredResourceIndicatorVisible,
                  kAuthored),
            Field("_maxResourceIndicatorCount", &Self::_maxResourceIndicatorCount, kAuthored),
            Field("_missions", &Self::_missions, kAuthored),
            Field("_missionOverrides", &Self::_missionOverrides, kAuthored),
            Field("_missionTargetOverrides", &Self::_missionTargetOverrides, kAuthored),
            Field("_tutorialCameraDelayTime", &Self::_tutorialCameraDelayTime, kAuthored),
            Field("_tutorialCameraFocusTime", &Self::_tutorialCameraFocusTime, kAuthored),
            Field("_disabledTutorials", &Self::_disabledTutorials, kAuthored),
            Field("_overrideXpForCellsEnable", &Self::_overrideXpForCellsEnable, kAuthored),
            Field("_overridedXpForCell", &Self::_overridedXpForCell, kAuthored),
            Field("_isAllMissionsAutoCompliteEnabled", &Self::_isAllMissionsAutoCompliteEnabled,
                  kAuthored),
            Field("_missionPropertyOverrides", &Self::_missionPropertyOverrides, kAuthored),
            Field("_hideMissionRewardView", &Self::_hideMissionRewardView, kAuthored),
            Field("_missionNPCTalks", &Self::_missionNPCTalks, kAuthored),
            Field("_missionAutoCompliteDelay", &Self::_missionAutoCompliteDelay, kAuthored),
            Field("_resourceMissionKeys", &Self::_resourceMissionKeys, kAuthored),
            Field("_maxTaskCardTutorialLevel", &Self::_maxTaskCardTutorialLevel, kAuthored),
            Field("_hintArrowLifeTime", &Self::_hintArrowLifeTime, kAuthored),
            Field("_hintArrowLifeTimeOverrides", &Self::_hintArrowLifeTimeOverrides, kAuthored),
        };
    }

private:
    bool _isRequiredResourceIndicatorVisible = false;
    int _maxResourceIndicatorCount = 4;
    std::vector<MissionsList> _missions;
    std::vector<MissionsList> _missionOverrides;
    std::vector<MissionTargetOverride> _missionTargetOverrides;
    float _tutorialCameraDelayTime = 1;
    float _tutorialCameraFocusTime = 1;
    std::vector<std::string> _disabledTutorials;
    bool _overrideXpForCellsEnable = false;
    int _overridedXpForCell = 5;
    bool _isAllMissionsAutoCompliteEnabled = false;
    std::vector<MissionProperty> _missionPropertyOverrides;
    bool _hideMissionRewardView = false;
    std::vector<MissionNPCTalk> _missionNPCTalks;
    float _missionAutoCompliteDelay = 1.5f;
    std::vector<ResourceMissionKey> _resourceMissionKeys;
    int _maxTaskCardTutorialLevel = 20;
    float _hintArrowLifeTime = 5;
    std::vector<HintArrowLifeTimeOverride> _hintArrowLifeTimeOverrides;

    // Run time only: the lists with overrides once they were applied; none while the authored
    // lists are the active ones.
    std::optional<std::vector<MissionsList>> _activeMissionList;
};

// The section's conversions compile once, in mission_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::MissionSettings);

}  // namespace Game
