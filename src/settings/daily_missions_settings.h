#pragma once

// The repeatable missions and the daily store: the catalogue of daily missions by group with
// the logic type each mission name runs; the texts and icons the missions are shown with; and,
// per level and current mission, how the store's daily resource products are made.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/daily_mission.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/game_settings_list.h"
#include "settings/sprite_reference.h"

namespace Sunmeadow {

// A mission name and the logic type that runs it.
class DailyMissionLogicLink {
public:
    static constexpr const char* TitleProp = "_missionName";

    const std::string& MissionName() const { return _missionName; }

    Game::DailyMission::MissionType LogicType() const { return _logicType; }

    template <class Self = DailyMissionLogicLink>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionName", &Self::_missionName, Game::kAuthored),
                          Field("_logicType", &Self::_logicType, Game::kAuthored)};
    }

private:
    std::string _missionName;
    Game::DailyMission::MissionType _logicType =
        Game::DailyMission::MissionType::CollectResourcesT1;
};

}  // namespace Sunmeadow

namespace Game {

class DailyMissionsLibrary : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<DailyMissionGroup>& MissionGroups() const { return _missionGroups; }

    // The first group of the value, or null.
    const DailyMissionGroup* GetMissionGroup(DailyMission::MissionGroup group) const;

    // The group that lists this very mission object; CollectResources when none does.
    DailyMission::MissionGroup GetGroupFromMission(const DailyMission& mission) const;

    // The first indexed mission of the id; null, with an error, for none.
    const DailyMission* GetMission(std::string_view id) const;

    // The logic type linked to the name: true and the type; false and CollectResourcesT1 for an
    // unlinked name, false and CollectResources for an empty one.
    bool GetMissionLogicType(std::string_view missionName, DailyMission::MissionType& type) const;

    template <class Self = DailyMissionsLibrary>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionGroups", &Self::_missionGroups, kAuthored),
                          Field("_missionLogic", &Self::_missionLogic, kAuthored)};
    }

private:
    // The indexed missions in index order (held, so that they outlive a replaced list), and the
    // group of each mission object.
    struct MissionIndex {
        std::vector<std::shared_ptr<const DailyMission>> missions;
        std::unordered_map<const DailyMission*, DailyMission::MissionGroup> groups;
    };

    const MissionIndex& MissionsMap() const;

    std::vector<DailyMissionGroup> _missionGroups;
    std::vector<Sunmeadow::DailyMissionLogicLink> _missionLogic;
    // Built on first use and never rebuilt, also not after a remote change, as designed; the
    // index holds its missions, so it stays valid when the groups are replaced.
    mutable std::optional<MissionIndex> _missionsMap;
    mutable std::optional<std::unordered_map<std::string, DailyMission::MissionType>> _logicMap;
};

RUNTIME_TYPE_NAME(DailyMissionsLibrary, "Game.DailyMissionsLibrary");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DailyMissionsLibrary);

class DailyMissionsViewSettings : public Loomwork::GameSettingsExternalSection {
public:
    // A description key and the mission ids it describes.
    class DailyMissionDescription {
    public:
        static constexpr const char* TitleProp = "_descriptionKey";

        DailyMissionDescription() = default;

        DailyMissionDescription(std::string descriptionKey, std::vector<std::string> missionIds)
            : _descriptionKey(std::move(descriptionKey))
            , _missionIds(std::move(missionIds)) {}

        const std::string& DescriptionKey() const { return _descriptionKey; }

        const std::vector<std::string>& MissionIds() const { return _missionIds; }

        template <class Self = DailyMissionDescription>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_descriptionKey", &Self::_descriptionKey, kAuthoredNotRemote),
                              Field("_missionIds", &Self::_missionIds, kAuthoredNotRemote)};
        }

    private:
        std::string _descriptionKey;
        std::vector<std::string> _missionIds;
    };

    struct DailyMissionGroupDescription {
        static constexpr const char* TitleProp = "_type";

        DailyMission::MissionType Type() const { return _type; }

        const std::string& DescriptionKey() const { return _descriptionKey; }

        template <class Self = DailyMissionGroupDescription>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                              Field("_descriptionKey", &Self::_descriptionKey, kAuthoredNotRemote)};
        }

        DailyMission::MissionType _type = DailyMission::MissionType::CollectResourcesT1;
        std::string _descriptionKey;
    };

    class DailyMissionIconSettings {
    public:
        static constexpr const char* TitleProp = "_missionId";

        bool IsValid(std::string_view id) const { return _missionId == id; }

        const SpriteReference& GetIcon() const { return _icon; }

        template <class Self = DailyMissionIconSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_missionId", &Self::_missionId, kAuthoredNotRemote),
                              Field("_icon", &Self::_icon, kAuthoredNotRemote)};
        }

    private:
        std::string _missionId;
        SpriteReference _icon;
    };

    struct DailyMissionGroupIconSettings {
        static constexpr const char* TitleProp = "_type";

        DailyMission::MissionType Type() const { return _type; }

        const SpriteReference& Icon() const { return _icon; }

        template <class Self = DailyMissionGroupIconSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                              Field("_icon", &Self::_icon, kAuthoredNotRemote)};
        }

        DailyMission::MissionType _type = DailyMission::MissionType::CollectResourcesT1;
        SpriteReference _icon;
    };

    // The icon of the first entry of the mission id or the type; null without one.
    const SpriteReference* GetCustomIcon(std::string_view missionId) const;
    const SpriteReference* GetGroupIcon(DailyMission::MissionType type) const;

    // The key of the first entry of the type; null without one.
    const std::string* GetGroupDescriptionKey(DailyMission::MissionType type) const;

    // The description under which the id is listed, a later description winning; null for none.
    const std::string* GetDescriptionKey(std::string_view missionID) const;

    template <class Self = DailyMissionsViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_missionDescriptions", &Self::_missionDescriptions, kAuthoredNotRemote),
            Field("_groupDescriptions", &Self::_groupDescriptions, kAuthoredNotRemote),
            Field("_missionIcons", &Self::_missionIcons, kAuthoredNotRemote),
            Field("_groupIcons", &Self::_groupIcons, kAuthoredNotRemote)};
    }

private:
    std::vector<DailyMissionDescription> _missionDescriptions;
    std::vector<DailyMissionGroupDescription> _groupDescriptions;
    std::vector<DailyMissionIconSettings> _missionIcons;
    std::vector<DailyMissionGroupIconSettings> _groupIcons;
    // Mission id to description key, built on first use and never rebuilt during the run. The
    // description keys must be unique: a key listed twice fails every lookup with its name.
    mutable std::optional<std::unordered_map<std::string, std::string>> _descriptionsMap;
};

RUNTIME_TYPE_NAME(DailyMissionsViewSettings, "Game.DailyMissionsViewSettings");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DailyMissionsViewSettings);

// How the daily products of one mission are made.
class SettingsRecords::MissionDailyDataSet {
public:
    const std::string& Mission() const { return _mission; }

    int OfferCount() const { return _offerCount; }

    const std::vector<ResourceType>& ResourcePriority() const { return _resourcePriority; }

    // Its own lowest price when above 0, else the section's (the daily set that holds it).
    int MinOfferPrice(const LevelDailySet& section) const;

    template <class Self = MissionDailyDataSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mission", &Self::_mission, kAuthored),
                          Field("_offerCount", &Self::_offerCount, kAuthored),
                          Field("_minOfferPrice", &Self::_minOfferPrice, kAuthored),
                          Field("_resourcePriority", &Self::_resourcePriority, kAuthored)};
    }

private:
    std::string _mission;
    int _offerCount = 5;
    int _minOfferPrice = 0;
    std::vector<ResourceType> _resourcePriority;
};

class SettingsRecords::LevelDailyMissionSet {
public:
    const std::string& Level() const { return _level; }

    const std::optional<std::vector<MissionDailyDataSet>>& Sets() const { return _sets; }

    template <class Self = LevelDailyMissionSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_level", &Self::_level, kAuthored),
                          Field("_sets", &Self::_sets, kAuthored)};
    }

private:
    std::string _level;
    std::optional<std::vector<MissionDailyDataSet>> _sets;
};

class SettingsRecords::LevelDailySet
    : public SettingsRecords::GameSettingsList<LevelDailyMissionSet> {
public:
    bool Enabled() const { return _enabled; }

    bool ShowResourcePopup() const { return _showResourcePopup; }

    int MinOfferPrice() const { return _minOfferPrice; }

    float ResourceCountMultiplier() const { return _resourceCountMultiplier; }

    // Prices of the daily offers by position, in premium-currency units; empty: priced from the
    // exchange rates.
    const std::vector<int>& PriceOrder() const { return _priceOrder; }

    int GemsPerVideo() const { return _gemsPerVideo; }

    int MaxOfferCount() const { return _maxOfferCount; }

    // The level's first entry, then its first set of the mission; null when either is missing.
    const MissionDailyDataSet* GetMissionDailyDataSet(std::string_view level,
                                                      std::string_view mission) const;

    template <class Self = LevelDailySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<GameSettingsList, Self>(),
            std::tuple{
                Field("_enabled", &Self::_enabled, kAuthored),
                Field("_showResourcePopup", &Self::_showResourcePopup, kAuthored),
                Field("_minOfferPrice", &Self::_minOfferPrice, kAuthored),
                Field("_resourceCountMultiplier", &Self::_resourceCountMultiplier, kAuthored),
                Field("_priceOrder", &Self::_priceOrder, kAuthored),
                Field("_gemsPerVideo", &Self::_gemsPerVideo, kAuthored),
                Field("_maxOfferCount", &Self::_maxOfferCount, kAuthored)});
    }

private:
    bool _enabled = true;
    bool _showResourcePopup = false;
    int _minOfferPrice = 15;
    float _resourceCountMultiplier = 1;
    std::vector<int> _priceOrder;
    int _gemsPerVideo = 3;
    int _maxOfferCount = 2;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::LevelDailySet);

}  // namespace Game
