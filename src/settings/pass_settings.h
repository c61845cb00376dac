#pragma once

// The two season passes of the islands. The battle pass: passes that follow one another, one
// reward entry per day, premium and super-premium purchases, a colour theme, days that can be
// bought ahead. The farm pass (its own asset): passes whose stages are earned with points from
// pass missions, a premium purchase, bonus rewards after the last stage, a colour scheme, and a
// version, so that a season started under an older version keeps its old definition.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "host/framework/game_settings_external_section.h"
#include "platform/engine/color.h"
#include "platform/runtime/enum_traits.h"
#include "resources/daily_mission.h"
#include "resources/resource_set.h"
#include "resources/reward_settings.h"
#include "resources/target_daily_mission.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

enum class PassColor : std::int32_t {
    Purple = 0,
    Jade = 1,
    Blue = 2,
};
RUNTIME_TYPE_NAME(PassColor, "Game.PassColor");
RUNTIME_ENUM_MEMBERS(PassColor, Purple, Jade, Blue)

enum class FarmPassColorScheme : std::int32_t {
    Farm = 0,
    Lumber = 1,
    Fishing = 2,
    Mining = 3,
    Factory = 4,
    Production = 5,
};
RUNTIME_TYPE_NAME(FarmPassColorScheme, "Game.FarmPassColorScheme");
RUNTIME_ENUM_MEMBERS(FarmPassColorScheme, Farm, Lumber, Fishing, Mining, Factory, Production)

// One day or stage of a pass: the free reward, the premium one and (battle pass) the
// super-premium one.
class GameSettings::PremiumPassEntry {
public:
    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    // The reward at `index` clamped to the list; null, with a warning, for an empty list.
    const RewardSettings* GetReward(int index) const;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rewards", &PremiumPassEntry::_rewards, kAuthored)};
    }

private:
    std::vector<RewardSettings> _rewards;
};

// The older single-reward cell of a pass, which no current member holds.
class GameSettings::PremiumPassEntryCell {
public:
    static PremiumPassEntryCell Create(ResourceSet resource, std::string inventoryItem);
    static PremiumPassEntryCell Create(ResourceSet resource, std::string inventoryItem,
                                       std::string wardrobeItem, std::string backpack,
                                       std::string chestId, std::string buildingSkin,
                                       std::string blueprint, std::string pet);

    const ResourceSet& Resource() const { return _resource; }

    // A resource reward when the resource is valid, else a reward of the first id set (item,
    // outfit, bag, chest, building skin, blueprint, pet) with amount 0; a not-implemented error
    // for an empty cell.
    RewardSettings GetRewardSettings() const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = PremiumPassEntryCell;
        return std::tuple{Field("_resource", &T::_resource, kAuthored),
                          Field("_inventoryItem", &T::_inventoryItem, kAuthored),
                          Field("_wardrobeItem", &T::_wardrobeItem, kAuthored),
                          Field("_backpack", &T::_backpack, kAuthored),
                          Field("_chestID", &T::_chestID, kAuthored),
                          Field("_buildingSkin", &T::_buildingSkin, kAuthored),
                          Field("_blueprint", &T::_blueprint, kAuthored),
                          Field("_pet", &T::_pet, kAuthored)};
    }

private:
    ResourceSet _resource;
    std::string _inventoryItem;
    std::string _wardrobeItem;
    std::string _backpack;
    std::string _chestID;
    std::string _buildingSkin;
    std::string _blueprint;
    std::string _pet;
};

class GameSettings::BattlePassSet {
public:
    const std::string& PassID() const { return _passID; }

    const std::string& PassNameKey() const { return _passNameKey; }

    const std::string& PassPremiumIapID() const { return _passPremiumIapID; }

    const std::string& PassSuperPremiumIapID() const { return _passSuperPremiumIapID; }

    const std::string& PassPremiumNameKey() const { return _passPremiumNameKey; }

    PassColor PassColorType() const { return _passColorType; }

    const std::vector<PremiumPassEntry>& Entries() const { return _entries; }

    int Days() const { return static_cast<int>(_entries.size()); }

    // The localized name.
    std::string GetPassName() const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = BattlePassSet;
        return std::tuple{Field("_passID", &T::_passID, kAuthored),
                          Field("_passNameKey", &T::_passNameKey, kAuthored),
                          Field("_passPremiumIapID", &T::_passPremiumIapID, kAuthored),
                          Field("_passSuperPremiumIapID", &T::_passSuperPremiumIapID, kAuthored),
                          Field("_passPremiumNameKey", &T::_passPremiumNameKey, kAuthored),
                          Field("_passColorType", &T::_passColorType, kAuthored),
                          Field("_entries", &T::_entries, kAuthored)};
    }

private:
    std::string _passID;
    std::string _passNameKey;
    std::string _passPremiumIapID;
    std::string _passSuperPremiumIapID;
    std::string _passPremiumNameKey;
    PassColor _passColorType = PassColor::Purple;
    std::vector<PremiumPassEntry> _entries;
};

// The colour theme of the battle pass screen.
class GameSettings::PassScreenData {
public:
    PassColor PassColorType() const { return _passColorType; }

    Engine::Color HeadBackColor() const { return _headBackColor; }

    Engine::Color HeadShineColor() const { return _headShineColor; }

    Engine::Color StatusBackColor() const { return _statusBackColor; }

    Engine::Color StatusCellBackColor() const { return _statusCellBackColor; }

    Engine::Color StatusCellPurchasedBackColor() const { return _statusCellPurchasedBackColor; }

    Engine::Color ReachedZoneBackColor() const { return _reachedZoneBackColor; }

    Engine::Color ReachedZoneBackColor2() const { return _reachedZoneBackColor2; }

    Engine::Color ReachedZoneLineColor() const { return _reachedZoneLineColor; }

    Engine::Color ReachedZoneLineColor2() const { return _reachedZoneLineColor2; }

    Engine::Color ReachedLevelBackColor1() const { return _reachedLevelBackColor1; }

    Engine::Color ReachedLevelBackColor2() const { return _reachedLevelBackColor2; }

    Engine::Color LockedZoneBackColor() const { return _lockedZoneBackColor; }

    Engine::Color LockedZoneBackColor2() const { return _lockedZoneBackColor2; }

    Engine::Color LockedZoneLineColor() const { return _lockedZoneLineColor; }

    Engine::Color LockedZoneShineColor() const { return _lockedZoneShineColor; }

    Engine::Color ButtonBackColor1() const { return _buttonBackColor1; }

    Engine::Color ButtonBackColor2() const { return _buttonBackColor2; }

    Engine::Color BottomBackColor() const { return _bottomBackColor; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = PassScreenData;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_passColorType", &T::_passColorType, f),
            Field("_headBackColor", &T::_headBackColor, f),
            Field("_headShineColor", &T::_headShineColor, f),
            Field("_statusBackColor", &T::_statusBackColor, f),
            Field("_statusCellBackColor", &T::_statusCellBackColor, f),
            Field("_statusCellPurchasedBackColor", &T::_statusCellPurchasedBackColor, f),
            Field("_reachedZoneBackColor", &T::_reachedZoneBackColor, f),
            Field("_reachedZoneBackColor2", &T::_reachedZoneBackColor2, f),
            Field("_reachedZoneLineColor", &T::_reachedZoneLineColor, f),
            Field("_reachedZoneLineColor2", &T::_reachedZoneLineColor2, f),
            Field("_reachedLevelBackColor1", &T::_reachedLevelBackColor1, f),
            Field("_reachedLevelBackColor2", &T::_reachedLevelBackColor2, f),
            Field("_lockedZoneBackColor", &T::_lockedZoneBackColor, f),
            Field("_lockedZoneBackColor2", &T::_lockedZoneBackColor2, f),
            Field("_lockedZoneLineColor", &T::_lockedZoneLineColor, f),
            Field("_lockedZoneShineColor", &T::_lockedZoneShineColor, f),
            Field("_buttonBackColor1", &T::_buttonBackColor1, f),
            Field("_buttonBackColor2", &T::_buttonBackColor2, f),
            Field("_bottomBackColor", &T::_bottomBackColor, f),
        };
    }

private:
    PassColor _passColorType = PassColor::Purple;
    Engine::Color _headBackColor;
    Engine::Color _headShineColor;
    Engine::Color _statusBackColor;
    Engine::Color _statusCellBackColor;
    Engine::Color _statusCellPurchasedBackColor;
    Engine::Color _reachedZoneBackColor;
    Engine::Color _reachedZoneBackColor2;
    Engine::Color _reachedZoneLineColor;
    Engine::Color _reachedZoneLineColor2;
    Engine::Color _reachedLevelBackColor1;
    Engine::Color _reachedLevelBackColor2;
    Engine::Color _lockedZoneBackColor;
    Engine::Color _lockedZoneBackColor2;
    Engine::Color _lockedZoneLineColor;
    Engine::Color _lockedZoneShineColor;
    Engine::Color _buttonBackColor1;
    Engine::Color _buttonBackColor2;
    Engine::Color _bottomBackColor;
};

class GameSettings::BattlePassSettings {
public:
    bool IsEnabled() const { return _isEnabled; }

    const std::vector<BattlePassSet>& BattlePasses() const { return _battlePasses; }

    const RewardSettings& DefaultReward() const { return _defaultReward; }

    const std::string& MissionToUnlock() const { return _missionToUnlock; }

    const std::vector<ResourceSet>& DayUnlockPrices() const { return _dayUnlockPrices; }

    float BattlePassScreenShowTimeoutMinutes() const { return _battlePassScreenShowTimeoutMinutes; }

    const std::vector<PassScreenData>& PassScreens() const { return _passScreenData; }

    // Null when no pass has the id.
    const BattlePassSet* GetBattlePass(std::string_view passID) const;

    // The pass's place in the list from 1; 0 when absent.
    int GetBattlePassNumber(std::string_view passID) const;

    // The first theme of the colour, or null.
    const PassScreenData* GetPassScreenData(PassColor color) const;

    // The theme of the pass's colour; null for an unknown pass.
    const PassScreenData* GetPassScreenData(std::string_view passID) const;

    // The price at `index` clamped to the list; null, with a warning, for an empty list.
    const ResourceSet* GetDayUnlockPrice(int index) const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = BattlePassSettings;
        return std::tuple{
            Field("_isEnabled", &T::_isEnabled, kAuthored),
            Field("_battlePasses", &T::_battlePasses, kAuthored),
            Field("_defaultReward", &T::_defaultReward, kAuthored),
            Field("_missionToUnlock", &T::_missionToUnlock, kAuthored),
            Field("_dayUnlockPrices", &T::_dayUnlockPrices, kAuthored),
            Field("_battlePassScreenShowTimeoutMinutes", &T::_battlePassScreenShowTimeoutMinutes,
                  kAuthored),
            Field("_passScreenData", &T::_passScreenData, kAuthoredNotRemote),
        };
    }

private:
    bool _isEnabled = true;
    std::vector<BattlePassSet> _battlePasses;
    RewardSettings _defaultReward;
    std::string _missionToUnlock;
    std::vector<ResourceSet> _dayUnlockPrices;
    float _battlePassScreenShowTimeoutMinutes = 0;
    std::vector<PassScreenData> _passScreenData;
};

class FarmPassSet {
public:
    const std::string& PassID() const { return _passID; }

    const std::string& PassNameKey() const { return _passNameKey; }

    const std::string& PassPremiumIapID() const { return _passPremiumIapID; }

    const std::string& PassPremiumNameKey() const { return _passPremiumNameKey; }

    const std::vector<GameSettings::PremiumPassEntry>& Entries() const { return _entries; }

    int Days() const { return static_cast<int>(_entries.size()); }

    FarmPassColorScheme ColorScheme() const { return _colorScheme; }

    int Version() const { return _version; }

    int StartPoints() const { return _startPoints; }

    int PointsForReward() const { return _pointsForReward; }

    int TotalBaseMissions() const { return _totalBaseMissions; }

    int TotalPassMissions() const { return _totalPassMissions; }

    int BasePoints() const { return _basePoints; }

    int PassPoints() const { return _passPoints; }

    float BenefitSize() const { return _benefitSize; }

    bool IsBonusRewardsEnabled() const { return _isBonusRewardsEnabled; }

    const std::string& BonusChestID() const { return _bonusChestID; }

    int BonusRewardPoints() const { return _bonusRewardPoints; }

    const std::vector<TargetDailyMission>& Missions() const { return _missions; }

    const std::vector<RewardSettings>& PremiumPreviewRewards() const {
        return _premiumPreviewRewards;
    }

    // The first mission of the id, or null.
    const TargetDailyMission* GetMission(std::string_view id) const;

    // The localized name; "" without a name key.
    std::string GetPassName() const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FarmPassSet;
        return std::tuple{
            Field("_passID", &T::_passID, kAuthored),
            Field("_passNameKey", &T::_passNameKey, kAuthored),
            Field("_passPremiumIapID", &T::_passPremiumIapID, kAuthored),
            Field("_passPremiumNameKey", &T::_passPremiumNameKey, kAuthored),
            Field("_entries", &T::_entries, kAuthored),
            Field("_colorScheme", &T::_colorScheme, kAuthored),
            Field("_version", &T::_version, kAuthored),
            Field("_startPoints", &T::_startPoints, kAuthored),
            Field("_pointsForReward", &T::_pointsForReward, kAuthored),
            Field("_totalBaseMissions", &T::_totalBaseMissions, kAuthored),
            Field("_totalPassMissions", &T::_totalPassMissions, kAuthored),
            Field("_basePoints", &T::_basePoints, kAuthored),
            Field("_passPoints", &T::_passPoints, kAuthored),
            Field("_benefitSize", &T::_benefitSize, kAuthored),
            Field("_isBonusRewardsEnabled", &T::_isBonusRewardsEnabled, kAuthored),
            Field("_bonusChestID", &T::_bonusChestID, kAuthored),
            Field("_bonusRewardPoints", &T::_bonusRewardPoints, kAuthored),
            Field("_missions", &T::_missions, kAuthored),
            Field("_premiumPreviewRewards", &T::_premiumPreviewRewards, kAuthored),
        };
    }

private:
    std::string _passID;
    std::string _passNameKey;
    std::string _passPremiumIapID;
    std::string _passPremiumNameKey;
    std::vector<GameSettings::PremiumPassEntry> _entries;
    FarmPassColorScheme _colorScheme = FarmPassColorScheme::Farm;
    int _version = 0;
    int _startPoints = 0;
    int _pointsForReward = 0;
    int _totalBaseMissions = 3;
    int _totalPassMissions = 2;
    int _basePoints = 5;
    int _passPoints = 25;
    float _benefitSize = 800;
    bool _isBonusRewardsEnabled = false;
    std::string _bonusChestID;
    int _bonusRewardPoints = 0;
    std::vector<TargetDailyMission> _missions;
    std::vector<RewardSettings> _premiumPreviewRewards;
};

RUNTIME_TYPE_NAME(FarmPassSet, "Game.FarmPassSet");

// The weights of a mission group when pass missions are drawn.
class MissionWeight {
public:
    static constexpr const char* TitleProp = "_missionGroup";

    DailyMission::MissionGroup MissionGroup() const { return _missionGroup; }

    float BaseWeight() const { return _baseWeight; }

    float PassWeight() const { return _passWeight; }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionGroup", &MissionWeight::_missionGroup, kAuthored),
                          Field("_baseWeight", &MissionWeight::_baseWeight, kAuthored),
                          Field("_passWeight", &MissionWeight::_passWeight, kAuthored)};
    }

private:
    DailyMission::MissionGroup _missionGroup = DailyMission::MissionGroup::CollectResources;
    float _baseWeight = 0;
    float _passWeight = 0;
};

// The colours and icons of a farm pass screen scheme.
class GameSettings::FarmPassScreenData {
public:
    FarmPassColorScheme ColorScheme() const { return _colorScheme; }

    Engine::Color OutlineColor0() const { return _outlineColor0; }

    Engine::Color OutlineColor1() const { return _outlineColor1; }

    const SpriteReference& ResourceIcon() const { return _resourceIcon; }

    // The season icon that a starting season copies.
    const SpriteReference& UiIcon() const { return _uiIcon; }

    Engine::Color RewardsBackColor1() const { return _rewardsBackColor1; }

    Engine::Color RewardsPatternColor1() const { return _rewardsPatternColor1; }

    Engine::Color ContentFadeColor() const { return _contentFadeColor; }

    Engine::Color RewardsSlotButtonFillColor() const { return _rewardsSlotButtonFillColor; }

    Engine::Color RewardsSlotButtonSideColor() const { return _rewardsSlotButtonSideColor; }

    Engine::Color MissionViewFillColor() const { return _missionViewFillColor; }

    Engine::Color MissionViewResourceBackColor() const { return _missionViewResourceBackColor; }

    Engine::Color MissionViewProgressBackColor() const { return _missionViewProgressBackColor; }

    const Tarn::ColorScheme& BannerScheme() const { return _bannerScheme; }

    const Tarn::ColorScheme& PremiumScreenScheme() const { return _premiumScreenScheme; }

    const ChestLootScreenColorSchemeReference& ChestScreenColorScheme() const {
        return _chestScreenColorScheme;
    }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FarmPassScreenData;
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_colorScheme", &T::_colorScheme, f),
            Field("_outlineColor0", &T::_outlineColor0, f),
            Field("_outlineColor1", &T::_outlineColor1, f),
            Field("_resourceIcon", &T::_resourceIcon, f),
            Field("_uiIcon", &T::_uiIcon, f),
            Field("_rewardsBackColor1", &T::_rewardsBackColor1, f),
            Field("_rewardsPatternColor1", &T::_rewardsPatternColor1, f),
            Field("_contentFadeColor", &T::_contentFadeColor, f),
            Field("_rewardsSlotButtonFillColor", &T::_rewardsSlotButtonFillColor, f),
            Field("_rewardsSlotButtonSideColor", &T::_rewardsSlotButtonSideColor, f),
            Field("_missionViewFillColor", &T::_missionViewFillColor, f),
            Field("_missionViewResourceBackColor", &T::_missionViewResourceBackColor, f),
            Field("_missionViewProgressBackColor", &T::_missionViewProgressBackColor, f),
            Field("_bannerScheme", &T::_bannerScheme, f),
            Field("_premiumScreenScheme", &T::_premiumScreenScheme, f),
            Field("_chestScreenColorScheme", &T::_chestScreenColorScheme, f),
        };
    }

private:
    FarmPassColorScheme _colorScheme = FarmPassColorScheme::Farm;
    Engine::Color _outlineColor0;
    Engine::Color _outlineColor1;
    SpriteReference _resourceIcon;
    SpriteReference _uiIcon;
    Engine::Color _rewardsBackColor1;
    Engine::Color _rewardsPatternColor1;
    Engine::Color _contentFadeColor;
    Engine::Color _rewardsSlotButtonFillColor;
    Engine::Color _rewardsSlotButtonSideColor;
    Engine::Color _missionViewFillColor;
    Engine::Color _missionViewResourceBackColor;
    Engine::Color _missionViewProgressBackColor;
    Tarn::ColorScheme _bannerScheme;
    Tarn::ColorScheme _premiumScreenScheme;
    ChestLootScreenColorSchemeReference _chestScreenColorScheme;
};

class FarmPassSettings : public Loomwork::GameSettingsExternalSection {
public:
    bool IsEnabled() const { return _isEnabled; }

    // The current definitions, without the fall-back of started seasons (save migrations).
    const std::vector<FarmPassSet>& GetActualFarmPasses() const { return _farmPasses; }

    const std::vector<FarmPassSet>& FarmPassFallback() const { return _farmPassFallback; }

    const std::vector<MissionWeight>& MissionWeights() const { return _missionWeights; }

    const RewardSettings& DefaultReward() const { return _defaultReward; }

    const std::vector<DailyMission::MissionType>& BannedMissions() const { return _bannedMissions; }

    const std::string& MissionToUnlock() const { return _missionToUnlock; }

    float UpgradePriceMultiplier() const { return _upgradePriceMultiplier; }

    float FarmPassScreenShowTimeoutMinutes() const { return _farmPassScreenShowTimeoutMinutes; }

    bool UsePremiumScreen() const { return _usePremiumScreen; }

    const std::vector<GameSettings::FarmPassScreenData>& PassScreens() const {
        return _passScreenData;
    }

    // The effective passes: each current pass, except that a pass whose season in the save has
    // started under another version is replaced by the fall-back of that id and version when
    // there is one. Built on first read and kept until ResetFarmPassCache(), so a season that
    // starts later in the run does not change it.
    const std::vector<FarmPassSet>& FarmPasses() const;

    void ResetFarmPassCache() { _farmPassCache.reset(); }

    // With a version: the first effective pass of that id and version. Without one: the pass of
    // that id with the highest version, the earlier on a tie. Null when none matches.
    const FarmPassSet* FindRelevantFarmPassSet(std::string_view passId,
                                               std::optional<int> version) const;

    // The first screen scheme of the value, or null.
    const GameSettings::FarmPassScreenData* GetFarmPassScreenData(FarmPassColorScheme scheme) const;

    // False for banned mission types.
    bool IsFarmPassMissionAllowed(DailyMission::MissionType type) const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FarmPassSettings;
        return std::tuple{
            Field("_isEnabled", &T::_isEnabled, kAuthored),
            Field("_farmPasses", &T::_farmPasses, kAuthored),
            Field("_farmPassFallback", &T::_farmPassFallback, kAuthored),
            Field("_missionWeights", &T::_missionWeights, kAuthored),
            Field("_defaultReward", &T::_defaultReward, kAuthored),
            Field("_bannedMissions", &T::_bannedMissions, kAuthored),
            Field("_missionToUnlock", &T::_missionToUnlock, kAuthored),
            Field("_upgradePriceMultiplier", &T::_upgradePriceMultiplier, kAuthored),
            Field("_farmPassScreenShowTimeoutMinutes", &T::_farmPassScreenShowTimeoutMinutes,
                  kAuthored),
            Field("_usePremiumScreen", &T::_usePremiumScreen, kAuthored),
            Field("_passScreenData", &T::_passScreenData, kAuthoredNotRemote),
        };
    }

private:
    bool _isEnabled = true;
    std::vector<FarmPassSet> _farmPasses;
    std::vector<FarmPassSet> _farmPassFallback;
    std::vector<MissionWeight> _missionWeights;
    RewardSettings _defaultReward;
    std::vector<DailyMission::MissionType> _bannedMissions;
    std::string _missionToUnlock;
    float _upgradePriceMultiplier = 2;
    float _farmPassScreenShowTimeoutMinutes = 0;
    bool _usePremiumScreen = false;
    std::vector<GameSettings::FarmPassScreenData> _passScreenData;
    // Copies of the effective passes, so that a remote change of the lists leaves them valid.
    mutable std::optional<std::vector<FarmPassSet>> _farmPassCache;
};

RUNTIME_TYPE_NAME(FarmPassSettings, "Game.FarmPassSettings");

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::BattlePassSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmPassSettings);

}  // namespace Game
