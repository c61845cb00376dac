/*
 * Finds the reward preset for an id and checks the authored presets for pools too small to fill a
 * field. The check estimates each pool from the rarity sets with PoolSize and only reports what it
 * finds; the lookup does not depend on it and works on any data.
 */
#include "settings/lottery_settings.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

const GameSettings::LotteryRewardPreset*
GameSettings::LotterySettings::GetLotteryRewardPreset(std::string_view id) const {
    // This return also guards the fallback below, since front on an empty vector is undefined.
    if (_lotteryRewardPresets.empty()) {
        Runtime::Console::LogWarning("The lottery has no reward presets; preset \""
                                     + std::string(id) + "\" gives none.");
        return nullptr;
    }
    const LotteryRewardPreset* preset =
        FirstMatch(_lotteryRewardPresets, [id](const auto& p) { return p.Id() == id; });
    return preset != nullptr ? preset : &_lotteryRewardPresets.front();
}

namespace {

// How many rewards a fresh field's pool holds: per rarity set its count, bounded by the entries
// of that rarity; a main pool takes none of a rarity without unordered entries.
int PoolSize(const std::vector<GameSettings::LotteryReward>& rewards,
             const std::vector<GameSettings::LotteryRewardRaritySet>& sets, bool mainPool) {
    int size = 0;
    for (const auto& set : sets) {
        int entries = 0;
        int unordered = 0;
        for (const auto& reward : rewards) {
            if (reward.Rarity() == set.Rarity()) {
                ++entries;
                // An order below 0 marks an entry as unordered, which is also the default of
                // LotteryReward.
                unordered += reward.Order() < 0 ? 1 : 0;
            }
        }
        // With three Rare entries and a Rare set of count 5, a common pool gains 3. A main pool
        // gains the same 3 if at least one entry is unordered, and 0 if all are ordered.
        if (!mainPool || unordered > 0) {
            // The lower bound turns a negative count into 0, so it cannot shrink the total of the
            // other sets.
            size += std::clamp(set.Count(), 0, entries);
        }
    }
    return size;
}

}  // namespace

void GameSettings::LotterySettings::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_lotteryRewardPresets.empty()) {
        problems.emplace_back("LotterySettings: _lotteryRewardPresets is empty");
    }
    // A field draws 25 common rewards and 12 line rewards.
    constexpr int kCells = 25;
    constexpr int kLines = 12;
    for (const LotteryRewardPreset& preset : _lotteryRewardPresets) {
        std::string name = "LotterySettings: preset \"" + preset.Id() + "\" ";
        if (preset.CommonRewards().empty() || preset.MainRewards().empty()) {
            problems.push_back(name + "has no common or main rewards");
            // With an empty pool the size checks would only repeat the same problem, so the
            // remaining checks of this preset are skipped.
            continue;
        }
        if (preset.TimeIntervalHours() < 1) {
            problems.push_back(name + "has _timeIntervalHours below 1");
        }
        // The pool is judged by what can be drawn, not by the number of entries: 30 common rewards
        // with a single set of count 10 give 10 and are reported.
        int common = PoolSize(preset.CommonRewards(), preset.CommonRewardRaritySets(), false);
        if (common < kCells) {
            problems.push_back(name + "draws " + std::to_string(common) + " common rewards for "
                               + std::to_string(kCells) + " cells");
        }
        int main = PoolSize(preset.MainRewards(), preset.MainRewardRaritySets(), true);
        if (main < kLines) {
            problems.push_back(name + "draws " + std::to_string(main) + " main rewards for "
                               + std::to_string(kLines) + " lines");
        }
    }
}

// The flattening forwarder of GameSettings.

const GameSettings::LotterySettings& GameSettings::GetLotterySettings() const {
    return Section(_lotterySettings, "_lotterySettings");
}

// This generates the conversions that the header only declares, so they are compiled once.
RUNTIME_RECORD_CONVERSIONS(GameSettings::LotterySettings)

RUNTIME_ENUM_MEMBERS(LotteryRewardRarity, Common, Rare, Epic, Legend, Equipment, EpicPlus, RarePlus)

}  // namespace Game
