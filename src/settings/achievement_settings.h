/*
 * Describes achievements as data in two lists joined by id: descriptions say what is tracked, and
 * level entries hold the targets and rewards. AchievementSettings hands out both lists and finds
 * the levels for a description's _id. Nothing ties the lists together at load, so an id without
 * levels shows up at lookup, as a logged error and null. The Fields functions expose the members
 * to the runtime, with one flag for descriptions and another for levels.
 */
#pragma once

// The achievement section: which achievements exist (authored in the asset only, in the order
// they are built) and their levels (each a target value and a reward), keyed by achievement id.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"

namespace Game {

// The numbers are written out, so members can be reordered without changing their values; a new
// member needs a number not yet used.
enum class AchievementType : std::int32_t {
    Mission = 0,
    PlayTime = 1,
    LeaderboardPlace = 2,
    MultiStageBuilding = 3,
    LevelUp = 4,
    Statistic = 5,
    ItemCollected = 6,
    ResourceExhausted = 7,
};
RUNTIME_TYPE_NAME(AchievementType, "Game.AchievementType");
// This list is separate from the enum and has to be extended along with it. It is inline because
// the header may be included by several sources.
inline RUNTIME_ENUM_MEMBERS(AchievementType, Mission, PlayTime, LeaderboardPlace,
                            MultiStageBuilding, LevelUp, Statistic, ItemCollected,
                            ResourceExhausted);

// The numbers are not contiguous: HelpingHand is 100 after 3. Don't use them as array indexes or
// loop up to the number of members.
enum class StatisticId : std::int32_t {
    EnemyKilled = 0,
    ShipSent = 1,
    FishCaught = 2,
    TreasureDug = 3,
    HelpingHand = 100,
};
RUNTIME_TYPE_NAME(StatisticId, "Game.StatisticId");
inline RUNTIME_ENUM_MEMBERS(StatisticId, EnemyKilled, ShipSent, FishCaught, TreasureDug,
                            HelpingHand);

enum class AchievementLevelUpType : std::int32_t {
    HeroPortal = 0,
    HouseOwner = 1
};
RUNTIME_TYPE_NAME(AchievementLevelUpType, "Game.AchievementLevelUpType");
inline RUNTIME_ENUM_MEMBERS(AchievementLevelUpType, HeroPortal, HouseOwner);

enum class AchievementItemType : std::int32_t {
    Backpack = 0,
    InventoryItem = 1,
    Pet = 2,
    WardrobeItem = 3,
    BuildingSkin = 4,
};
RUNTIME_TYPE_NAME(AchievementItemType, "Game.AchievementItemType");
inline RUNTIME_ENUM_MEMBERS(AchievementItemType, Backpack, InventoryItem, Pet, WardrobeItem,
                            BuildingSkin);

// 0 to 7 are the item rarities' numbers.
enum class AchievementItemRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    EpicPlus = 4,
    Legendary = 5,
    LegendaryPlus = 6,
    Mythic = 7,
    // Lies outside 0 to 7, so it equals no item rarity when compared by number; code that matches
    // rarities has to handle it as a case of its own.
    Any = 100,
};
RUNTIME_TYPE_NAME(AchievementItemRarity, "Game.AchievementItemRarity");
inline RUNTIME_ENUM_MEMBERS(AchievementItemRarity, Common, Uncommon, Rare, Epic, EpicPlus,
                            Legendary, LegendaryPlus, Mythic, Any);

// One achievement; which members a type reads is the achievement factory's business.
struct AchievementDescription {
    // Has to equal the _id of an entry in the levels list, letter for letter, for GetLevelsForId
    // to find it.
    std::string _id;
    AchievementType _achievementType = AchievementType::Mission;
    std::string _entityId;
    std::string _buildingId;
    // The defaults from here on are ordinary values, not marks for "unset": an untouched
    // _resourceType reads as Money. A reader has to go by _achievementType to know whether a
    // member counts.
    ResourceType _resourceType = ResourceType::Money;
    StatisticId _statisticId = StatisticId::EnemyKilled;
    AchievementLevelUpType _levelUpType = AchievementLevelUpType::HeroPortal;
    AchievementItemType _itemType = AchievementItemType::Backpack;
    // Starts at Any, so an untouched description is not tied to one rarity.
    AchievementItemRarity _itemRarity = AchievementItemRarity::Any;

    template <class Self = AchievementDescription>
    static constexpr auto Fields() {
        using Runtime::Field;
        // One constant for all the members keeps their flags alike; a member added to the tuple
        // should take it too.
        constexpr auto f = kAuthoredNotRemote;
        return std::tuple{Field("_id", &Self::_id, f),
                          Field("_achievementType", &Self::_achievementType, f),
                          Field("_entityId", &Self::_entityId, f),
                          Field("_buildingId", &Self::_buildingId, f),
                          Field("_resourceType", &Self::_resourceType, f),
                          Field("_statisticId", &Self::_statisticId, f),
                          Field("_levelUpType", &Self::_levelUpType, f),
                          Field("_itemType", &Self::_itemType, f),
                          Field("_itemRarity", &Self::_itemRarity, f)};
    }
};

// One step of an achievement: the value to reach and what reaching it pays.
struct AchievementLevelDescription {
    std::int32_t _targetValue = 0;
    RewardSettings _rewardSettings;

    template <class Self = AchievementLevelDescription>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_targetValue", &Self::_targetValue, kAuthored),
                          Field("_rewardSettings", &Self::_rewardSettings, kAuthored)};
    }
};

// The levels of one achievement. The vector keeps the order it was given; no code here sorts it by
// target.
struct AchievementsLevelsDescription {
    std::string _id;
    std::vector<AchievementLevelDescription> _levels;

    template <class Self = AchievementsLevelsDescription>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_levels", &Self::_levels, kAuthored)};
    }
};

class AchievementSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<AchievementDescription>& Descriptions() const { return _descriptions; }

    const std::vector<AchievementsLevelsDescription>& Levels() const { return _levels; }

    // The levels of the first entry of the id; null, after an error, when none has it.
    const std::vector<AchievementLevelDescription>* GetLevelsForId(std::string_view id) const {
        // A linear search in list order, so with two entries of the same id the later one is never
        // returned.
        for (const AchievementsLevelsDescription& entry : _levels) {
            if (entry._id == id) {
                // Points into this section's own list, so it must not be kept once that list is
                // changed or reloaded. An entry without levels still counts as found and gives a
                // pointer to an empty vector, which callers have to tell apart from null.
                return &entry._levels;
            }
        }
        Runtime::Console::LogError("Achievement levels for id " + std::string(id) + " not found.");
        return nullptr;
    }

    template <class Self = AchievementSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The flags on the two lists match those on the members inside them: kAuthoredNotRemote
        // throughout the descriptions, kAuthored throughout the levels. Change both places
        // together.
        return std::tuple{Field("_descriptions", &Self::_descriptions, kAuthoredNotRemote),
                          Field("_levels", &Self::_levels, kAuthored)};
    }

private:
    std::vector<AchievementDescription> _descriptions;
    std::vector<AchievementsLevelsDescription> _levels;
};

RUNTIME_TYPE_NAME(AchievementSettings, "Game.AchievementSettings");

}  // namespace Game
