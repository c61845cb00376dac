#pragma once

// The production buildings' balance: resource mines and converting factories (output per
// minute), the special gem mines with their production, speed and capacity tracks in versioned
// presets, the gem mines' time-skip prices, dedicated factories, resource-processing farms,
// storage limits, capacity upgrades and the premium boosts of factories during live events.
//
// The preset a player reads (old players may keep an older one) and whether a gem mine is
// unlocked come from the save through IProductionProgressQuery.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/special_mine_upgrade_settings.h"
#include "settings/sprite_reference.h"
#include "settings/upgrade_type.h"

namespace Game {

// Output of a mine or a converting factory: producers tick every 60 / ResourcesPerMinute seconds.
class SettingsRecords::ResourceMineSettings {
public:
    static constexpr const char* TitleProp = "_resourceType";

    Game::ResourceType ResourceType() const { return _resourceType; }

    float ResourcesPerMinute() const { return _resourcesPerMinute; }

    // Data only: nothing reads the next three.
    int FromCount() const { return _fromCount; }

    const std::vector<ResourceSet>& FromCounts() const { return _fromCounts; }

    const ResourceSet& IterationPrice() const { return _iterationPrice; }

    template <class Self = ResourceMineSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_resourcesPerMinute", &Self::_resourcesPerMinute, kAuthored),
                          Field("_fromCount", &Self::_fromCount, kAuthored),
                          Field("_fromCounts", &Self::_fromCounts, kAuthored),
                          Field("_iterationPrice", &Self::_iterationPrice, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    float _resourcesPerMinute = 60;
    int _fromCount = 2;
    std::vector<ResourceSet> _fromCounts;
    ResourceSet _iterationPrice;
};

// The three upgrade tracks of one gem mine; index = level index.
class SettingsRecords::SpecialMineSettings {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::vector<SpecialMineUpgradeSettings>& ProductionLevels() const {
        return _productionLevels;
    }

    // Mining times: a faster level has a smaller value.
    const std::vector<SpecialMineUpgradeSettings>& SpeedLevels() const { return _speedLevels; }

    const std::vector<SpecialMineUpgradeSettings>& CapacityLevels() const {
        return _capacityLevels;
    }

    // The step at the level kept to the track; null, with a warning, for an empty track.
    const SpecialMineUpgradeSettings* GetProductionSettings(int level) const;
    const SpecialMineUpgradeSettings* GetSpeedSettings(int level) const;
    const SpecialMineUpgradeSettings* GetCapacitySettings(int level) const;

    // The first level whose value reaches the step's (production, capacity: at least; speed: at
    // most); 0 when none does.
    int GetProductionLevelIndex(const SpecialMineUpgradeSettings& step) const;
    int GetSpeedLevelIndex(const SpecialMineUpgradeSettings& step) const;
    int GetCapacityLevelIndex(const SpecialMineUpgradeSettings& step) const;

    template <class Self = SpecialMineSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_productionLevels", &Self::_productionLevels, kAuthored),
                          Field("_speedLevels", &Self::_speedLevels, kAuthored),
                          Field("_capacityLevels", &Self::_capacityLevels, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::vector<SpecialMineUpgradeSettings> _productionLevels;
    std::vector<SpecialMineUpgradeSettings> _speedLevels;
    std::vector<SpecialMineUpgradeSettings> _capacityLevels;
};

// The gem mines' tracks for saves up to a special-mine data version.
class SettingsRecords::SpecialMineSettingsPreset {
public:
    int MaxVersion() const { return _maxVersion; }

    const std::vector<SpecialMineSettings>& Settings() const { return _settings; }

    template <class Self = SpecialMineSettingsPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_maxVersion", &Self::_maxVersion, kAuthored),
                          Field("_settings", &Self::_settings, kAuthored)};
    }

private:
    int _maxVersion = 0;
    std::vector<SpecialMineSettings> _settings;
};

// A one-time move of saved gem-mine levels between preset versions.
class SettingsRecords::SpecialMineSettingsMigration {
public:
    const std::string& Id() const { return _id; }

    int MinVersion() const { return _minVersion; }

    int MaxVersion() const { return _maxVersion; }

    int TargetVersion() const { return _targetVersion; }

    template <class Self = SpecialMineSettingsMigration>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_minVersion", &Self::_minVersion, kAuthored),
                          Field("_maxVersion", &Self::_maxVersion, kAuthored),
                          Field("_targetVersion", &Self::_targetVersion, kAuthored)};
    }

private:
    std::string _id;
    int _minVersion = 0;
    int _maxVersion = 0;
    int _targetVersion = 0;
};

class SettingsRecords::SpecialMineContent {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    const SpriteReference& MineUpgradeIcon() const { return _mineUpgradeIcon; }

    template <class Self = SpecialMineContent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthoredNotRemote),
                          Field("_mineUpgradeIcon", &Self::_mineUpgradeIcon, kAuthoredNotRemote)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    SpriteReference _mineUpgradeIcon;
};

class SettingsRecords::ResourceMineDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::string& StorageId() const { return _storageId; }

    template <class Self = ResourceMineDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_storageId", &Self::_storageId, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::string _storageId;
};

// How skipping a running gem mine is priced.
class SettingsRecords::MineTimeSkipPreset {
public:
    int SkipMinutes() const { return _skipMinutes; }

    // The currency paid.
    Game::ResourceType ResourceType() const { return _resourceType; }

    // The mine's gem.
    Game::ResourceType MineType() const { return _mineType; }

    // remainingTime / maxTime x ((production + capacity) / (maxProduction + maxCapacity) x X + Y)
    // x skipPrice, in single precision, rounded half to even.
    int GetPricePerMinute(float production, float capacity, float remainingTime,
                          float maxProduction, float maxCapacity, float maxTime,
                          int skipPrice) const;

    // The base price of skipping a full cycle of that many minutes: 1 for up to a minute, 210
    // at an hour, 270 at eight hours, 400 at twelve, 100 more per week; rounded half to even.
    static int SkipPrice(float timeInMinutes);

    template <class Self = MineTimeSkipPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mineType", &Self::_mineType, kAuthored),
                          Field("_skipMinutes", &Self::_skipMinutes, kAuthored),
                          Field("_pricePerMinute", &Self::_pricePerMinute, kAuthored),
                          Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_x", &Self::_x, kAuthored),
                          Field("_y", &Self::_y, kAuthored)};
    }

private:
    Game::ResourceType _mineType = Game::ResourceType::Money;
    int _skipMinutes = 0;
    float _pricePerMinute = 0;  // data only
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    float _x = 0;
    float _y = 0;
};

class SettingsRecords::MinesTimeSkipSettings {
public:
    // MineTimeSkipPreset in the data; a C++ member cannot share its type's name.
    const std::vector<SettingsRecords::MineTimeSkipPreset>& MineTimeSkipPresets() const {
        return _mineTimeSkipPreset;
    }

    // The first preset of the mine's gem, or null.
    const SettingsRecords::MineTimeSkipPreset* GetPresetFor(Game::ResourceType mine) const;

    template <class Self = MinesTimeSkipSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mineTimeSkipPreset", &Self::_mineTimeSkipPreset, kAuthored)};
    }

private:
    std::vector<SettingsRecords::MineTimeSkipPreset> _mineTimeSkipPreset;
};

// A factory bound to a product and a receiver.
class SettingsRecords::DedicatedFactoryDescriptor {
public:
    const std::string& ProductId() const { return _productId; }

    const std::string& RecieverId() const { return _recieverId; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    bool IsVip() const { return isVip; }

    const std::string& IAPProductId() const { return _iapProductId; }

    bool IsIAP() const { return !_iapProductId.empty(); }

    // The product id in lower case, then "_key".
    std::string NameKey() const {
        std::string key = _productId;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return key + "_key";
    }

    template <class Self = DedicatedFactoryDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_productId", &Self::_productId, kAuthored),
                          Field("_recieverId", &Self::_recieverId, kAuthored),
                          Field("_upgradeType", &Self::_upgradeType, kAuthored),
                          Field("isVip", &Self::isVip, kAuthored),
                          Field("_iapProductId", &Self::_iapProductId, kAuthored)};
    }

private:
    std::string _productId;
    std::string _recieverId;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    bool isVip = false;
    std::string _iapProductId;
};

// An animal farm that turns an input resource into an output resource.
class ResourceProcessingFarmDescriptor {
public:
    AIAnimalType Type() const { return _type; }

    const ResourceSet& InputSet() const { return _inputSet; }

    const ResourceSet& OutputSet() const { return _outputSet; }

    int ResourceLimit() const { return _resourceLimit; }

    float ProductionPeriod() const { return _productionPeriod; }

    float ProductionCooldown() const { return _productionCooldown; }

    float StartProductionDelay() const { return _startProductionDelay; }

    const ResourceSet& SkipMinuteCooldownPrice() const { return _skipMinuteCooldownPrice; }

    template <class Self = ResourceProcessingFarmDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_type", &Self::_type, kAuthored),
            Field("_inputSet", &Self::_inputSet, kAuthored),
            Field("_outputSet", &Self::_outputSet, kAuthored),
            Field("_resourceLimit", &Self::_resourceLimit, kAuthored),
            Field("_productionPeriod", &Self::_productionPeriod, kAuthored),
            Field("_productionCooldown", &Self::_productionCooldown, kAuthored),
            Field("_startProductionDelay", &Self::_startProductionDelay, kAuthored),
            Field("_skipMinuteCooldownPrice", &Self::_skipMinuteCooldownPrice, kAuthored)};
    }

private:
    AIAnimalType _type = AIAnimalType::Boar;
    ResourceSet _inputSet;
    ResourceSet _outputSet;
    int _resourceLimit = 0;
    float _productionPeriod = 0;
    float _productionCooldown = 0;
    float _startProductionDelay = 0;
    ResourceSet _skipMinuteCooldownPrice;
};

// Which upgrade and stat raise the storage capacity of a resource.
class SettingsRecords::CapacityUpgradeDescriptor {
public:
    static CapacityUpgradeDescriptor Create(Game::ResourceType resourceType,
                                            Game::UpgradeType upgradeType, StatType statType) {
        CapacityUpgradeDescriptor descriptor;
        descriptor._resourceType = resourceType;
        descriptor._upgradeType = upgradeType;
        descriptor._statType = statType;
        return descriptor;
    }

    Game::ResourceType ResourceType() const { return _resourceType; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    Game::StatType StatType() const { return _statType; }

    template <class Self = CapacityUpgradeDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_upgradeType", &Self::_upgradeType, kAuthored),
                          Field("_statType", &Self::_statType, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    Game::StatType _statType = Game::StatType::None;
};

// A factory's bonus during a live event for premium players.
class SettingsRecords::FactoryEventPremiumBoostDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    std::int32_t ActiveFromLevel() const { return _activeFromLevel; }

    std::int32_t BonusValue() const { return _bonusValue; }

    template <class Self = FactoryEventPremiumBoostDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_activeFromLevel", &Self::_activeFromLevel, kAuthored),
                          Field("_bonusValue", &Self::_bonusValue, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    int _activeFromLevel = 0;
    int _bonusValue = 0;
};

// One grade item of the gem mines' library screen; no section holds these.
class SettingsRecords::ResourceMineGradeSettings {
public:
    enum class GradeType : std::int32_t {
        None = 0,
        IncreaseSpeed = 1,
        IncreaseMining = 2,
        UnlockMining = 3,
    };

    Game::ResourceType ResourceType() const { return _resourceType; }

    const ResourceSet& Price() const { return _price; }

    GradeType Type() const { return _gradeType; }

    float Value() const { return _gradeValue; }

    int Level() const { return _gradeLevel; }

    const std::string& GradeValueDescription() const { return _gradeValueDescription; }

    const std::string& GradeDescriptionKey() const { return _gradeDescriptionKey; }

    template <class Self = ResourceMineGradeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_price", &Self::_price, kAuthored),
                          Field("_gradeType", &Self::_gradeType, kAuthored),
                          Field("_gradeValue", &Self::_gradeValue, kAuthored),
                          Field("_gradeLevel", &Self::_gradeLevel, kAuthored),
                          Field("_gradeValueDescription", &Self::_gradeValueDescription, kAuthored),
                          Field("_gradeDescriptionKey", &Self::_gradeDescriptionKey, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    ResourceSet _price;
    GradeType _gradeType = GradeType::None;
    float _gradeValue = 0;
    int _gradeLevel = 0;
    std::string _gradeValueDescription;
    std::string _gradeDescriptionKey;
};

RUNTIME_TYPE_NAME(SettingsRecords::ResourceMineGradeSettings::GradeType,
                  "Game.GameSettings.ResourceMineGradeSettings.GradeType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SettingsRecords::ResourceMineGradeSettings::GradeType);

class ResourceFactoryAndMineSettings : public Loomwork::GameSettingsExternalSection {
public:
    using ResourceMineSettings = SettingsRecords::ResourceMineSettings;
    using SpecialMineSettings = SettingsRecords::SpecialMineSettings;
    using SpecialMineSettingsPreset = SettingsRecords::SpecialMineSettingsPreset;

    const SettingsRecords::MinesTimeSkipSettings& SpecialMineTimeSkipSettings() const {
        return _specialMineTimeSkipSettings;
    }

    bool CanSkipGemsMineTime() const { return _canSkipGemsMineTime; }

    ResourceType SkipGemsMineTimeMinuteCurrency() const { return _skipGemsMineTimeMinuteCurrency; }

    float SkipGemsMineTimeMinuteCost() const { return _skipGemsMineTimeMinuteCost; }

    // 2147483647 (no bound) for a value below 1.
    int SkipGemsMineTimeMinuteCostCap() const;

    const std::vector<SettingsRecords::SpecialMineSettingsMigration>&
    SpecialMineSettingsMigrations() const {
        return _specialMineSettingsMigrations;
    }

    const std::vector<SettingsRecords::DedicatedFactoryDescriptor>& DedicatedFactories() const {
        return _dedicatedFactories;
    }

    const std::vector<SettingsRecords::ResourceMineDescriptor>& SpecialMineFactories() const {
        return _specialMineFactories;
    }

    int PipelineFactoryOutcomeLimit() const { return _pipelineFactoryOutcomeLimit; }

    int FallbackFactoryStorageLimit() const { return _fallbackFactoryStorageLimit; }

    const std::vector<SettingsRecords::CapacityUpgradeDescriptor>&
    CapacityUpgradeDescriptors() const {
        return _capacityUpgradeDescriptors;
    }

    // The first descriptor of the resource, or null.
    const SettingsRecords::CapacityUpgradeDescriptor*
    TryGetCapacityUpgradeDescriptor(ResourceType type) const;

    const ResourceProcessingFarmDescriptor*
    GetResourceProcessingFarmDescriptor(AIAnimalType type) const;

    // The gem's tracks in the preset the player reads: the newest, or (for old players, when
    // switched on) the one of the save's special-mine data version; null without an entry.
    const SpecialMineSettings* GetSpecialMineSettings(ResourceType type) const;

    // The first preset serving the version, else the current one; null, with a warning,
    // without presets.
    const SpecialMineSettingsPreset* GetSpecialMineSettingsPreset(int version) const;

    // The last preset; null, with a warning, without presets.
    const SpecialMineSettingsPreset* GetActualSpecialMineSettingsPreset() const;

    const SettingsRecords::SpecialMineContent* GetSpecialMineContent(ResourceType type) const;

    const std::vector<ResourceMineSettings>& GetResourceMineSettings() const {
        return _resourceMineSettings;
    }

    const ResourceMineSettings* GetResourceMineSettings(ResourceType type) const;
    const ResourceMineSettings* GetResourceConvertingSettings(ResourceType type) const;

    // For the four gems, whether the save unlocked the matching mine upgrade; false for any
    // other resource without asking the save.
    bool IsResourceMineUnlocked(ResourceType type) const;

    const SettingsRecords::FactoryEventPremiumBoostDescriptor*
    GetFactoryEventPremiumBoostDescriptor(ResourceType type) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = ResourceFactoryAndMineSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceMineSettings", &Self::_resourceMineSettings, kAuthored),
            Field("_resourceConvertingFactorySettings", &Self::_resourceConvertingFactorySettings,
                  kAuthored),
            Field("_useOldSettingsForOldUsers", &Self::_useOldSettingsForOldUsers, kAuthored),
            Field("_canSkipGemsMineTime", &Self::_canSkipGemsMineTime, kAuthored),
            Field("_skipGemsMineTimeMinuteCurrency", &Self::_skipGemsMineTimeMinuteCurrency,
                  kAuthored),
            Field("_skipGemsMineTimeMinuteCost", &Self::_skipGemsMineTimeMinuteCost, kAuthored),
            Field("_skipGemsMineTimeMinuteCostCap", &Self::_skipGemsMineTimeMinuteCostCap,
                  kAuthored),
            Field("_specialMineSettingsPresets", &Self::_specialMineSettingsPresets, kAuthored),
            Field("_specialMineSettingsMigrations", &Self::_specialMineSettingsMigrations,
                  kAuthored),
            Field("_specialMineContent", &Self::_specialMineContent, kAuthoredNotRemote),
            Field("_specialMineFactories", &Self::_specialMineFactories, kAuthored),
            Field("_specialMineTimeSkipSettings", &Self::_specialMineTimeSkipSettings, kAuthored),
            Field("_dedicatedFactories", &Self::_dedicatedFactories, kAuthored),
            Field("_resourceProcessingFarmDescriptors", &Self::_resourceProcessingFarmDescriptors,
                  kAuthored),
            Field("_pipelineFactoryOutcomeLimit", &Self::_pipelineFactoryOutcomeLimit, kAuthored),
            Field("_fallbackFactoryStorageLimit", &Self::_fallbackFactoryStorageLimit, kAuthored),
            Field("_capacityUpgradeDescriptors", &Self::_capacityUpgradeDescriptors, kAuthored),
            Field("_factoryEventPremiumBoosts", &Self::_factoryEventPremiumBoosts, kAuthored),
        };
    }

private:
    std::vector<ResourceMineSettings> _resourceMineSettings;
    std::vector<ResourceMineSettings> _resourceConvertingFactorySettings;
    bool _useOldSettingsForOldUsers = false;
    bool _canSkipGemsMineTime = false;
    ResourceType _skipGemsMineTimeMinuteCurrency = ResourceType::Gold;
    float _skipGemsMineTimeMinuteCost = 1;
    int _skipGemsMineTimeMinuteCostCap = 0;
    std::vector<SpecialMineSettingsPreset> _specialMineSettingsPresets;
    std::vector<SettingsRecords::SpecialMineSettingsMigration> _specialMineSettingsMigrations;
    std::vector<SettingsRecords::SpecialMineContent> _specialMineContent;
    std::vector<SettingsRecords::ResourceMineDescriptor> _specialMineFactories;
    SettingsRecords::MinesTimeSkipSettings _specialMineTimeSkipSettings;
    std::vector<SettingsRecords::DedicatedFactoryDescriptor> _dedicatedFactories;
    std::vector<ResourceProcessingFarmDescriptor> _resourceProcessingFarmDescriptors;
    int _pipelineFactoryOutcomeLimit = 30;
    int _fallbackFactoryStorageLimit = 100;
    std::vector<SettingsRecords::CapacityUpgradeDescriptor> _capacityUpgradeDescriptors;
    std::vector<SettingsRecords::FactoryEventPremiumBoostDescriptor> _factoryEventPremiumBoosts;
};

RUNTIME_TYPE_NAME(ResourceFactoryAndMineSettings, "Game.ResourceFactoryAndMineSettings");

// The section's conversions compile once, in resource_factory_and_mine_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceFactoryAndMineSettings);

}  // namespace Game
