/*
 * Declares the tree of records that make up an event, with GameEventSettings at its root holding
 * the others by value, in vectors or as optional sections. Each record exposes a static Fields()
 * tuple pairing a name with a member pointer, and the runtime record layer works through that
 * tuple, so a member missing from it is run-time state. Accessors hand out references into the
 * tree, while look-ups return pointers that are null on a miss. Look-ups that depend on an
 * override go through private selectors, TierFor, AnchorInUse and EndOffsetInUse, so the choice
 * between the authored and the overridden value is made in one place.
 */
#pragma once

// One live event as the designers describe it: identity and island, the yearly calendar, the
// main screen's type and sections, the event resources and where they drop, the store products
// and bundles, the pass, premium tiers, daily missions, leaderboard missions, mine, lottery,
// exchange and conversion rates, and the hints shown when the player lacks an event resource.
// The records are read-only at run time apart from the overrides that the events section applies
// after each remote configuration (date anchor, end offset and premium tiers).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_price.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "resources/target_daily_mission.h"
#include "settings/ai_enemy_type.h"
#include "settings/certain_date_time.h"
#include "settings/daily_mission.h"
#include "settings/game_event_leaderboard_settings.h"
#include "settings/game_event_resource_exchange_settings.h"
#include "settings/game_event_types.h"
#include "settings/havenloft_types.h"
#include "settings/mine_pass_settings.h"
#include "settings/not_enough_screen_settings.h"
#include "settings/store_descriptor.h"

namespace Game {

// Forward declarations are enough here because both classes appear only as reference parameters; a
// unit that calls into them needs their full headers.
class RandomSource;
class GameEventSettingsOverride;

// One tab of the main event screen.
struct GameEventScreenSectionConfig {
    // Key of GameEventSettings::SectionConfig. The first entry with a given type is the one found,
    // so a second entry for the same type is reached only by walking the list.
    GameEventScreenSectionType sectionType = GameEventScreenSectionType::None;
    std::string sectionTabNameKey;
    std::string sectionTabTitleKey;
    std::string sectionTabDescriptionKey;
    bool hasResourcePanelVisible = false;
    bool hasEventTimerVisible = false;
    bool hasTravelButton = false;
    bool hasSectionBackgroundHeader = false;
    bool hasSectionProgressBarOffsetView = false;

    // Self delays the look-up of the member pointers until the template is instantiated, by which
    // time the class is complete. The other records follow the same pattern.
    template <class Self = GameEventScreenSectionConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Each string is the name the record layer sees and is independent of the C++ identifier:
        // renaming a member leaves it alone, while changing the string changes the record's
        // format. A new member has to be added here as well to be read or written.
        return std::tuple{
            Field("sectionType", &Self::sectionType, kAuthored),
            Field("sectionTabNameKey", &Self::sectionTabNameKey, kAuthored),
            Field("sectionTabTitleKey", &Self::sectionTabTitleKey, kAuthored),
            Field("sectionTabDescriptionKey", &Self::sectionTabDescriptionKey, kAuthored),
            Field("hasResourcePanelVisible", &Self::hasResourcePanelVisible, kAuthored),
            Field("hasEventTimerVisible", &Self::hasEventTimerVisible, kAuthored),
            Field("hasTravelButton", &Self::hasTravelButton, kAuthored),
            Field("hasSectionBackgroundHeader", &Self::hasSectionBackgroundHeader, kAuthored),
            Field("hasSectionProgressBarOffsetView", &Self::hasSectionProgressBarOffsetView,
                  kAuthored)};
    }
};

// The grid of the event store page.
struct ProductPageControllerSettings {
    // Off unless authored; the sizes below are carried whatever this flag says, so a reader should
    // look at it first.
    bool _isEnabled = false;
    Engine::Vector2Int _productsSpace;
    Engine::Vector2Int _rowsColumnsSize;
    Engine::Vector2 _cellSize;

    template <class Self = ProductPageControllerSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_productsSpace", &Self::_productsSpace, kAuthored),
                          Field("_rowsColumnsSize", &Self::_rowsColumnsSize, kAuthored),
                          Field("_cellSize", &Self::_cellSize, kAuthored)};
    }
};

// Event resources and their drops.

struct GameEventResourceOverridePossibility {
    // The types that share this entry's chance. A type listed in two entries takes the chance of
    // the earlier one, because the first entry containing it is used.
    std::vector<ResourceType> _resourceTypes;
    // Takes the place of the condition's own chance. It starts at 0, so an entry that names types
    // but no chance stops their drops altogether.
    float _possibility = 0;

    template <class Self = GameEventResourceOverridePossibility>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceTypes", &Self::_resourceTypes, kAuthored),
                          Field("_possibility", &Self::_possibility, kAuthored)};
    }
};

// Drop chance for a group of enemy classes. Unlike the resource type entries above, these have no
// base chance behind them, so a class in no entry does not drop.
struct GameEventResourceEnemiesPossibility {
    std::vector<AIEnemyClass> _enemies;
    // Multiplied by the caller's multiplier at the roll: 0.2 with a multiplier of 2 succeeds on
    // draws below 0.4.
    float _possibility = 0;

    template <class Self = GameEventResourceEnemiesPossibility>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enemies", &Self::_enemies, kAuthored),
                          Field("_possibility", &Self::_possibility, kAuthored)};
    }
};

// One way an event resource drops in the world.
class GameEventResourceCondition {
public:
    // Decides which of the other fields IsMatch reads, so fields that belong to another source can
    // hold values without effect. The cooldown and the amount do not depend on it.
    GameEventResourceSource ResourceSource() const { return _resourceSource; }

    // Read by IsMatch for the ResourceEmitter source. A type found in none of the entries uses
    // Possibility().
    const std::vector<GameEventResourceOverridePossibility>& OverriddenResourceTypes() const {
        return _overriddenResourceTypes;
    }

    // Read by IsMatch for the Resource source, where it acts as a filter: a type not in the list
    // fails without a roll, so an empty list means no drops.
    const std::vector<ResourceType>& ReplacedResourceTypes() const {
        return _replacedResourceTypes;
    }

    // The chance before any multiplier. IsMatch does not use it for spawn points, which need no
    // roll, nor for enemies, which have their own entries.
    float Possibility() const { return _possibility; }

    // In seconds, compared with the time since the last drop. The condition does not remember that
    // time; the caller keeps it and passes it to IsMatch.
    float Cooldown() const { return _cooldown; }

    // Read by IsMatch for the Enemy source and searched in order, so an enemy class in several
    // entries gets the first one's chance.
    const std::vector<GameEventResourceEnemiesPossibility>& EnemyPossibilities() const {
        return _enemyPossibilities;
    }

    // The authored amount range, ordered and with negative ends read as 0.
    Engine::Vector2Int CountRange() const;
    // A new amount from the range, both ends included, on every call.
    [[nodiscard]] int Count(RandomSource& random) const;
    // Draws from the shared generator; pass a RandomSource to the other overload when the sequence
    // has to be controlled. Two calls may differ, so keep the result if the same amount is needed
    // again.
    [[nodiscard]] int Count() const;

    // Whether the condition drops now: its cooldown since `lastDrop` has passed and, by source,
    // the roll against the chance × `possibilityMultiplier` succeeds (a spawn point needs no
    // roll). `resourceType` is the emitter's or pickup's type, `enemyClass` the enemy's.
    [[nodiscard]] bool IsMatch(Runtime::DateTime lastDrop, Runtime::DateTime now,
                               float possibilityMultiplier, ResourceType resourceType,
                               AIEnemyClass enemyClass, RandomSource& random) const;

    template <class Self = GameEventResourceCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceSource", &Self::_resourceSource, kAuthored),
            Field("_overriddenResourceTypes", &Self::_overriddenResourceTypes, kAuthored),
            Field("_replacedResourceTypes", &Self::_replacedResourceTypes, kAuthored),
            Field("_possibility", &Self::_possibility, kAuthored),
            Field("_count", &Self::_count, kAuthored),
            Field("_cooldown", &Self::_cooldown, kAuthored),
            Field("_enemyPossibilities", &Self::_enemyPossibilities, kAuthored)};
    }

private:
    // None makes IsMatch return false, so a condition whose source is not set never drops.
    GameEventResourceSource _resourceSource = GameEventResourceSource::None;
    std::vector<GameEventResourceOverridePossibility> _overriddenResourceTypes;
    std::vector<ResourceType> _replacedResourceTypes;
    // A chance where 1 or more, after the multiplier, is certain. The initial 0 means no drop for
    // the sources that roll against it.
    float _possibility = 0;
    // The two ends of the amount, in either order. The initial pair gives exactly one without a
    // random draw.
    Engine::Vector2Int _count{1, 1};
    float _cooldown = 0;
    std::vector<GameEventResourceEnemiesPossibility> _enemyPossibilities;
};

// One event resource with all the ways it drops. The index built by EventResourcesBySource stores
// the addresses of these objects, so the vector that owns them must not be changed once that index
// exists.
class GameEventResource {
public:
    ResourceType GetResourceType() const { return _resourceType; }

    // A flag on this resource alone. GameEventSettings::IsResourcePrimary does not read it but
    // searches the event's separate list of primary types, so the two answers are independent.
    bool IsPrimaryResource() const { return _isPrimaryResource; }

    int ResourceTier() const { return _resourceTier; }

    // Each condition is judged separately by its own IsMatch. Several may share a source, for
    // instance to give two amounts different chances.
    const std::vector<GameEventResourceCondition>& Conditions() const { return _conditions; }

    template <class Self = GameEventResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_isPrimaryResource", &Self::_isPrimaryResource, kAuthored),
                          Field("_resourceTier", &Self::_resourceTier, kAuthored),
                          Field("_conditions", &Self::_conditions, kAuthored)};
    }

private:
    ResourceType _resourceType = ResourceType::None;
    // Starts true, unlike most flags in these records, so a secondary resource has to say so
    // explicitly.
    bool _isPrimaryResource = true;
    int _resourceTier = 0;
    std::vector<GameEventResourceCondition> _conditions;
};

// One step of the drop rate curve, read by GetDropRateMultiplier. Steps are expected in ascending
// order of normalizedDropCap, since that method searches from the back.
struct GameEventResourceDropRateMultiplier {
    // A share of the event's drop cap, not a count: 0.25 with a cap of 200 puts the step at 50
    // collected.
    float normalizedDropCap = 0;
    // Starts at 0, not 1. Used as the multiplier of IsMatch, a 0 makes each roll fail, so a step
    // meant to change nothing has to say 1.
    float dropRateMultiplier = 0;

    template <class Self = GameEventResourceDropRateMultiplier>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("normalizedDropCap", &Self::normalizedDropCap, kAuthored),
                          Field("dropRateMultiplier", &Self::dropRateMultiplier, kAuthored)};
    }
};

// Store products and bundles.

// What store products and pass products share: their rewards, the outfit character that shows
// them, and whether they behave as a chest. `ContentCharacter` is the outfit character's value.
class IGameEventProduct {
public:
    // Returned by reference, like the strings below, so an implementer has to hand out a member or
    // a static object and not a value built during the call.
    virtual const std::vector<RewardSettings>& Rewards() const = 0;
    virtual std::int32_t ContentCharacter() const = 0;
    virtual const std::string& ContentCharacterPose() const = 0;
    // Tells whether ChestId() and IsChestDrop() have a meaning for the product. An implementer
    // should keep the three answers consistent.
    virtual bool IsChestBehavior() const = 0;
    virtual const std::string& ChestId() const = 0;
    // May take a number from `random` and can give a different answer on each call, so roll once
    // per purchase and keep the outcome.
    [[nodiscard]] virtual bool IsChestDrop(RandomSource& random) const = 0;

protected:
    // Protected and not virtual: a product cannot be deleted through this interface. Both
    // implementers are final and live by value in their owners' vectors, so ownership never passes
    // through a base pointer.
    ~IGameEventProduct() = default;
};

// A product of the event store. It behaves as a chest when it names one; the weighted outcomes
// then choose between the chest (true) and the main reward (false).
class GameEventProduct final : public IGameEventProduct {
public:
    // A plain flag: the list that EventProducts() returns also contains disabled products, so the
    // reader does the filtering.
    bool IsEnabled() const { return _isEnabled; }

    const std::string& Id() const { return _id; }

    const std::string& NameKey() const { return _nameKey; }

    // How many times the product can be bought.
    int Count() const { return _count; }

    // The raw weights. They need not add up to 1: 3 and 1 describe the same odds as 0.75 and 0.25.
    const std::vector<WeightedBool>& DropChestChance() const { return _dropChestChance; }

    // Handed out as authored; GetMainRewardPercentage works from the weights alone and does not
    // include it.
    float ChanceOffset() const { return _chanceOffset; }

    const std::vector<ResourceType>& FakeRewardPreviews() const { return _fakeRewardPreviews; }

    const std::vector<ResourcePrice>& Prices() const { return _prices; }

    Engine::Vector2Int StoreItemSize() const { return _storeItemSize; }

    GameEventProductColorScheme ColorScheme() const { return _colorScheme; }

    const std::vector<RewardSettings>& Rewards() const override { return _rewards; }

    std::int32_t ContentCharacter() const override { return _contentCharacter; }

    const std::string& ContentCharacterPose() const override { return _contentCharacterPose; }

    // Derived from the chest id, so no separate flag can disagree with it. A product can name a
    // chest and still have no weighted outcomes, in which case IsChestDrop gives false.
    bool IsChestBehavior() const override { return !_chestId.empty(); }

    const std::string& ChestId() const override { return _chestId; }

    // One outcome of `_dropChestChance` by weight (true: the chest drops); false without any.
    [[nodiscard]] bool IsChestDrop(RandomSource& random) const override;

    // The share of the first false outcome's weight in all the weights, 0 to 1; 0 without a
    // false outcome or positive weights.
    float GetMainRewardPercentage() const;

    template <class Self = GameEventProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_id", &Self::_id, kAuthored),
                          Field("_nameKey", &Self::_nameKey, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_chestId", &Self::_chestId, kAuthored),
                          Field("_dropChestChance", &Self::_dropChestChance, kAuthored),
                          Field("_chanceOffset", &Self::_chanceOffset, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored),
                          Field("_fakeRewardPreviews", &Self::_fakeRewardPreviews, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored),
                          Field("_contentCharacter", &Self::_contentCharacter, kAuthored),
                          Field("_contentCharacterPose", &Self::_contentCharacterPose, kAuthored),
                          Field("_storeItemSize", &Self::_storeItemSize, kAuthored),
                          Field("_colorScheme", &Self::_colorScheme, kAuthored),
                          Field("_forcedHeight", &Self::_forcedHeight, kAuthored)};
    }

private:
    // Starts true, so a product is on sale unless its record turns it off.
    bool _isEnabled = true;
    std::string _id;
    std::string _nameKey;
    // One purchase unless authored otherwise.
    int _count = 1;
    std::string _chestId;
    // Order matters when an outcome is repeated: GetMainRewardPercentage takes the first false
    // entry as the main reward and counts any later one only in the total.
    std::vector<WeightedBool> _dropChestChance;
    float _chanceOffset = 0;
    std::vector<RewardSettings> _rewards;
    std::vector<ResourceType> _fakeRewardPreviews;
    std::vector<ResourcePrice> _prices;
    std::int32_t _contentCharacter = 0;
    std::string _contentCharacterPose;
    Engine::Vector2Int _storeItemSize;
    GameEventProductColorScheme _colorScheme = GameEventProductColorScheme::Purple;
    float _forcedHeight = 0;
};

// One bundle of the event, found by id through GameEventSettings::GetEventBundleSettings.
struct GameEventBundleSettings {
    // Compared exactly, including case. If two bundles share an id, the look-up gives the earlier
    // one.
    std::string _id;
    // Stored separately from the purchase count below; nothing in the record ties the two
    // together, so a reader has to consider both.
    bool _oneTime = false;
    int _purchasesCount = 0;
    std::string _iap;
    bool _availableForVideo = false;
    // Gate for the value below, which can hold a number while this is false. Check the flag before
    // applying a discount.
    bool _isDiscountAvailable = false;
    int _discountValue = 0;
    std::vector<RewardSettings> _rewards;

    template <class Self = GameEventBundleSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_oneTime", &Self::_oneTime, kAuthored),
                          Field("_purchasesCount", &Self::_purchasesCount, kAuthored),
                          Field("_iap", &Self::_iap, kAuthored),
                          Field("_availableForVideo", &Self::_availableForVideo, kAuthored),
                          Field("_isDiscountAvailable", &Self::_isDiscountAvailable, kAuthored),
                          Field("_discountValue", &Self::_discountValue, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }
};

// The big offer and VIP chest of the event; the big offer's own record comes with the store's
// resource offers.
struct EventOffersSettings {
    std::string _vipId;
    std::string _vipChestID;
    // Works as a pair with the target section, which starts at None; a record that turns this on
    // should also name a section.
    bool _isSwitchSection = false;
    GameEventScreenSectionType _targetSection = GameEventScreenSectionType::None;

    template <class Self = EventOffersSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_vipId", &Self::_vipId, kAuthored),
                          Field("_vipChestID", &Self::_vipChestID, kAuthored),
                          Field("_isSwitchSection", &Self::_isSwitchSection, kAuthored),
                          Field("_targetSection", &Self::_targetSection, kAuthored)};
    }
};

// Holds the resource the lottery uses. The lottery's id is not here but in
// GameEventSettings::LotteryId().
struct GameEventLotterySettings {
    ResourceType _lotteryResource = ResourceType::None;

    template <class Self = GameEventLotterySettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_lotteryResource", &Self::_lotteryResource, kAuthored)};
    }
};

// Pass.

class GameEventPassProduct final : public IGameEventProduct {
public:
    GameEventPassProductColorScheme ColorScheme() const { return _colorScheme; }

    const std::vector<RewardSettings>& Rewards() const override { return _rewards; }

    std::int32_t ContentCharacter() const override { return _contentCharacter; }

    const std::string& ContentCharacterPose() const override { return _contentCharacterPose; }

    // Constant, like the chest id and the chest roll of this class. Giving pass products chests
    // would mean changing all three overrides together.
    bool IsChestBehavior() const override { return false; }

    // Defined in the source file, where it returns a reference to a static string; the class has
    // no chest id member to refer to.
    const std::string& ChestId() const override;

    // The generator is left unnamed because it is not used, so asking a pass product does not
    // shift the random sequence for later rolls.
    bool IsChestDrop(RandomSource&) const override { return false; }

    template <class Self = GameEventPassProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewards", &Self::_rewards, kAuthored),
                          Field("_colorScheme", &Self::_colorScheme, kAuthored),
                          Field("_contentCharacter", &Self::_contentCharacter, kAuthored),
                          Field("_contentCharacterPose", &Self::_contentCharacterPose, kAuthored)};
    }

private:
    std::vector<RewardSettings> _rewards;
    GameEventPassProductColorScheme _colorScheme = GameEventPassProductColorScheme::Yellow;
    std::int32_t _contentCharacter = 0;
    std::string _contentCharacterPose;
};

// The columns of one pass level: free, premium and higher tiers.
class GameEventPassProductsSet {
public:
    // Position carries meaning: the index given to GetProduct is a place in this list, so
    // inserting a column at the front shifts the ones after it.
    const std::vector<GameEventPassProduct>& Products() const { return _products; }

    // The product at `index` clamped into the set; null for an empty set.
    const GameEventPassProduct* GetProduct(int index) const;

    // The record has a single field but still returns a tuple, because the record layer expects
    // the same shape from each type.
    template <class Self = GameEventPassProductsSet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_products", &Self::_products, kAuthored)};
    }

private:
    std::vector<GameEventPassProduct> _products;
};

// The pass: its points resource, the points for its levels and the products it hands out. It holds
// data only; progress is tracked elsewhere.
struct GameEventPassSettings {
    ResourceType _passPointsResource = ResourceType::None;
    std::string _ingamePassProductId;
    std::string _ingamePassEntityId;
    std::string _ingameCharacterProductId;
    // Kept apart from the list below, so code that works out levels has to take both into account.
    int _passStartLevelPoints = 0;
    // Nothing in the record forces this list and the product sets to the same length, so check an
    // index against each of them before use.
    std::vector<int> _passLevelPoints;
    // One set per level, in level order. A set may itself be empty, which GetProduct reports as
    // null.
    std::vector<GameEventPassProductsSet> _productsSets;
    bool _isGetPassPointOnResourceReceived = false;
    bool _isGetPassPointsOnUnlimitedStageUnlockable = false;
    bool _isIgnorePassAndProductStageSync = false;

    template <class Self = GameEventPassSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_passPointsResource", &Self::_passPointsResource, kAuthored),
            Field("_ingamePassProductId", &Self::_ingamePassProductId, kAuthored),
            Field("_ingamePassEntityId", &Self::_ingamePassEntityId, kAuthored),
            Field("_ingameCharacterProductId", &Self::_ingameCharacterProductId, kAuthored),
            Field("_passStartLevelPoints", &Self::_passStartLevelPoints, kAuthored),
            Field("_passLevelPoints", &Self::_passLevelPoints, kAuthored),
            Field("_productsSets", &Self::_productsSets, kAuthored),
            Field("_isGetPassPointOnResourceReceived", &Self::_isGetPassPointOnResourceReceived,
                  kAuthored),
            Field("_isGetPassPointsOnUnlimitedStageUnlockable",
                  &Self::_isGetPassPointsOnUnlimitedStageUnlockable, kAuthored),
            Field("_isIgnorePassAndProductStageSync", &Self::_isIgnorePassAndProductStageSync,
                  kAuthored)};
    }
};

// Premium tiers.

// The offer ids of the three premium tiers for one user tier.
struct GameEventPremiumTier {
    // The position of the record in its list is the user tier it serves; the record does not store
    // the tier number.
    std::string _premiumIapID;
    std::string _megaPremiumIapID;
    std::string _superPremiumIapID;

    // These accessors share one signature because the id look-ups pass them as member function
    // pointers. Returning a copy from one of them would break that call.
    const std::string& PremiumIapID() const { return _premiumIapID; }

    const std::string& MegaPremiumIapID() const { return _megaPremiumIapID; }

    const std::string& SuperPremiumIapID() const { return _superPremiumIapID; }

    template <class Self = GameEventPremiumTier>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_premiumIapID", &Self::_premiumIapID, kAuthored),
                          Field("_megaPremiumIapID", &Self::_megaPremiumIapID, kAuthored),
                          Field("_superPremiumIapID", &Self::_superPremiumIapID, kAuthored)};
    }
};

// The offer ids for one upgrade level. The level is not stored: it is the position in
// `_premiumUpgrades` plus 1.
struct PremiumUpgradeData {
    std::string _fullPriceIapId;
    std::string _discountedIapId;

    template <class Self = PremiumUpgradeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fullPriceIapId", &Self::_fullPriceIapId, kAuthored),
                          Field("_discountedIapId", &Self::_discountedIapId, kAuthored)};
    }
};

// Colors and rewards for the super premium popup, handed out by GameEventPremiumSettings as one
// unit.
struct SuperPremiumPopupSettings {
    Engine::Color _rewardTintColor;
    Engine::Color _rewardBackColor;
    std::vector<RewardSettings> _rewards;

    template <class Self = SuperPremiumPopupSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardTintColor", &Self::_rewardTintColor, kAuthored),
                          Field("_rewardBackColor", &Self::_rewardBackColor, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }
};

// The premium section of an event. The authored tiers and a possible remote set sit side by side,
// and the id look-ups choose between them on each call, so a new override takes effect without
// rebuilding anything.
class GameEventPremiumSettings {
public:
    bool UsePremiumPopup() const { return _usePremiumPopup; }

    const std::string& PreviewTemplateName() const { return _previewTemplateName; }

    const std::string& PremiumNameKey() const { return _premiumNameKey; }

    const std::string& MegaPremiumNameKey() const { return _megaPremiumNameKey; }

    const std::string& SuperPremiumNameKey() const { return _superPremiumNameKey; }

    const std::string& DiscountCountText() const { return _discountCountText; }

    const std::string& PremiumPassActiveNameKey() const { return _premiumPassActiveNameKey; }

    const std::string& PremiumPassButtonNameKey() const { return _premiumPassButtonNameKey; }

    const std::string& MaximumPremiumPassButtonNameKey() const {
        return _maximumPremiumPassButtonNameKey;
    }

    int EmblemPremiumLevel() const { return _emblemPremiumLevel; }

    HavenloftEmblemType EmblemType() const { return _emblemType; }

    const SuperPremiumPopupSettings& GetSuperPremiumPopupSettings() const {
        return _superPremiumPopupSettings;
    }

    const std::vector<RewardSettings>& ImmidiateRewards() const { return _immidiateRewards; }

    // The authored tiers, without regard to an override. The offers in force for a player come
    // from the look-ups below.
    const std::vector<GameEventPremiumTier>& Tiers() const { return _tiers; }

    // The offer ids of the tier record for the player's user tier: the record at that index of
    // the remote override's tiers (when set) or the authored ones, the first record for a tier
    // past the list or below 0; empty without records.
    const std::string& PremiumIapID(int userTier) const;
    // Picks its record in the same way as PremiumIapID, so for one user tier the three ids come
    // from a single record and are never mixed.
    const std::string& MegaPremiumIapID(int userTier) const;
    const std::string& SuperPremiumIapID(int userTier) const;

    // The upgrade of a level from 1; null, with an error logged, outside 1..MaxUpgrades().
    const PremiumUpgradeData* GetForLevel(int level) const;

    // Levels count from 1, so the number of upgrades is also the highest valid level: five
    // upgrades allow levels 1 to 5, and none at all gives 0, for which GetForLevel has no valid
    // level.
    int GetMaxLevel() const { return static_cast<int>(_premiumUpgrades.size()); }

    // The same number under a second name; keep it defined through GetMaxLevel so the two cannot
    // drift apart.
    int MaxUpgrades() const { return GetMaxLevel(); }

    // Replaces the remote tiers and leaves the authored ones alone, so clearing the override
    // brings the authored offers back. Called from GameEventSettings::ApplyOverride.
    void ApplyOverride(const GameEventSettingsOverride& override);

    template <class Self = GameEventPremiumSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_usePremiumPopup", &Self::_usePremiumPopup, kAuthored),
            Field("_previewTemplateName", &Self::_previewTemplateName, kAuthored),
            Field("_premiumNameKey", &Self::_premiumNameKey, kAuthored),
            Field("_purchasedPremiumNameKey", &Self::_purchasedPremiumNameKey, kAuthored),
            Field("_megaPremiumNameKey", &Self::_megaPremiumNameKey, kAuthored),
            Field("_purchasedMegaPremiumNameKey", &Self::_purchasedMegaPremiumNameKey, kAuthored),
            Field("_superPremiumNameKey", &Self::_superPremiumNameKey, kAuthored),
            Field("_purchasedSuperPremiumNameKey", &Self::_purchasedSuperPremiumNameKey, kAuthored),
            Field("_discountCountText", &Self::_discountCountText, kAuthored),
            Field("_premiumPassActiveNameKey", &Self::_premiumPassActiveNameKey, kAuthored),
            Field("_premiumPassButtonNameKey", &Self::_premiumPassButtonNameKey, kAuthored),
            Field("_maximumPremiumPassButtonNameKey", &Self::_maximumPremiumPassButtonNameKey,
                  kAuthored),
            Field("_emblemPremiumLevel", &Self::_emblemPremiumLevel, kAuthored),
            Field("_emblemType", &Self::_emblemType, kAuthored),
            Field("_premiumUpgrades", &Self::_premiumUpgrades, kAuthored),
            Field("_superPremiumPopupSettings", &Self::_superPremiumPopupSettings, kAuthored),
            Field("_immidiateRewards", &Self::_immidiateRewards, kAuthored),
            Field("_tiers", &Self::_tiers, kAuthored)};
    }

private:
    // Null only when the list in use is empty. The pointer refers into that list, so it must not
    // be kept across an ApplyOverride, which replaces the remote one.
    const GameEventPremiumTier* TierFor(int userTier) const;

    bool _usePremiumPopup = false;
    std::string _previewTemplateName;
    std::string _premiumNameKey;
    std::string _purchasedPremiumNameKey;
    std::string _megaPremiumNameKey;
    std::string _purchasedMegaPremiumNameKey;
    std::string _superPremiumNameKey;
    std::string _purchasedSuperPremiumNameKey;
    std::string _discountCountText;
    std::string _premiumPassActiveNameKey;
    std::string _premiumPassButtonNameKey;
    std::string _maximumPremiumPassButtonNameKey;
    int _emblemPremiumLevel = 0;
    HavenloftEmblemType _emblemType = HavenloftEmblemType::None;
    // Order defines the levels: inserting an entry in the middle renumbers all the later ones.
    std::vector<PremiumUpgradeData> _premiumUpgrades;
    SuperPremiumPopupSettings _superPremiumPopupSettings;
    std::vector<RewardSettings> _immidiateRewards;
    // Indexed by user tier. The first record doubles as the fallback for tiers outside the list,
    // so it should suit any player.
    std::vector<GameEventPremiumTier> _tiers;
    // Set by the remote override; never serialized.
    std::optional<std::vector<GameEventPremiumTier>> _tiersOverride;
};

// Daily event missions.

struct GameEventMissionsPack {
    // The missions of this pack. GameEventMissionsSettings::Validate looks up each id in the daily
    // missions library.
    std::vector<TargetDailyMission> _missions;
    // This count and the two below start at 2 and are independent of the number of missions above;
    // code that slices the list by them has to stay within its size.
    int _premiumMissions = 2;
    int _megaPremiumMissions = 2;
    int _superPremiumMissions = 2;

    template <class Self = GameEventMissionsPack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missions", &Self::_missions, kAuthored),
                          Field("_premiumMissions", &Self::_premiumMissions, kAuthored),
                          Field("_megaPremiumMissions", &Self::_megaPremiumMissions, kAuthored),
                          Field("_superPremiumMissions", &Self::_superPremiumMissions, kAuthored)};
    }
};

struct GameEventMissionsPackSequence {
    // This list and the looped one have the same element type, and Validate treats them alike.
    // Either of them may be empty.
    std::vector<GameEventMissionsPack> _predefinedMissionsPacks;
    std::vector<GameEventMissionsPack> _loopedMissionsPacks;
    // Not a member of the packs, so it is not among the ids that Validate looks up.
    std::string _lockMissionId;

    template <class Self = GameEventMissionsPackSequence>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_predefinedMissionsPacks", &Self::_predefinedMissionsPacks, kAuthored),
            Field("_loopedMissionsPacks", &Self::_loopedMissionsPacks, kAuthored),
            Field("_lockMissionId", &Self::_lockMissionId, kAuthored)};
    }
};

// Four complete rewards for one mission type. They are alternatives, not additions:
// GetMissionReward returns a single one, so a higher tier's reward has to contain everything that
// tier should receive.
struct GameEventMissionReward {
    // Compared when the record is an override. One that does not set it answers for
    // CollectResourcesT1, the initial value; in the default reward record it is ignored.
    DailyMission::MissionType _missionType = DailyMission::MissionType::CollectResourcesT1;
    RewardSettings _baseReward;
    RewardSettings _premiumReward;
    RewardSettings _megaPremiumReward;
    RewardSettings _superPremiumReward;

    template <class Self = GameEventMissionReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionType", &Self::_missionType, kAuthored),
                          Field("_baseReward", &Self::_baseReward, kAuthored),
                          Field("_premiumReward", &Self::_premiumReward, kAuthored),
                          Field("_megaPremiumReward", &Self::_megaPremiumReward, kAuthored),
                          Field("_superPremiumReward", &Self::_superPremiumReward, kAuthored)};
    }
};

class GameEventMissionsSettings {
public:
    bool IsNeedTutorialOnLogIn() const { return _isNeedTutorialOnLogin; }

    const std::vector<GameEventMissionsPackSequence>& MissionsSequences() const {
        return _missionsSequences;
    }

    // Missions kept outside the sequences. They are not part of what Validate walks through.
    const std::vector<TargetDailyMission>& ReserveMissions() const { return _reserveMissions; }

    // The reward of the first override of the type (else the default one), for the highest tier
    // among the flags.
    const RewardSettings& GetMissionReward(DailyMission::MissionType missionType, bool isPremium,
                                           bool isMegaPremium, bool isSuperPremium) const;

    // Logs every mission of the packs that the daily missions library lacks; true when none.
    bool Validate() const;

    template <class Self = GameEventMissionsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isNeedTutorialOnLogin", &Self::_isNeedTutorialOnLogin, kAuthored),
            Field("_missionsSequences", &Self::_missionsSequences, kAuthored),
            Field("_reserveMissions", &Self::_reserveMissions, kAuthored),
            Field("_missionDefaultReward", &Self::_missionDefaultReward, kAuthored),
            Field("_missionRewardsOverride", &Self::_missionRewardsOverride, kAuthored)};
    }

private:
    bool _isNeedTutorialOnLogin = false;
    std::vector<GameEventMissionsPackSequence> _missionsSequences;
    std::vector<TargetDailyMission> _reserveMissions;
    // Used when no override names the mission type, so it should have all four rewards filled in.
    GameEventMissionReward _missionDefaultReward;
    // Searched in order; a second override for the same type is not reached.
    std::vector<GameEventMissionReward> _missionRewardsOverride;
};

// Leaderboard challenge missions.

class ExpirableMissionSettings {
public:
    // Held as a string, like the limit below, so whoever reads it has to resolve or parse it.
    const std::string& RequiredMission() const { return _requiredMission; }

    const std::string& RequiredMissionLimit() const { return _requiredMissionLimit; }

    const std::string& TargetDescriptionKey() const { return _targetDescriptionKey; }

    // The target is a daily mission record, the same type the daily event packs use; this class
    // adds the duration, the prerequisite and the rewards around it.
    const TargetDailyMission& Mission() const { return _mission; }

    // In minutes, as Name() prints it. Convert before comparing with spans in seconds.
    int DurationMinutes() const { return _durationMinutes; }

    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    int MedalPointsReward() const { return _medalPointsReward; }

    int LavrPointsReward() const { return _lavrPointsReward; }

    // "<mission id> Duration:<minutes>".
    std::string Name() const;

    template <class Self = ExpirableMissionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_requiredMission", &Self::_requiredMission, kAuthored),
                          Field("_requiredMissionLimit", &Self::_requiredMissionLimit, kAuthored),
                          Field("_targetDescriptionKey", &Self::_targetDescriptionKey, kAuthored),
                          Field("_mission", &Self::_mission, kAuthored),
                          Field("_durationMinutes", &Self::_durationMinutes, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored),
                          Field("_medalPointsReward", &Self::_medalPointsReward, kAuthored),
                          Field("_lavrPointsReward", &Self::_lavrPointsReward, kAuthored)};
    }

private:
    std::string _requiredMission;
    std::string _requiredMissionLimit;
    std::string _targetDescriptionKey;
    TargetDailyMission _mission;
    // Ten minutes unless authored. No lower bound is applied, so a 0 or a negative number reaches
    // the reader as it is.
    int _durationMinutes = 10;
    std::vector<RewardSettings> _rewards;
    int _medalPointsReward = 10;
    int _lavrPointsReward = 10;
};

// One slot of the challenge, with its pause in minutes and two separate mission lists of the same
// element type.
struct ChallengeMissionslot {
    int _coolDownMinutes = 5;
    std::vector<ExpirableMissionSettings> _progressiveMissions;
    std::vector<ExpirableMissionSettings> _reservedMissions;

    template <class Self = ChallengeMissionslot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_coolDownMinutes", &Self::_coolDownMinutes, kAuthored),
                          Field("_progressiveMissions", &Self::_progressiveMissions, kAuthored),
                          Field("_reservedMissions", &Self::_reservedMissions, kAuthored)};
    }
};

// The slots of the challenge with a version number beside them. The version is plain data here: no
// method of the record compares it.
struct GameEventLeaderboardMissionSettings {
    int _missionsVersion = 0;
    std::vector<ChallengeMissionslot> _missionSlots;

    template <class Self = GameEventLeaderboardMissionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionsVersion", &Self::_missionsVersion, kAuthored),
                          Field("_missionSlots", &Self::_missionSlots, kAuthored)};
    }
};

struct GameEventLeaderboardChallengeSettings {
    std::string _clubPageTitleKey;
    // Optional inside a section that is itself optional on the event, so reading the leaderboard
    // takes two checks: first LeaderboardChallengeSettings(), then this.
    std::optional<GameEventLeaderboardSettings> _leaderBoardSettings;
    GameEventLeaderboardMissionSettings _challengeMissionsSettings;

    template <class Self = GameEventLeaderboardChallengeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_clubPageTitleKey", &Self::_clubPageTitleKey, kAuthored),
            Field("_leaderBoardSettings", &Self::_leaderBoardSettings, kAuthored),
            Field("_challengeMissionsSettings", &Self::_challengeMissionsSettings, kAuthored)};
    }
};

// Mine, exchange and conversion.

class GameEventMineSettings {
public:
    const std::string& MineMiniGameId() const { return _mineMiniGameId; }

    // Also decides the mode: GetEventMineMode compares it with the standard pickaxe, so changing
    // the resource can switch the mine from one mode to the other.
    ResourceType PickaxeResourceType() const { return _pickaxeResourceType; }

    bool IsTutorialEnabled() const { return _isTutorialEnabled; }

    // The limit, times the mine's VIP multiplier when the miner's VIP is active and the mine
    // settings enable its picks-capacity bonus.
    int GetPickaxeToolCountLimit(bool isMinerVipActive) const;

    // Normal for the standard mine pickaxe, else the event's own mode.
    MineMiniGameMode GetEventMineMode() const {
        // Derived on each call, so there is no mode field to keep in step. With the initial
        // pickaxe type the result is Normal; any other type, None included, gives Event.
        return _pickaxeResourceType == ResourceType::MineMiniGameToolPickaxe
                   ? MineMiniGameMode::Normal
                   : MineMiniGameMode::Event;
    }

    template <class Self = GameEventMineSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_mineMiniGameId", &Self::_mineMiniGameId, kAuthored),
            Field("_eventPickaxeToolCountLimit", &Self::_eventPickaxeToolCountLimit, kAuthored),
            Field("_pickaxeResourceType", &Self::_pickaxeResourceType, kAuthored),
            Field("_isTutorialEnabled", &Self::_isTutorialEnabled, kAuthored)};
    }

private:
    std::string _mineMiniGameId;
    // The limit before any VIP bonus. With a multiplier of 3 the initial 15 becomes 45.
    int _eventPickaxeToolCountLimit = 15;
    // The standard pickaxe, so an event that says nothing about it runs its mine in Normal mode.
    ResourceType _pickaxeResourceType = ResourceType::MineMiniGameToolPickaxe;
    bool _isTutorialEnabled = false;
};

// The rules for turning event resources into one other resource. The class stores the rules only;
// finding the rule of a resource and evaluating its curve are left to the reader.
class GameEventResourcesConvertSettings {
public:
    // The coefficients of the curve that turns a leftover amount into the result resource.
    struct ResourceConvertSettings {
        // The resource being converted, not the result; the result type is common to all the rules
        // and sits in the outer class.
        ResourceType resourceType = ResourceType::None;
        // This and the next two are the curve's starting coefficients. They are kept as float, so
        // a reader that needs exact whole amounts has to settle the rounding itself.
        float a = -0.0036f;
        float b = 25.6f;
        float c = 8.5f;
        // An integer bound next to the float coefficients; no code in this record applies it.
        int valueCap = 3300;

        template <class Self = ResourceConvertSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("resourceType", &Self::resourceType, kAuthored),
                              Field("a", &Self::a, kAuthored), Field("b", &Self::b, kAuthored),
                              Field("c", &Self::c, kAuthored),
                              Field("valueCap", &Self::valueCap, kAuthored)};
        }
    };

    // Starts at None, so check it before converting, or the amount would have no resource to go
    // to.
    ResourceType ResultType() const { return _resultType; }

    const std::vector<ResourceConvertSettings>& ConvertSettings() const { return _convertSettings; }

    template <class Self = GameEventResourcesConvertSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resultType", &Self::_resultType, kAuthored),
                          Field("_convertSettings", &Self::_convertSettings, kAuthored)};
    }

private:
    ResourceType _resultType = ResourceType::None;
    std::vector<ResourceConvertSettings> _convertSettings;
};

// What the not-enough guidance does when the player lacks one event resource.
class GameEventResourceSection {
public:
    const std::string& HintScreenTitleKey() const { return _hintScreenTitleKey; }

    const std::string& HintScreenDescriptionKey() const { return _hintScreenDescriptionKey; }

    const std::string& OfferId() const { return _showOfferId; }

    // A single section, where TargetSections() gives a list. The two are stored separately and
    // neither is derived from the other.
    GameEventScreenSectionType NotEnoghSection() const { return _notEnoghSection; }

    // The key that GetSections matches on. It starts at None, so a record that omits it is not
    // found for a real resource.
    ResourceType Resource() const { return _resourceType; }

    const std::vector<GameEventScreenSectionType>& TargetSections() const {
        return _targetSections;
    }

    // Rates that belong to this hint. They are independent of the exchange rules in
    // EventExchangeSettings(), and a change in one does not reach the other.
    const std::vector<ResourceItemExchangeRate>& ExhangeRates() const { return _exhangeRates; }

    bool ShouldOpenExchangeScreen() const { return _shouldOpenExchangeScreen; }

    template <class Self = GameEventResourceSection>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_hintScreenTitleKey", &Self::_hintScreenTitleKey, kAuthored),
            Field("_hintScreenDescriptionKey", &Self::_hintScreenDescriptionKey, kAuthored),
            Field("_showOfferId", &Self::_showOfferId, kAuthored),
            Field("_notEnoghSection", &Self::_notEnoghSection, kAuthored),
            Field("_resourceType", &Self::_resourceType, kAuthored),
            Field("_targetSections", &Self::_targetSections, kAuthored),
            Field("_exhangeRates", &Self::_exhangeRates, kAuthored),
            Field("_shouldOpenExchangeScreen", &Self::_shouldOpenExchangeScreen, kAuthored)};
    }

private:
    std::string _hintScreenTitleKey;
    std::string _hintScreenDescriptionKey;
    std::string _showOfferId;
    GameEventScreenSectionType _notEnoghSection = GameEventScreenSectionType::None;
    ResourceType _resourceType = ResourceType::None;
    std::vector<GameEventScreenSectionType> _targetSections;
    std::vector<ResourceItemExchangeRate> _exhangeRates;
    bool _shouldOpenExchangeScreen = false;
};

// The hints of an event, one record per resource. Despite its plural name, GetSections returns a
// single record, so a second one for the same resource is not reached through it.
class GameEventResourceSectionSettings {
public:
    const std::vector<GameEventResourceSection>& SectionHints() const { return _sectionHints; }

    // The first hint of the resource, or null.
    const GameEventResourceSection* GetSections(ResourceType resource) const;

    template <class Self = GameEventResourceSectionSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_sectionHints", &Self::_sectionHints, kAuthored)};
    }

private:
    std::vector<GameEventResourceSection> _sectionHints;
};

// One live event.
class GameEventSettings {
public:
    // Also used as the heading of the block that ValidateDateTime writes, which is how a bad date
    // is traced back to its event.
    const std::string& Id() const { return _id; }

    bool IsMineEventTutorialRequired() const { return _isMineEventTutorialRequired; }

    const std::string& EventNameKey() const { return _eventNameKey; }

    const std::string& LockMissionId() const { return _lockMissionId; }

    const std::string& IslandId() const { return _islandId; }

    bool SkipShipTutorial() const { return _skipShipTutorial; }

    const std::string& LotteryId() const { return _lotteryId; }

    // The raw list, where empty means no restriction. Ask IsValidYear instead of searching it, or
    // an event without years would look invalid in each of them.
    const std::vector<int>& ValidYears() const { return _validYears; }

    GameEventScreenType ScreenType() const { return _screenType; }

    const std::vector<GameEventScreenSectionConfig>& SectionConfigs() const {
        return _sectionConfigs;
    }

    // The first configuration of the section, or null.
    const GameEventScreenSectionConfig* SectionConfig(GameEventScreenSectionType section) const;

    // Starts at None, and nothing here checks that the section has a configuration, so follow it
    // with SectionConfig and handle null.
    GameEventScreenSectionType DefaultSection() const { return _defaultSection; }

    // Goes with AutoOpenSection(), which can hold a section while this is false.
    bool IsAutoOpenAfterDailyDataReset() const { return _isAutoOpenAfterDailyDataReset; }

    GameEventScreenSectionType AutoOpenSection() const { return _autoOpenSection; }

    const std::vector<GameEventScreenSectionType>& DisplayPassProgressBarSections() const {
        return _displayPassProgressBarSections;
    }

    ProgressClickBarBehavior ProgressBarClickHintType() const { return _progressBarClickBehavior; }

    // Phrased in the negative, like the two flags after it: the initial false means the content is
    // required.
    bool IsContentNotRequired() const { return _isContentNotRequired; }

    bool IsEventStoreNotRequired() const { return _isEventStoreNotRequired; }

    bool IsEventRewardNotRequired() const { return _isEventRewardNotRequired; }

    bool DontShowInfoPopupOnFirstStart() const { return _dontShowInfoPopupOnFirstStart; }

    float AutoShowEventScreenEverySeconds() const { return _autoShowEventScreenEverySeconds; }

    // A setting of the whole event, apart from each condition's own cooldown. IsMatch knows only
    // the latter, so a caller that wants this one observed has to check it itself.
    float DropCooldown() const { return _dropCooldown; }

    // The base of the drop rate thresholds. With a cap of 0 each threshold becomes 0, so the last
    // step's multiplier applies from the first item on.
    int DropCap() const { return _dropCap; }

    const std::vector<GameEventResourceDropRateMultiplier>& DropRateMultipliers() const {
        return _dropRateMultipliers;
    }

    bool HasNotEnoughButtonForResources() const { return _hasNotEnoughButtonForResources; }

    const std::vector<ResourceType>& ResourceCounters() const { return _resourceCounters; }

    const std::vector<ResourceType>& PrimaryEventResources() const {
        return _primaryEventResources;
    }

    const ProductPageControllerSettings& ProductControllerProps() const {
        return _productControllerProperties;
    }

    // EventResourcesBySource points into this vector, so it has to keep its elements in place for
    // as long as that index is in use.
    const std::vector<GameEventResource>& EventResources() const { return _eventResources; }

    const std::vector<GameEventProduct>& EventProducts() const { return _eventProducts; }

    // Returns the same record as GetBundlesSettings() below. The bundles themselves are in
    // Bundles().
    const EventOffersSettings& Offers() const { return _offersBundlesSettings; }

    const EventOffersSettings& GetBundlesSettings() const { return _offersBundlesSettings; }

    const std::vector<GameEventBundleSettings>& Bundles() const { return _bundles; }

    const GameEventLotterySettings& LotterySettings() const { return _lotterSettings; }

    // Absent when the event has no pass. Test it before use; dereferencing an empty optional is
    // undefined.
    const std::optional<GameEventPassSettings>& PassSettings() const { return _passSettings; }

    const GameEventMineSettings& MineSettings() const { return _mineSettings; }

    const GameEventMinePassSettings& MinePassSettings() const { return _minePassSettings; }

    const std::optional<GameEventMissionsSettings>& MissionsSettings() const {
        return _missionsSettings;
    }

    const std::optional<GameEventLeaderboardChallengeSettings>&
    LeaderboardChallengeSettings() const {
        return _leaderboardChallengeSettings;
    }

    // Absent when the event has no premium section. It comes back const, so its tiers can be
    // changed from outside only through ApplyOverride of the event.
    const std::optional<GameEventPremiumSettings>& PremiumSettings() const {
        return _premiumSettings;
    }

    const GameEventResourcesExchangeSettings& EventExchangeSettings() const {
        return _eventExchangeSettings;
    }

    const GameEventResourcesConvertSettings& EventConvertSettings() const {
        return _eventConvertSettings;
    }

    const std::vector<std::string>& LinkedIapOffers() const { return _linkedIapOffers; }

    bool IsEnvironmentPropsEnabled() const { return _isEnvironmentPropsEnabled; }

    const std::string& PropsLockerMissionId() const { return _propsLockerMissionId; }

    // Tells that a locking mission is configured, not that the player still has to finish it; that
    // takes a check of the mission's progress.
    bool IsPropsLockedByMission() const { return !_propsLockerMissionId.empty(); }

    GameEventResourcesHintType NotEnoughHintType() const { return _notenougnHintType; }

    GameEventFullScreenVFXType GameEventFullScreenFxType() const {
        return _gameEventFullScreenFxType;
    }

    const std::vector<std::string>& FullScreenVfxLevels() const { return _fullScreenVfxLevels; }

    // `_premiumXpMultiplier`, or 1 when it is not above 0.
    float PremiumXpMultiplier() const;

    bool UseForceComplete() const { return _useForcedCompete; }

    const std::string& IslandTravelButtonTargetPoint() const {
        return _islandTravelButtonTargetPoint;
    }

    // Null without a mine pass id or without such a pass in the settings.
    const MinePassConfig* GetMinePassConfig() const {
        return _minePassSettings.GetMinePassConfig();
    }

    // True for the sections listed in DisplayPassProgressBarSections(); with an empty list the bar
    // is shown in none.
    bool DisplayPassProgressBar(GameEventScreenSectionType section) const;
    // Searches the event's list of primary types and ignores the flag of the same meaning on each
    // GameEventResource.
    bool IsResourcePrimary(ResourceType resourceType) const;
    // Null when no hint covers the resource, which is an ordinary case for the caller to handle.
    const GameEventResourceSection* GetResourceHintSections(ResourceType resourceType) const;
    // The view is used only during the call, so a temporary string may be passed. The result
    // points into Bundles().
    const GameEventBundleSettings* GetEventBundleSettings(std::string_view id) const;

    // Every resource under each source of its conditions, in authored order; a resource with two
    // conditions of one source is listed twice. Built on first use.
    const std::map<GameEventResourceSource, std::vector<const GameEventResource*>>&
    EventResourcesBySource() const;

    // The multiplier of the highest threshold (share of the drop cap) reached by `collected`;
    // 1 when none is.
    float GetDropRateMultiplier(int collected) const;

    // Calendar, all instants UTC. The anchor and end offset in use are the overrides when set.
    Runtime::DateTime GetStartEventDateTime(int year) const;
    // Takes the calendar year of `dateTime`. For a run that crosses New Year, pass the result of
    // GetActualEventYear to the overload above: on 5 January 2025 the run that began in December
    // 2024 belongs to 2024.
    Runtime::DateTime GetStartEventDateTime(Runtime::DateTime dateTime) const;
    // Anchor plus the end offset in use. The end is the first instant outside the event, so two
    // runs that touch do not overlap.
    Runtime::DateTime GetEndEventDateTime(int year) const;
    Runtime::DateTime GetEndEventDateTime(Runtime::DateTime dateTime) const;
    // Counted back or forth from the start of the event, so a change to the anchor or to the start
    // offset moves the download window too.
    Runtime::DateTime GetStartEventContentDownloadDateTime(int year) const;
    Runtime::DateTime GetStartEventContentDownloadDateTime(Runtime::DateTime dateTime) const;
    // Counted from the anchor, not from the start, so the store's window can open before or after
    // the event itself.
    Runtime::DateTime GetStartEventStoreOverrideOffsetDateTime(Runtime::DateTime dateTime) const;
    Runtime::DateTime GetEndEventStoreOverrideOffsetDateTime(Runtime::DateTime dateTime) const;

    // Each window includes its start and excludes its end.
    bool IsActive(Runtime::DateTime dateTime, int year) const;
    // Closes with the event. If the download offset puts the opening before the start, the result
    // is true ahead of the run and stays true through it.
    bool IsReadyToDownloadContent(Runtime::DateTime dateTime, int year) const;
    // Takes no year: both ends of the window are worked out for the calendar year of `dateTime`.
    bool IsEventStoreOverrideActive(Runtime::DateTime dateTime) const;

    // The previous year while that year's run still goes on at `dateTime`, else its own year.
    int GetActualEventYear(Runtime::DateTime dateTime) const;
    // True for any year when the list is empty. The activity checks above do not consult it, so a
    // caller that cares has to ask both.
    bool IsValidYear(int year) const;

    // The first per-day refresh instant at or after `dateTime`: the start plus whole periods (a
    // period of 0 or less reads as a day); the start itself until then.
    Runtime::DateTime GetRefreshDropDateTime(Runtime::DateTime dateTime, int year) const;

    // `_refreshInterval`, or 1 when it is below 1.
    float RefreshInterval() const;

    // The developer tools and the remote overrides move the calendar with these.
    void SetEventDateTime(std::optional<CertainDateTime> dateTime) {
        // An empty optional removes the override and brings the authored anchor back.
        // ApplyOverride writes the same slot, so whichever runs last wins.
        _eventDateTimeOverride = std::move(dateTime);
    }

    void SetStartEventOffsetDateTime(const CertainDateTime& dateTime) {
        // Overwrites the authored offset itself, as the start has no override slot. The old value
        // is gone afterwards, and ApplyOverride does not restore it.
        _startEventOffsetDateTime = dateTime;
    }

    void SetEndEventOffsetDateTime(std::optional<CertainDateTime> dateTime) {
        // Moves the end only; the start and the download window keep their instants. An empty
        // optional returns to the authored end offset.
        _endEventOffsetDateTimeOverride = std::move(dateTime);
    }

    // The anchor records of the event checked; on a failure one block of lines for the event is
    // appended to `log` (when given).
    bool ValidateDateTime(std::string* log) const;

    // Replaces the premium tiers, anchor and end offset overrides by the override's; an absent
    // part clears its override.
    void ApplyOverride(const GameEventSettingsOverride& override);

    // A copy to modify (the developer tools' clones); the look-ups are built again on use.
    [[nodiscard]] std::unique_ptr<GameEventSettings> Clone() const;

    // Only declared here. The return type is deduced from the definition below the class, so code
    // that calls Fields() has to come after that definition.
    template <class Self = GameEventSettings>
    static constexpr auto Fields();

private:
    const CertainDateTime& AnchorInUse() const {
        // Both branches are const lvalues, so the conditional yields a reference and copies
        // nothing. Calendar code should come through here and not read the authored field
        // directly, or it would miss a remote date change.
        return _eventDateTimeOverride ? *_eventDateTimeOverride : _eventDateTime;
    }

    const CertainDateTime& EndOffsetInUse() const {
        // Chosen independently of the anchor, so an override may move the end alone, the anchor
        // alone or both.
        return _endEventOffsetDateTimeOverride ? *_endEventOffsetDateTimeOverride
                                               : _endEventOffsetDateTime;
    }

    // The common root of the calendar: the start, the end and both store override instants are
    // offsets from what it returns for the year.
    Runtime::DateTime GetEventDateTime(int year) const { return AnchorInUse().GetDateTime(year); }

    std::string _id;
    bool _isRestartableEvent = false;
    bool _isMineEventTutorialRequired = false;
    std::string _eventNameKey;
    std::string _lockMissionId;
    std::string _islandId;
    bool _skipShipTutorial = false;
    std::string _lotteryId;
    // The anchor in its authored form. Most of the offsets below are measured from it.
    CertainDateTime _eventDateTime;
    CertainDateTime _startEventOffsetDateTime;
    CertainDateTime _endEventOffsetDateTime;
    // The exception among the offsets: it is applied to the computed start of the event, not to
    // the anchor.
    CertainDateTime _startDownloadEventContentOffsetDateTime;
    CertainDateTime _startEventStoreOverrideOffsetDateTime;
    CertainDateTime _endEventStoreOverrideOffsetDateTime;
    std::vector<int> _validYears;
    GameEventScreenType _screenType = GameEventScreenType::Full;
    std::vector<GameEventScreenSectionConfig> _sectionConfigs;
    GameEventScreenSectionType _defaultSection = GameEventScreenSectionType::None;
    bool _isAutoOpenAfterDailyDataReset = false;
    GameEventScreenSectionType _autoOpenSection = GameEventScreenSectionType::None;
    std::vector<GameEventScreenSectionType> _displayPassProgressBarSections;
    ProgressClickBarBehavior _progressBarClickBehavior = ProgressClickBarBehavior::None;
    bool _isContentNotRequired = false;
    bool _isEventStoreNotRequired = false;
    bool _isEventRewardNotRequired = false;
    bool _dontShowInfoPopupOnFirstStart = false;
    float _autoShowEventScreenEverySeconds = 0;
    // In seconds. The two readers treat small values differently: at 0 GetRefreshDropDateTime
    // steps by a day while RefreshInterval() returns 1, and at 0.5 the former steps by half a
    // second while the latter again returns 1.
    float _refreshInterval = 0;
    float _dropCooldown = 0;
    int _dropCap = 0;
    // Keep in ascending order of normalizedDropCap: in the order 0.75, 0.5 the backward search
    // would meet 0.5 first and never reach the 0.75 step.
    std::vector<GameEventResourceDropRateMultiplier> _dropRateMultipliers;
    bool _hasNotEnoughButtonForResources = false;
    std::vector<ResourceType> _resourceCounters;
    std::vector<ResourceType> _primaryEventResources;
    ProductPageControllerSettings _productControllerProperties;
    // Elements are referred to by address once the index at the end of the class is built; adding
    // or removing any would leave it pointing at moved or destroyed objects.
    std::vector<GameEventResource> _eventResources;
    std::vector<GameEventProduct> _eventProducts;
    EventOffersSettings _offersBundlesSettings;
    std::vector<GameEventBundleSettings> _bundles;
    GameEventLotterySettings _lotterSettings;
    std::optional<GameEventPassSettings> _passSettings;
    GameEventMineSettings _mineSettings;
    GameEventMinePassSettings _minePassSettings;
    std::optional<GameEventMissionsSettings> _missionsSettings;
    std::optional<GameEventLeaderboardChallengeSettings> _leaderboardChallengeSettings;
    std::optional<GameEventPremiumSettings> _premiumSettings;
    GameEventResourcesExchangeSettings _eventExchangeSettings;
    GameEventResourcesConvertSettings _eventConvertSettings;
    std::vector<std::string> _linkedIapOffers;
    bool _isEnvironmentPropsEnabled = false;
    std::string _propsLockerMissionId;
    GameEventResourcesHintType _notenougnHintType = GameEventResourcesHintType::None;
    GameEventResourceSectionSettings _hintsResourceSectionSettings;
    GameEventFullScreenVFXType _gameEventFullScreenFxType = GameEventFullScreenVFXType::None;
    std::vector<std::string> _fullScreenVfxLevels;
    int _eventEndTimer = 0;
    // The initial 0 does not wipe out experience: PremiumXpMultiplier() turns it into 1. Read the
    // value through that method.
    float _premiumXpMultiplier = 0;
    bool _useForcedCompete = false;
    std::string _petLockScreenStyleName;
    std::string _islandTravelButtonTargetPoint;

    // Run-time state, never serialized.
    std::optional<CertainDateTime> _eventDateTimeOverride;
    // Set by the remote override and by the setter above. Clone() keeps it, so a copy runs on the
    // same calendar as its source.
    std::optional<CertainDateTime> _endEventOffsetDateTimeOverride;
    // Mutable because a const look-up fills it on first use; that first call writes to the object,
    // so calls from several threads need outside synchronization. A plain copy would carry over
    // pointers into the source's resources, which is why Clone() clears it.
    mutable std::optional<std::map<GameEventResourceSource, std::vector<const GameEventResource*>>>
        _eventResourcesBySource;
};

// Stands outside the class because of its length. It is still a member, so it can name the private
// fields.
template <class Self>
constexpr auto GameEventSettings::Fields() {
    using Runtime::Field;
    // The names follow the members' spelling exactly, unusual spellings included, and have to stay
    // as they are for existing records to match. The two date overrides and the resource index are
    // left out on purpose: they are rebuilt or applied again at run time.
    return std::tuple{
        Field("_id", &Self::_id, kAuthored),
        Field("_isRestartableEvent", &Self::_isRestartableEvent, kAuthored),
        Field("_isMineEventTutorialRequired", &Self::_isMineEventTutorialRequired, kAuthored),
        Field("_eventNameKey", &Self::_eventNameKey, kAuthored),
        Field("_lockMissionId", &Self::_lockMissionId, kAuthored),
        Field("_islandId", &Self::_islandId, kAuthored),
        Field("_skipShipTutorial", &Self::_skipShipTutorial, kAuthored),
        Field("_lotteryId", &Self::_lotteryId, kAuthored),
        Field("_eventDateTime", &Self::_eventDateTime, kAuthored),
        Field("_startEventOffsetDateTime", &Self::_startEventOffsetDateTime, kAuthored),
        Field("_endEventOffsetDateTime", &Self::_endEventOffsetDateTime, kAuthored),
        Field("_startDownloadEventContentOffsetDateTime",
              &Self::_startDownloadEventContentOffsetDateTime, kAuthored),
        Field("_startEventStoreOverrideOffsetDateTime",
              &Self::_startEventStoreOverrideOffsetDateTime, kAuthored),
        Field("_endEventStoreOverrideOffsetDateTime", &Self::_endEventStoreOverrideOffsetDateTime,
              kAuthored),
        Field("_validYears", &Self::_validYears, kAuthored),
        Field("_screenType", &Self::_screenType, kAuthored),
        Field("_sectionConfigs", &Self::_sectionConfigs, kAuthored),
        Field("_defaultSection", &Self::_defaultSection, kAuthored),
        Field("_isAutoOpenAfterDailyDataReset", &Self::_isAutoOpenAfterDailyDataReset, kAuthored),
        Field("_autoOpenSection", &Self::_autoOpenSection, kAuthored),
        Field("_displayPassProgressBarSections", &Self::_displayPassProgressBarSections, kAuthored),
        Field("_progressBarClickBehavior", &Self::_progressBarClickBehavior, kAuthored),
        Field("_isContentNotRequired", &Self::_isContentNotRequired, kAuthored),
        Field("_isEventStoreNotRequired", &Self::_isEventStoreNotRequired, kAuthored),
        Field("_isEventRewardNotRequired", &Self::_isEventRewardNotRequired, kAuthored),
        Field("_dontShowInfoPopupOnFirstStart", &Self::_dontShowInfoPopupOnFirstStart, kAuthored),
        Field("_autoShowEventScreenEverySeconds", &Self::_autoShowEventScreenEverySeconds,
              kAuthored),
        Field("_refreshInterval", &Self::_refreshInterval, kAuthored),
        Field("_dropCooldown", &Self::_dropCooldown, kAuthored),
        Field("_dropCap", &Self::_dropCap, kAuthored),
        Field("_dropRateMultipliers", &Self::_dropRateMultipliers, kAuthored),
        Field("_hasNotEnoughButtonForResources", &Self::_hasNotEnoughButtonForResources, kAuthored),
        Field("_resourceCounters", &Self::_resourceCounters, kAuthored),
        Field("_primaryEventResources", &Self::_primaryEventResources, kAuthored),
        Field("_productControllerProperties", &Self::_productControllerProperties, kAuthored),
        Field("_eventResources", &Self::_eventResources, kAuthored),
        Field("_eventProducts", &Self::_eventProducts, kAuthored),
        Field("_offersBundlesSettings", &Self::_offersBundlesSettings, kAuthored),
        Field("_bundles", &Self::_bundles, kAuthored),
        Field("_lotterSettings", &Self::_lotterSettings, kAuthored),
        Field("_passSettings", &Self::_passSettings, kAuthored),
        Field("_mineSettings", &Self::_mineSettings, kAuthored),
        Field("_minePassSettings", &Self::_minePassSettings, kAuthored),
        Field("_missionsSettings", &Self::_missionsSettings, kAuthored),
        Field("_leaderboardChallengeSettings", &Self::_leaderboardChallengeSettings, kAuthored),
        Field("_premiumSettings", &Self::_premiumSettings, kAuthored),
        Field("_eventExchangeSettings", &Self::_eventExchangeSettings, kAuthored),
        Field("_eventConvertSettings", &Self::_eventConvertSettings, kAuthored),
        Field("_linkedIapOffers", &Self::_linkedIapOffers, kAuthored),
        Field("_isEnvironmentPropsEnabled", &Self::_isEnvironmentPropsEnabled, kAuthored),
        Field("_propsLockerMissionId", &Self::_propsLockerMissionId, kAuthored),
        Field("_notenougnHintType", &Self::_notenougnHintType, kAuthored),
        Field("_hintsResourceSectionSettings", &Self::_hintsResourceSectionSettings, kAuthored),
        Field("_gameEventFullScreenFxType", &Self::_gameEventFullScreenFxType, kAuthored),
        Field("_fullScreenVfxLevels", &Self::_fullScreenVfxLevels, kAuthored),
        Field("_eventEndTimer", &Self::_eventEndTimer, kAuthored),
        Field("_premiumXpMultiplier", &Self::_premiumXpMultiplier, kAuthored),
        Field("_useForcedCompete", &Self::_useForcedCompete, kAuthored),
        Field("_petLockScreenStyleName", &Self::_petLockScreenStyleName, kAuthored),
        Field("_islandTravelButtonTargetPoint", &Self::_islandTravelButtonTargetPoint, kAuthored)};
}

// Ties the type to the name the runtime layer knows it by. The string is independent of the C++
// name, so renaming the class does not require changing it.
RUNTIME_TYPE_NAME(GameEventSettings, "Game.GameEventSettings");

// An event's conversions compile once, in game_event_settings.cc, rather than in each unit that
// reads or writes the events' list (the section, its tests, the event screens' tests).
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSettings);

}  // namespace Game
