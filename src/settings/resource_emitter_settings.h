/*
 * Declares the records for emitters, fish and tool hints and the section that owns them. Data
 * reaches the private members through the names listed in Fields(), and readers use the getters or
 * the section's lookups by resource, fish or tool. Those lookups scan lists that may lack an entry
 * or hold duplicates, so each has an answer for a miss and takes the first match. Three records
 * also have a Create function that builds an entry in code.
 */
#pragma once

// The harvestable world objects (emitters): per-resource revive time, collector angle and
// on-site collection, the collector distances and golden-resource chance shared by all, growing
// emitters that are bought and grow over time, liquid pools, fish, the overheat and cooling of
// tools, and the missions that lock tool hints.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/upgrade_type.h"

namespace Game {

// The key shared by the count list and the descriptor list. Both records start at Fish1, so an
// entry without a type counts as Fish1.
enum class FishResourceType : std::int32_t {
    Fish1 = 0,
    Fish2 = 1,
    Fish3 = 2,
    Crab = 3,
    Octopus = 4,
    Salmon = 5,
    Shrims = 6,
    Squid = 7,
    Tuna = 8,
    FireFish = 9,
    Herring = 10,
    BlueCrab = 11,
    // The numbering jumps from 11 to 20 here, and the explicit value keeps the gap.
    Anchovy = 20,
    Seaweed = 21,
};
RUNTIME_TYPE_NAME(FishResourceType, "Game.FishResourceType");
// The names are repeated in resource_emitter_settings.cc; a new fish belongs in both lists.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(FishResourceType);

// The tool that raises a fish count.
enum class FishingToolBonus : std::int32_t {
    None = 0,
    FishingRod = 1,
    SwimmingTool = 2,
};
// The registered name nests the enum in FishResourceSet although it is declared at namespace
// level. That class has an alias of the same name, so both spellings mean one type.
RUNTIME_TYPE_NAME(FishingToolBonus, "Game.GameSettings.FishResourceSet.FishingToolBonus");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(FishingToolBonus);

// Values that do not depend on the resource. The section holds one such record directly and not in
// a list, so it exists even when the data says nothing about it.
class SettingsRecords::CommonResourceEmitterSettings {
public:
    float MaxCollectorDistance() const { return _maxCollectorDistance; }

    float MinCollectorDistance() const { return _minCollectorDistance; }

    float GoldenResourceChance() const { return _goldenResourceChance; }

    template <class Self = CommonResourceEmitterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_maxCollectorDistance", &Self::_maxCollectorDistance, kAuthored),
                          Field("_minCollectorDistance", &Self::_minCollectorDistance, kAuthored),
                          Field("_goldenResourceChance", &Self::_goldenResourceChance, kAuthored)};
    }

private:
    float _maxCollectorDistance = 2;
    float _minCollectorDistance = 0.5f;
    float _goldenResourceChance = 0.05f;
};

// The settings of one resource's emitter, kept in a list and found by resource. Entries come from
// data through Fields() or from code through Create.
class SettingsRecords::ResourceEmitterSettings {
public:
    // Revive time 10 s, collector angle 100, no on-site collection.
    static ResourceEmitterSettings Create(Game::ResourceType resourceType) {
        // These values repeat the initialisers of the members below. Change both together, or an
        // entry added in code will differ from one whose data leaves the fields out.
        return Create(resourceType, 10, 100, false);
    }

    static ResourceEmitterSettings Create(Game::ResourceType resourceType, float reviveTime,
                                          float maxCollectorAngle, bool collectOnSite) {
        // Starts from the defaults and then overwrites all four members with the arguments as
        // given, without limiting their range.
        ResourceEmitterSettings settings;
        settings._resourceType = resourceType;
        settings._reviveTime = reviveTime;
        settings._maxCollectorAngle = maxCollectorAngle;
        settings._collectOnSite = collectOnSite;
        return settings;
    }

    // The getter has the same name as the enum and hides it inside the class, which is why the
    // type is written Game::ResourceType throughout. The same holds for the other records with
    // such a getter, and for UpgradeType in the tool hints.
    Game::ResourceType ResourceType() const { return _resourceType; }

    // Seconds.
    float ReviveTime() const { return _reviveTime; }

    float MaxCollectorAngle() const { return _maxCollectorAngle; }

    bool CollectOnSite() const { return _collectOnSite; }

    template <class Self = ResourceEmitterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_reviveTime", &Self::_reviveTime, kAuthored),
                          Field("_maxCollectorAngle", &Self::_maxCollectorAngle, kAuthored),
                          Field("_collectOnSite", &Self::_collectOnSite, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    float _reviveTime = 10;
    float _maxCollectorAngle = 100;
    bool _collectOnSite = false;
};

// A growing emitter, bought and then growing over time.
class SettingsRecords::SpecialResourceEmitterSettings {
public:
    // Returns the resource that grows, stored as "_growingResourceType"; the one paid for skipping
    // is a separate field.
    Game::ResourceType ResourceType() const { return _growingResourceType; }

    int TotalResourceAmountPerEmitter() const { return _totalResourceAmountPerEmitter; }

    // Whole minutes, while ReviveTime and FirstGrowTime are in seconds, so convert before
    // comparing them.
    int GrowingTimeMinutes() const { return _growingTimeMinutes; }

    // The currency of skipping the growth.
    Game::ResourceType TimeSkipResourceType() const { return _timeSkipResourceType; }

    // A fraction is allowed: 0.5 means one unit of TimeSkipResourceType for every two minutes.
    float SkipPricePerMinute() const { return _skipPricePerMinute; }

    template <class Self = SpecialResourceEmitterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_growingResourceType", &Self::_growingResourceType, kAuthored),
                          Field("_totalResourceAmountPerEmitter",
                                &Self::_totalResourceAmountPerEmitter, kAuthored),
                          Field("_growingTimeMinutes", &Self::_growingTimeMinutes, kAuthored),
                          Field("_timeSkipResourceType", &Self::_timeSkipResourceType, kAuthored),
                          Field("_skipPricePerMinute", &Self::_skipPricePerMinute, kAuthored)};
    }

private:
    Game::ResourceType _growingResourceType = Game::ResourceType::Money;
    // Amount and growing time both start at 0, so an entry that gives only its resource yields
    // nothing and takes no time.
    int _totalResourceAmountPerEmitter = 0;
    int _growingTimeMinutes = 0;
    Game::ResourceType _timeSkipResourceType = Game::ResourceType::Money;
    float _skipPricePerMinute = 0;
};

// How fast a liquid comes back, per resource. These entries have their own list and lookup, so
// HasResourceEmitter does not see them.
class SettingsRecords::LiquidEmitterSettings {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    float RegenerateTime() const { return _regenerateTime; }

    template <class Self = LiquidEmitterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_regenerateTime", &Self::_regenerateTime, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    float _regenerateTime = 10;
};

// The mission that must be completed before a tool's hint is shown.
class SettingsRecords::ResourceEmitterToolHintSettings {
public:
    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::string& Mission() const { return _mission; }

    template <class Self = ResourceEmitterToolHintSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType, kAuthored),
                          Field("_mission", &Self::_mission, kAuthored)};
    }

private:
    // A hint without a tool in its data is filed under None and is found only by a search for
    // None.
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    std::string _mission;
};

// A number of fish of one type, with the tool that raises it. Level and catch time are in
// FishResourceDescriptor.
class SettingsRecords::FishResourceSet {
public:
    using FishingToolBonus = Game::FishingToolBonus;

    // Leaves the tool bonus at None; there is no setter, so a set built this way has no bonus
    // until data fills it.
    static FishResourceSet Create(FishResourceType type, int count) {
        FishResourceSet set;
        set._type = type;
        set._count = count;
        return set;
    }

    FishResourceType Type() const { return _type; }

    int Count() const { return _count; }

    FishingToolBonus ToolBonus() const { return _toolBonus; }

    template <class Self = FishResourceSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_toolBonus", &Self::_toolBonus, kAuthored)};
    }

private:
    FishResourceType _type = FishResourceType::Fish1;
    int _count = 0;
    FishingToolBonus _toolBonus = FishingToolBonus::None;
};

// The level and catch time of one type of fish. The section does not hand out the list; callers
// reach it through GetFishLevel and GetFishCatchTime, which also cover a missing entry.
class SettingsRecords::FishResourceDescriptor {
public:
    FishResourceType Type() const { return _type; }

    int Level() const { return _level; }

    float CatchTime() const { return _catchTime; }

    template <class Self = FishResourceDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_level", &Self::_level, kAuthored),
                          Field("_catchTime", &Self::_catchTime, kAuthored)};
    }

private:
    FishResourceType _type = FishResourceType::Fish1;
    int _level = 0;
    // GetFishCatchTime returns the same 1 when there is no descriptor, so the two values should
    // change together.
    float _catchTime = 1;
};

// A resource with a fractional count; no section holds one.
class SettingsRecords::FloatResourceSet {
public:
    // Stores type and count as given; the count may be fractional, zero or negative.
    static FloatResourceSet Create(Game::ResourceType type, float count) {
        FloatResourceSet set;
        set._type = type;
        set._count = count;
        return set;
    }

    Game::ResourceType Type() const { return _type; }

    float Count() const { return _count; }

    template <class Self = FloatResourceSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_count", &Self::_count, kAuthored)};
    }

private:
    Game::ResourceType _type = Game::ResourceType::Money;
    float _count = 0;
};

// Owns all the records above that have a place in the section. The lists start empty, and the
// const getters return references or pointers into them, so what they return lives no longer than
// the section.
class SettingsRecords::ResourceEmitterParameters {
public:
    const CommonResourceEmitterSettings& GetCommonResourceEmitterSettings() const {
        return _commonResourceEmitterSettings;
    }

    const std::vector<SpecialResourceEmitterSettings>& GetSpecialGrowingEmittersSettings() const {
        return _specialGrowingEmitterSettings;
    }

    const std::vector<ResourceEmitterSettings>& GetResourceEmitterSettings() const {
        return _resourceEmitterSettings;
    }

    // The first entry of each kind, or null (0 for a fish level, 1 for a catch time).
    const ResourceEmitterSettings* GetResourceEmitterSettings(ResourceType resourceType) const;

    // Scans the list just as the lookup does, so a caller that needs the entry as well should call
    // GetResourceEmitterSettings once and test for null.
    bool HasResourceEmitter(ResourceType resourceType) const {
        return GetResourceEmitterSettings(resourceType) != nullptr;
    }

    // Appends an entry of the type with the defaults (an editor action).
    void AddResourceEmitterSettings(ResourceType resourceType) {
        // Does not check for an existing entry. If the resource already has one with a revive time
        // of 25, the new entry with 10 goes behind it and lookups still return 25.
        _resourceEmitterSettings.push_back(ResourceEmitterSettings::Create(resourceType));
    }

    // Each of these four searches its own data: the liquid list, the fish counts, and the fish
    // descriptors for both level and catch time.
    const LiquidEmitterSettings* GetLiquidEmitterSettings(ResourceType resourceType) const;
    const FishResourceSet* GetFishCountSettings(FishResourceType type) const;
    int GetFishLevel(FishResourceType type) const;
    float GetFishCatchTime(FishResourceType type) const;

    // The mission of the first hint of the tool, or null.
    const std::string* GetToolHintMissionLock(UpgradeType type) const;

    bool GrowOnEnableForPurchase() const { return _growOnEnableForPurchase; }

    // Seconds.
    float FirstGrowTime() const { return _firstGrowTime; }

    bool RewindTimeFix() const { return _rewindTimeFix; }

    float ToolOverheatTime() const { return _toolOverheatTime; }

    float ToolCoolingTime() const { return _toolCoolingTime; }

    // Every member has its line here. One added below without a matching Field would keep its
    // initialiser whatever the data says.
    template <class Self = ResourceEmitterParameters>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_commonResourceEmitterSettings", &Self::_commonResourceEmitterSettings,
                  kAuthored),
            Field("_resourceEmitterSettings", &Self::_resourceEmitterSettings, kAuthored),
            Field("_fishCountSettings", &Self::_fishCountSettings, kAuthored),
            Field("_growOnEnableForPurchase", &Self::_growOnEnableForPurchase, kAuthored),
            Field("_firstGrowTime", &Self::_firstGrowTime, kAuthored),
            Field("_fishSettings", &Self::_fishSettings, kAuthored),
            Field("_rewindTimeFix", &Self::_rewindTimeFix, kAuthored),
            Field("_specialGrowingEmitterSettings", &Self::_specialGrowingEmitterSettings,
                  kAuthored),
            Field("_toolOverheatTime", &Self::_toolOverheatTime, kAuthored),
            Field("_toolCoolingTime", &Self::_toolCoolingTime, kAuthored),
            Field("_liquidEmitterSettings", &Self::_liquidEmitterSettings, kAuthored),
            Field("_toolHintSettings", &Self::_toolHintSettings, kAuthored),
        };
    }

private:
    // A default-built section has these common values but no emitter, fish or hint entries, so
    // until data arrives the pointer lookups return null.
    CommonResourceEmitterSettings _commonResourceEmitterSettings;
    std::vector<ResourceEmitterSettings> _resourceEmitterSettings;
    std::vector<FishResourceSet> _fishCountSettings;
    bool _growOnEnableForPurchase = true;
    float _firstGrowTime = 10;
    // Feeds GetFishLevel and GetFishCatchTime, while _fishCountSettings feeds
    // GetFishCountSettings; a new fish may need an entry in both.
    std::vector<FishResourceDescriptor> _fishSettings;
    bool _rewindTimeFix = false;
    std::vector<SpecialResourceEmitterSettings> _specialGrowingEmitterSettings;
    float _toolOverheatTime = 1;
    float _toolCoolingTime = 4;
    std::vector<LiquidEmitterSettings> _liquidEmitterSettings;
    // At most one entry per tool has an effect, because GetToolHintMissionLock stops at the first.
    std::vector<ResourceEmitterToolHintSettings> _toolHintSettings;
};

// The section's conversions compile once, in resource_emitter_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ResourceEmitterParameters);

}  // namespace Game
