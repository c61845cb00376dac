/*
 * Models both passes as records with private fields, read-only accessors and a Fields() tuple that
 * describes the fields to the runtime. BattlePassSettings and FarmPassSettings are the roots: each
 * owns its passes and screen themes, and a pass is tied to its theme by a shared enum value rather
 * than by a pointer. Lookups hand out pointers and references into these lists, so they hold only
 * while the lists stay unchanged. The farm pass root also keeps a cache of effective passes,
 * filled on first read and dropped by ResetFarmPassCache().
 */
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
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/reward_settings.h"
#include "resources/target_daily_mission.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "settings/daily_mission.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

// Ties a battle pass to its screen theme: both carry a value of this type, and GetPassScreenData()
// matches the two. The numbers are written out, so reordering the lines changes no value.
enum class PassColor : std::int32_t {
    Purple = 0,
    Jade = 1,
    Blue = 2,
};
RUNTIME_TYPE_NAME(PassColor, "Game.PassColor");
// The list of names is in pass_settings.cc and has to be kept in step with the enumerators above.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PassColor);

// Plays the same part for farm passes: a pass names a scheme, and GetFarmPassScreenData() finds
// the colours and icons that carry the same value.
enum class FarmPassColorScheme : std::int32_t {
    Farm = 0,
    Lumber = 1,
    Fishing = 2,
    Mining = 3,
    Factory = 4,
    Production = 5,
};
RUNTIME_TYPE_NAME(FarmPassColorScheme, "Game.FarmPassColorScheme");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(FarmPassColorScheme);

// One day or stage of a pass: the free reward, the premium one and (battle pass) the
// super-premium one.
class SettingsRecords::PremiumPassEntry {
public:
    // The list as authored, which may be empty or shorter than a caller expects. Use GetReward()
    // where the index may run past the end: with two rewards, index 2 gives the second one again.
    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    // The reward at `index` clamped to the list; null, with a warning, for an empty list.
    const RewardSettings* GetReward(int index) const;

    // Each authored member needs an entry here, since code that walks the tuple can't see one that
    // is left out. The string is a separate key, so renaming a member does not rename its data.
    template <class Self = PremiumPassEntry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    std::vector<RewardSettings> _rewards;
};

// The older single-reward cell of a pass, which no current member holds.
class SettingsRecords::PremiumPassEntryCell {
public:
    // Leaves all the other ids empty, so the item is used only when the resource is not valid.
    static PremiumPassEntryCell Create(ResourceSet resource, std::string inventoryItem);
    // The seven ids are all strings, so the compiler can't catch two that are swapped. The order
    // is the one in which GetRewardSettings() tries them.
    static PremiumPassEntryCell Create(ResourceSet resource, std::string inventoryItem,
                                       std::string wardrobeItem, std::string backpack,
                                       std::string chestId, std::string buildingSkin,
                                       std::string blueprint, std::string pet);

    // May be invalid, in which case GetRewardSettings() goes on to the ids.
    const ResourceSet& Resource() const { return _resource; }

    // A resource reward when the resource is valid, else a reward of the first id set (item,
    // outfit, bag, chest, building skin, blueprint, pet) with amount 0; a not-implemented error
    // for an empty cell.
    RewardSettings GetRewardSettings() const;

    // The factories do not set flags or keys: this tuple is the only place that links each member
    // to its data name.
    template <class Self = PremiumPassEntryCell>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resource", &Self::_resource, kAuthored),
                          Field("_inventoryItem", &Self::_inventoryItem, kAuthored),
                          Field("_wardrobeItem", &Self::_wardrobeItem, kAuthored),
                          Field("_backpack", &Self::_backpack, kAuthored),
                          Field("_chestID", &Self::_chestID, kAuthored),
                          Field("_buildingSkin", &Self::_buildingSkin, kAuthored),
                          Field("_blueprint", &Self::_blueprint, kAuthored),
                          Field("_pet", &Self::_pet, kAuthored)};
    }

private:
    // Takes precedence over every id below when it is valid.
    ResourceSet _resource;
    // From here down the ids are tried in the order of declaration, and an empty string means that
    // the id is not set.
    std::string _inventoryItem;
    // Becomes a reward of type Outfit.
    std::string _wardrobeItem;
    // Becomes a reward of type Bag.
    std::string _backpack;
    std::string _chestID;
    std::string _buildingSkin;
    std::string _blueprint;
    std::string _pet;
};

// One battle pass: its id, name keys, purchase ids, theme colour and daily entries. It stores no
// length, because the number of entries is the length.
class SettingsRecords::BattlePassSet {
public:
    // The key of GetBattlePass(). It should be unique, as a later pass with the same id can't be
    // reached through that lookup.
    const std::string& PassID() const { return _passID; }

    // The localization key, not text to display; GetPassName() gives the text.
    const std::string& PassNameKey() const { return _passNameKey; }

    const std::string& PassPremiumIapID() const { return _passPremiumIapID; }

    const std::string& PassSuperPremiumIapID() const { return _passSuperPremiumIapID; }

    const std::string& PassPremiumNameKey() const { return _passPremiumNameKey; }

    // Selects the screen theme through BattlePassSettings::GetPassScreenData().
    PassColor PassColorType() const { return _passColorType; }

    const std::vector<PremiumPassEntry>& Entries() const { return _entries; }

    // Derived from the entries, so adding an entry makes the pass longer. With 30 entries it
    // returns 30, and the valid entry indices are 0 to 29.
    int Days() const { return static_cast<int>(_entries.size()); }

    // The localized name.
    std::string GetPassName() const;

    // The `_entries` field nests records that describe themselves with their own Fields().
    template <class Self = BattlePassSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_passID", &Self::_passID, kAuthored),
                          Field("_passNameKey", &Self::_passNameKey, kAuthored),
                          Field("_passPremiumIapID", &Self::_passPremiumIapID, kAuthored),
                          Field("_passSuperPremiumIapID", &Self::_passSuperPremiumIapID, kAuthored),
                          Field("_passPremiumNameKey", &Self::_passPremiumNameKey, kAuthored),
                          Field("_passColorType", &Self::_passColorType, kAuthored),
                          Field("_entries", &Self::_entries, kAuthored)};
    }

private:
    std::string _passID;
    std::string _passNameKey;
    std::string _passPremiumIapID;
    std::string _passSuperPremiumIapID;
    std::string _passPremiumNameKey;
    // A pass that sets no colour therefore looks up the Purple theme.
    PassColor _passColorType = PassColor::Purple;
    // The position in the list is the day, counted from 0, so reordering the entries moves rewards
    // to other days.
    std::vector<PremiumPassEntry> _entries;
};

// The colour theme of the battle pass screen.
class SettingsRecords::PassScreenData {
public:
    // The key that theme lookups compare. If two themes share a colour, the later one is not
    // found.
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

    template <class Self = PassScreenData>
    static constexpr auto Fields() {
        using Runtime::Field;
        // One flag serves the whole theme, unlike the pass records, which use kAuthored. A colour
        // added to the tuple should take `f` as well, to be treated like its neighbours.
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_passColorType", &Self::_passColorType, f),
            Field("_headBackColor", &Self::_headBackColor, f),
            Field("_headShineColor", &Self::_headShineColor, f),
            Field("_statusBackColor", &Self::_statusBackColor, f),
            Field("_statusCellBackColor", &Self::_statusCellBackColor, f),
            Field("_statusCellPurchasedBackColor", &Self::_statusCellPurchasedBackColor, f),
            Field("_reachedZoneBackColor", &Self::_reachedZoneBackColor, f),
            Field("_reachedZoneBackColor2", &Self::_reachedZoneBackColor2, f),
            Field("_reachedZoneLineColor", &Self::_reachedZoneLineColor, f),
            Field("_reachedZoneLineColor2", &Self::_reachedZoneLineColor2, f),
            Field("_reachedLevelBackColor1", &Self::_reachedLevelBackColor1, f),
            Field("_reachedLevelBackColor2", &Self::_reachedLevelBackColor2, f),
            Field("_lockedZoneBackColor", &Self::_lockedZoneBackColor, f),
            Field("_lockedZoneBackColor2", &Self::_lockedZoneBackColor2, f),
            Field("_lockedZoneLineColor", &Self::_lockedZoneLineColor, f),
            Field("_lockedZoneShineColor", &Self::_lockedZoneShineColor, f),
            Field("_buttonBackColor1", &Self::_buttonBackColor1, f),
            Field("_buttonBackColor2", &Self::_buttonBackColor2, f),
            Field("_bottomBackColor", &Self::_bottomBackColor, f),
        };
    }

private:
    // Left at its default, a theme answers for Purple, and it hides a later Purple theme because
    // the first match wins.
    PassColor _passColorType = PassColor::Purple;
    // The colours have no initial value here, so what they start with is up to Engine::Color.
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

// The root of the battle pass data. It owns the passes, their themes and the prices of days, and
// its lookups return pointers into these vectors, so nothing found here may be kept once the
// vectors change.
class SettingsRecords::BattlePassSettings {
public:
    // Reports the switch only. The lookups below work the same when it is off, so callers have to
    // test it themselves.
    bool IsEnabled() const { return _isEnabled; }

    // The order matters: GetBattlePassNumber() derives a pass's number from its place here, so
    // inserting a pass at the front raises the number of each pass after it by one.
    const std::vector<BattlePassSet>& BattlePasses() const { return _battlePasses; }

    // No lookup in this class substitutes this reward: a failed one returns null, and applying the
    // default is left to the caller.
    const RewardSettings& DefaultReward() const { return _defaultReward; }

    const std::string& MissionToUnlock() const { return _missionToUnlock; }

    // The raw list. GetDayUnlockPrice() is the bounded way to read it, and repeats the last price
    // for higher indices.
    const std::vector<ResourceSet>& DayUnlockPrices() const { return _dayUnlockPrices; }

    // Fractions are allowed: 0.5 stands for thirty seconds.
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

    // The themes are the one field here with kAuthoredNotRemote, which agrees with the flag on the
    // fields inside PassScreenData.
    template <class Self = BattlePassSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_battlePasses", &Self::_battlePasses, kAuthored),
            Field("_defaultReward", &Self::_defaultReward, kAuthored),
            Field("_missionToUnlock", &Self::_missionToUnlock, kAuthored),
            Field("_dayUnlockPrices", &Self::_dayUnlockPrices, kAuthored),
            Field("_battlePassScreenShowTimeoutMinutes", &Self::_battlePassScreenShowTimeoutMinutes,
                  kAuthored),
            Field("_passScreenData", &Self::_passScreenData, kAuthoredNotRemote),
        };
    }

private:
    // On unless the data says otherwise.
    bool _isEnabled = true;
    std::vector<BattlePassSet> _battlePasses;
    RewardSettings _defaultReward;
    std::string _missionToUnlock;
    // The last price also covers each index beyond the list, so appending one changes what those
    // indices cost.
    std::vector<ResourceSet> _dayUnlockPrices;
    float _battlePassScreenShowTimeoutMinutes = 0;
    std::vector<PassScreenData> _passScreenData;
};

// One version of a farm pass. The id and the version together identify it: the current list and
// the fall-back list can both hold the same id under different versions, and
// FarmPassSettings::FarmPasses() decides which one applies.
class FarmPassSet {
public:
    // Not enough by itself to pick a definition from the fall-back list, where the version must
    // match too.
    const std::string& PassID() const { return _passID; }

    const std::string& PassNameKey() const { return _passNameKey; }

    const std::string& PassPremiumIapID() const { return _passPremiumIapID; }

    const std::string& PassPremiumNameKey() const { return _passPremiumNameKey; }

    // Entries use the same record as the battle pass, so GetReward() clamps its index here as
    // well.
    const std::vector<SettingsRecords::PremiumPassEntry>& Entries() const { return _entries; }

    // Counts the entries, which for this pass are the stages earned with points.
    int Days() const { return static_cast<int>(_entries.size()); }

    // Selects the colours and icons through FarmPassSettings::GetFarmPassScreenData().
    FarmPassColorScheme ColorScheme() const { return _colorScheme; }

    // Compared for equality with the version a season started under, and by size when the newest
    // pass is wanted. A changed definition therefore needs a higher number, with the old one moved
    // to the fall-back list, if started seasons are to keep it.
    int Version() const { return _version; }

    int StartPoints() const { return _startPoints; }

    int PointsForReward() const { return _pointsForReward; }

    int TotalBaseMissions() const { return _totalBaseMissions; }

    int TotalPassMissions() const { return _totalPassMissions; }

    int BasePoints() const { return _basePoints; }

    int PassPoints() const { return _passPoints; }

    float BenefitSize() const { return _benefitSize; }

    // Reports the switch only: BonusChestID() and BonusRewardPoints() return their stored values
    // even when it is off.
    bool IsBonusRewardsEnabled() const { return _isBonusRewardsEnabled; }

    const std::string& BonusChestID() const { return _bonusChestID; }

    int BonusRewardPoints() const { return _bonusRewardPoints; }

    // Order counts only for missions that share an id, where GetMission() returns the earlier one.
    const std::vector<TargetDailyMission>& Missions() const { return _missions; }

    const std::vector<RewardSettings>& PremiumPreviewRewards() const {
        return _premiumPreviewRewards;
    }

    // The first mission of the id, or null.
    const TargetDailyMission* GetMission(std::string_view id) const;

    // The localized name; "" without a name key.
    std::string GetPassName() const;

    // FarmPasses() copies whole records, so a member added to this class follows into the cache
    // without further work, but it still needs an entry here to be described to the runtime.
    template <class Self = FarmPassSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_passID", &Self::_passID, kAuthored),
            Field("_passNameKey", &Self::_passNameKey, kAuthored),
            Field("_passPremiumIapID", &Self::_passPremiumIapID, kAuthored),
            Field("_passPremiumNameKey", &Self::_passPremiumNameKey, kAuthored),
            Field("_entries", &Self::_entries, kAuthored),
            Field("_colorScheme", &Self::_colorScheme, kAuthored),
            Field("_version", &Self::_version, kAuthored),
            Field("_startPoints", &Self::_startPoints, kAuthored),
            Field("_pointsForReward", &Self::_pointsForReward, kAuthored),
            Field("_totalBaseMissions", &Self::_totalBaseMissions, kAuthored),
            Field("_totalPassMissions", &Self::_totalPassMissions, kAuthored),
            Field("_basePoints", &Self::_basePoints, kAuthored),
            Field("_passPoints", &Self::_passPoints, kAuthored),
            Field("_benefitSize", &Self::_benefitSize, kAuthored),
            Field("_isBonusRewardsEnabled", &Self::_isBonusRewardsEnabled, kAuthored),
            Field("_bonusChestID", &Self::_bonusChestID, kAuthored),
            Field("_bonusRewardPoints", &Self::_bonusRewardPoints, kAuthored),
            Field("_missions", &Self::_missions, kAuthored),
            Field("_premiumPreviewRewards", &Self::_premiumPreviewRewards, kAuthored),
        };
    }

private:
    std::string _passID;
    std::string _passNameKey;
    std::string _passPremiumIapID;
    std::string _passPremiumNameKey;
    std::vector<SettingsRecords::PremiumPassEntry> _entries;
    FarmPassColorScheme _colorScheme = FarmPassColorScheme::Farm;
    // A pass without an authored version is version 0, so any positive version of the same id is
    // preferred to it when no version is asked for.
    int _version = 0;
    int _startPoints = 0;
    int _pointsForReward = 0;
    // This and the next four fields start at non-zero values, so a default-built pass already has
    // mission counts of 3 and 2 and points of 5 and 25.
    int _totalBaseMissions = 3;
    int _totalPassMissions = 2;
    int _basePoints = 5;
    int _passPoints = 25;
    float _benefitSize = 800;
    // Bonus rewards are off by default, which goes with the empty chest id and the 0 points below.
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
    // Repeats the key of the first field in Fields(). Change the two together, or the title will
    // name a field that does not exist.
    static constexpr const char* TitleProp = "_missionGroup";

    // The accessor has the same name as the enum it returns, so the type is written with its
    // DailyMission qualifier.
    DailyMission::MissionGroup MissionGroup() const { return _missionGroup; }

    // Independent of PassWeight(): nothing here makes the weights of a group, or of the whole
    // list, add up to 1.
    float BaseWeight() const { return _baseWeight; }

    float PassWeight() const { return _passWeight; }

    template <class Self = MissionWeight>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionGroup", &Self::_missionGroup, kAuthored),
                          Field("_baseWeight", &Self::_baseWeight, kAuthored),
                          Field("_passWeight", &Self::_passWeight, kAuthored)};
    }

private:
    // An entry that names no group counts as CollectResources.
    DailyMission::MissionGroup _missionGroup = DailyMission::MissionGroup::CollectResources;
    // With both weights at 0, an entry has no weight until the data gives it one.
    float _baseWeight = 0;
    float _passWeight = 0;
};

// The colours and icons of a farm pass screen scheme.
class SettingsRecords::FarmPassScreenData {
public:
    // The key that GetFarmPassScreenData() compares; the first entry with the wanted value is
    // used.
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

    // A whole colour scheme rather than a single colour, returned by reference to avoid a copy.
    // The reference lasts as long as this record does.
    const Tarn::ColorScheme& BannerScheme() const { return _bannerScheme; }

    const Tarn::ColorScheme& PremiumScreenScheme() const { return _premiumScreenScheme; }

    const ChestLootScreenColorSchemeReference& ChestScreenColorScheme() const {
        return _chestScreenColorScheme;
    }

    template <class Self = FarmPassScreenData>
    static constexpr auto Fields() {
        using Runtime::Field;
        // As in the battle pass theme, one flag is shared by the whole tuple, and a new entry
        // should use it too.
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{
            Field("_colorScheme", &Self::_colorScheme, f),
            Field("_outlineColor0", &Self::_outlineColor0, f),
            Field("_outlineColor1", &Self::_outlineColor1, f),
            Field("_resourceIcon", &Self::_resourceIcon, f),
            Field("_uiIcon", &Self::_uiIcon, f),
            Field("_rewardsBackColor1", &Self::_rewardsBackColor1, f),
            Field("_rewardsPatternColor1", &Self::_rewardsPatternColor1, f),
            Field("_contentFadeColor", &Self::_contentFadeColor, f),
            Field("_rewardsSlotButtonFillColor", &Self::_rewardsSlotButtonFillColor, f),
            Field("_rewardsSlotButtonSideColor", &Self::_rewardsSlotButtonSideColor, f),
            Field("_missionViewFillColor", &Self::_missionViewFillColor, f),
            Field("_missionViewResourceBackColor", &Self::_missionViewResourceBackColor, f),
            Field("_missionViewProgressBackColor", &Self::_missionViewProgressBackColor, f),
            Field("_bannerScheme", &Self::_bannerScheme, f),
            Field("_premiumScreenScheme", &Self::_premiumScreenScheme, f),
            Field("_chestScreenColorScheme", &Self::_chestScreenColorScheme, f),
        };
    }

private:
    // An entry left at this default answers for the Farm scheme and, placed first, hides the real
    // Farm entry.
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

// The root of the farm pass data, with the current definitions, the older ones and a cache that
// combines them. FarmPasses() is const yet writes that cache without a lock, so its first read
// must not run on two threads at once.
class FarmPassSettings : public Loomwork::GameSettingsExternalSection {
public:
    // Only reports the switch: FarmPasses() builds its list and the lookups answer even when it is
    // off.
    bool IsEnabled() const { return _isEnabled; }

    // The current definitions, without the fall-back of started seasons (save migrations).
    const std::vector<FarmPassSet>& GetActualFarmPasses() const { return _farmPasses; }

    // The older definitions as authored. FarmPasses() reads them only for a season that started
    // under a version other than the current one, so removing an entry moves such a season to the
    // current definition.
    const std::vector<FarmPassSet>& FarmPassFallback() const { return _farmPassFallback; }

    // Plain authored data: this class neither merges repeated groups nor checks the weights.
    const std::vector<MissionWeight>& MissionWeights() const { return _missionWeights; }

    const RewardSettings& DefaultReward() const { return _defaultReward; }

    // The raw list; IsFarmPassMissionAllowed() is the test to use for a single type.
    const std::vector<DailyMission::MissionType>& BannedMissions() const { return _bannedMissions; }

    const std::string& MissionToUnlock() const { return _missionToUnlock; }

    // A factor rather than a price: at the default of 2, a base cost of 10 would become 20.
    float UpgradePriceMultiplier() const { return _upgradePriceMultiplier; }

    float FarmPassScreenShowTimeoutMinutes() const { return _farmPassScreenShowTimeoutMinutes; }

    bool UsePremiumScreen() const { return _usePremiumScreen; }

    const std::vector<SettingsRecords::FarmPassScreenData>& PassScreens() const {
        return _passScreenData;
    }

    // The effective passes: each current pass, except that a pass whose season in the save has
    // started under another version is replaced by the fall-back of that id and version when
    // there is one. Built on first read and kept until ResetFarmPassCache(), so a season that
    // starts later in the run does not change it.
    const std::vector<FarmPassSet>& FarmPasses() const;

    // Destroys the cached copies, so references from FarmPasses() and pointers from
    // FindRelevantFarmPassSet() are dead after this call. The next read builds the list again from
    // the lists and season versions of that moment.
    void ResetFarmPassCache() { _farmPassCache.reset(); }

    // With a version: the first effective pass of that id and version. Without one: the pass of
    // that id with the highest version, the earlier on a tie. Null when none matches.
    const FarmPassSet* FindRelevantFarmPassSet(std::string_view passId,
                                               std::optional<int> version) const;

    // The first screen scheme of the value, or null.
    const SettingsRecords::FarmPassScreenData*
    GetFarmPassScreenData(FarmPassColorScheme scheme) const;

    // False for banned mission types.
    bool IsFarmPassMissionAllowed(DailyMission::MissionType type) const;

    // The cache is left out on purpose of the tuple's role: it is derived from the two pass lists
    // and the save, and is not authored data.
    template <class Self = FarmPassSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_farmPasses", &Self::_farmPasses, kAuthored),
            Field("_farmPassFallback", &Self::_farmPassFallback, kAuthored),
            Field("_missionWeights", &Self::_missionWeights, kAuthored),
            Field("_defaultReward", &Self::_defaultReward, kAuthored),
            Field("_bannedMissions", &Self::_bannedMissions, kAuthored),
            Field("_missionToUnlock", &Self::_missionToUnlock, kAuthored),
            Field("_upgradePriceMultiplier", &Self::_upgradePriceMultiplier, kAuthored),
            Field("_farmPassScreenShowTimeoutMinutes", &Self::_farmPassScreenShowTimeoutMinutes,
                  kAuthored),
            Field("_usePremiumScreen", &Self::_usePremiumScreen, kAuthored),
            Field("_passScreenData", &Self::_passScreenData, kAuthoredNotRemote),
        };
    }

private:
    bool _isEnabled = true;
    // The source of the effective list: its order and length carry over to FarmPasses(), whichever
    // versions are chosen.
    std::vector<FarmPassSet> _farmPasses;
    // Searched by id and version together, and the first match is taken if a pair is repeated.
    std::vector<FarmPassSet> _farmPassFallback;
    std::vector<MissionWeight> _missionWeights;
    RewardSettings _defaultReward;
    // Empty by default, which bans nothing.
    std::vector<DailyMission::MissionType> _bannedMissions;
    std::string _missionToUnlock;
    float _upgradePriceMultiplier = 2;
    float _farmPassScreenShowTimeoutMinutes = 0;
    bool _usePremiumScreen = false;
    std::vector<SettingsRecords::FarmPassScreenData> _passScreenData;
    // Copies of the effective passes, so that a remote change of the lists leaves them valid.
    mutable std::optional<std::vector<FarmPassSet>> _farmPassCache;
};

RUNTIME_TYPE_NAME(FarmPassSettings, "Game.FarmPassSettings");

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::BattlePassSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmPassSettings);

}  // namespace Game
