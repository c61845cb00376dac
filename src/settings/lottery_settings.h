/*
 * Describes the lottery data as nested records: the section owns presets, and a preset owns its
 * rewards, rarity sets and distance rewards by value. Each record keeps its fields private, offers
 * read-only getters and lists its fields in Fields, through which the data is loaded. Rewards and
 * rarity sets are linked by rarity alone, so a set acts on all entries of its rarity in the
 * matching list. References and pointers handed out lead into these vectors and hold only while
 * the section is unchanged.
 */
#pragma once

// The lottery section: reward presets that live events pick by id. A preset holds the pools of
// common and main rewards drawn by rarity, the gift bar's distance rewards, the refill of play
// steps and the free-spin renewal.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/reward_settings.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// The order of the numbers is not a ranking: Rare comes before Epic, but EpicPlus comes before
// RarePlus. Code that needs a ranking must not compare the values.
enum class LotteryRewardRarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legend = 3,
    Equipment = 4,
    EpicPlus = 5,
    RarePlus = 6,
};
// The registered name places the enum inside GameSettings although it is declared directly in the
// namespace, so it must not be derived from the C++ scope.
RUNTIME_TYPE_NAME(LotteryRewardRarity, "Game.GameSettings.LotteryRewardRarity");
// The member list is in lottery_settings.cc, and a new enumerator has to be added there as well.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(LotteryRewardRarity);

// One entry of a preset's common or main pool. The code outside names these types through
// GameSettings, although they are defined as members of SettingsRecords.
class SettingsRecords::LotteryReward {
public:
    LotteryRewardRarity Rarity() const { return _rarity; }

    // A value below 0 means the entry has no fixed order. The data check counts a rarity of the
    // main pool only if it has at least one such entry.
    int Order() const { return _order; }

    const RewardSettings& Settings() const { return _settings; }

    // As a member, this can take pointers to the private fields. The strings are the keys of the
    // authored data: a C++ field may be renamed freely, but changing its string would cut it off
    // from existing data. A new field must be added here too, or loading will not reach it.
    template <class Self = LotteryReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_order", &Self::_order, kAuthored),
                          Field("_settings", &Self::_settings, kAuthored)};
    }

private:
    LotteryRewardRarity _rarity = LotteryRewardRarity::Common;
    // An entry that leaves the order out therefore counts as unordered.
    int _order = -1;
    RewardSettings _settings;
};

// How many rewards of a rarity a board takes, and their chance.
class SettingsRecords::LotteryRewardRaritySet {
public:
    LotteryRewardRarity Rarity() const { return _rarity; }

    // This is an upper limit rather than a promise: a count of 5 over 3 entries of the rarity is
    // taken as 3 by the data check.
    int Count() const { return _count; }

    // The data check ignores this value, so a set with chance 0 still counts in full towards the
    // pool size.
    float Chance() const { return _chance; }

    template <class Self = LotteryRewardRaritySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_chance", &Self::_chance, kAuthored)};
    }

private:
    LotteryRewardRarity _rarity = LotteryRewardRarity::Common;
    // A set without an authored count adds nothing to the pool size, so a preset that relies on
    // the default is reported as too small.
    int _count = 0;
    float _chance = 1;
};

// Ties a distance to what it gives; the reward is a list, so one distance can give several
// resource sets.
class SettingsRecords::LotteryDistanceRewards {
public:
    int Distance() const { return _distance; }

    const std::vector<ResourceSet>& Reward() const { return _reward; }

    template <class Self = LotteryDistanceRewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_distance", &Self::_distance, kAuthored),
                          Field("_reward", &Self::_reward, kAuthored)};
    }

private:
    int _distance = 0;
    std::vector<ResourceSet> _reward;
};

// A complete lottery setup. The common and main pools each have their own rarity sets, so a count
// set for one has no effect on the other.
class SettingsRecords::LotteryRewardPreset {
public:
    const std::string& Id() const { return _id; }

    // Authored but read by no game operation.
    int MainRewardsPerRound() const { return _mainRewardsPerRound; }

    int GamePrice() const { return _gamePrice; }

    const std::vector<LotteryReward>& CommonRewards() const { return _commonRewards; }

    const std::vector<LotteryReward>& MainRewards() const { return _mainRewards; }

    // Rarities without a set here add nothing to the data check's pool size, however many entries
    // they have.
    const std::vector<LotteryRewardRaritySet>& CommonRewardRaritySets() const {
        return _commonRewardRaritySets;
    }

    const std::vector<LotteryRewardRaritySet>& MainRewardRaritySets() const {
        return _mainRewardRaritySets;
    }

    const std::vector<LotteryDistanceRewards>& DistanceRewards() const { return _distanceRewards; }

    // The data check reports values below 1; the default of 24 passes.
    int TimeIntervalHours() const { return _timeIntervalHours; }

    int TimeIntervalSteps() const { return _timeIntervalSteps; }

    bool UseFreeSpinsRenewLogic() const { return _useFreeSpinsRenewLogic; }

    int FreeSpinsAmount() const { return _freeSpinsAmount; }

    int RequiredPremiumLevel() const { return _requiredPremiumLevel; }

    template <class Self = LotteryRewardPreset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id, kAuthored),
            Field("_mainRewardsPerRound", &Self::_mainRewardsPerRound, kAuthored),
            Field("_gamePrice", &Self::_gamePrice, kAuthored),
            Field("_commonRewards", &Self::_commonRewards, kAuthored),
            Field("_mainRewards", &Self::_mainRewards, kAuthored),
            Field("_commonRewardRaritySets", &Self::_commonRewardRaritySets, kAuthored),
            Field("_mainRewardRaritySets", &Self::_mainRewardRaritySets, kAuthored),
            Field("_distanceRewards", &Self::_distanceRewards, kAuthored),
            Field("_timeIntervalHours", &Self::_timeIntervalHours, kAuthored),
            Field("_timeIntervalSteps", &Self::_timeIntervalSteps, kAuthored),
            Field("_useFreeSpinsRenewLogic", &Self::_useFreeSpinsRenewLogic, kAuthored),
            Field("_freeSpinsAmount", &Self::_freeSpinsAmount, kAuthored),
            Field("_requiredPremiumLevel", &Self::_requiredPremiumLevel, kAuthored),
        };
    }

private:
    // Ids are not checked for duplicates; the lookup takes the first match, so a later preset with
    // the same id is out of its reach.
    std::string _id;
    int _mainRewardsPerRound = 3;
    int _gamePrice = 1;
    std::vector<LotteryReward> _commonRewards;
    std::vector<LotteryReward> _mainRewards;
    std::vector<LotteryRewardRaritySet> _commonRewardRaritySets;
    std::vector<LotteryRewardRaritySet> _mainRewardRaritySets;
    std::vector<LotteryDistanceRewards> _distanceRewards;
    int _timeIntervalHours = 24;
    int _timeIntervalSteps = 100;
    bool _useFreeSpinsRenewLogic = false;
    int _freeSpinsAmount = 0;
    int _requiredPremiumLevel = 0;
};

// The root of the lottery data, reached through GameSettings::GetLotterySettings.
class SettingsRecords::LotterySettings {
public:
    const std::vector<LotteryRewardPreset>& LotteryRewardPresets() const {
        return _lotteryRewardPresets;
    }

    bool RemoveOwnedItemsFromPool() const { return _removeOwnedItemsFromPool; }

    // The first preset of the id; the first preset when none has it, so that an event naming an
    // unknown preset plays with the first one. Null, with a warning, without presets.
    const LotteryRewardPreset* GetLotteryRewardPreset(std::string_view id) const;

    // Appends one message per problem and leaves earlier entries alone, so several sections can
    // share one list. One preset can add up to three messages, and a preset lacking common or main
    // rewards adds just one.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = LotterySettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_lotteryRewardPresets", &Self::_lotteryRewardPresets, kAuthored),
            Field("_removeOwnedItemsFromPool", &Self::_removeOwnedItemsFromPool, kAuthored)};
    }

private:
    // The order matters: the first preset also serves ids that match none, so putting another one
    // in front changes what those ids get.
    std::vector<LotteryRewardPreset> _lotteryRewardPresets;
    bool _removeOwnedItemsFromPool = true;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::LotterySettings);

}  // namespace Game
