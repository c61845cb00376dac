/*
 * Answers what a mine pass gives at a level and how many points that level takes, and finds passes
 * by id. Levels count from 1 and may exceed the configured lists: rewards then cycle through the
 * looped list, while point targets stay at the last value. Reward pointers lead into the settings'
 * own vectors, so they last only as long as those stay unchanged.
 */
#include "settings/mine_pass_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"

namespace Game {

const MinePassRewards* MinePassDistantRewards::GetReward(RandomSource& random) const {
    // The weighted draw returns a reference to an element, so it needs at least one.
    if (_rewards.empty()) {
        Runtime::Console::LogWarning("A mine pass distant reward has no rewards to draw from.");
        return nullptr;
    }
    return &Helpers::RandomElementByWeight(_rewards, random,
                                           [](const MinePassRewards& r) { return r.Weight(); });
}

const MinePassRewards* MinePassDistantRewards::GetReward() const {
    return GetReward(Helpers::SharedRandom());
}

// With 3 predefined and 2 looped rewards, level 3 takes the last predefined one, level 4 the first
// looped one, and level 7 has index 6, (6 - 3) % 2 = 1, the second looped one.
const MinePassRewards* MinePassConfig::GetReward(int level) const {
    const int index = level - 1;
    const int predefined = static_cast<int>(_predefinedRewards.size());
    if (index >= 0 && index < predefined) {
        return &_predefinedRewards[static_cast<std::size_t>(index)];
    }
    // Must precede the modulo, which would otherwise divide by zero or work on a wrapped negative
    // index.
    if (index < 0 || _loopedRewards.empty()) {
        Runtime::Console::LogWarning("Mine pass \"" + _minePassId + "\" has no reward for level "
                                     + std::to_string(level) + ".");
        return nullptr;
    }
    const auto looped = static_cast<std::size_t>(index - predefined) % _loopedRewards.size();
    return &_loopedRewards[looped];
}

// With targets 10, 20 and 50, level 2 gives 20 and level 9 gives 50. Levels below 1 give 0 without
// a warning.
int MinePassConfig::GetPointsAmountTarget(int level) const {
    if (level < 1) {
        return 0;
    }
    if (_loadAmountTargets.empty()) {
        Runtime::Console::LogWarning("Mine pass \"" + _minePassId
                                     + "\" has no _loadAmountTargets; level targets read as 0.");
        return 0;
    }
    const auto index = static_cast<std::size_t>(level - 1);
    return index < _loadAmountTargets.size() ? _loadAmountTargets[index]
                                             : _loadAmountTargets.back();
}

// Returns copies, duplicates included: predefined entries before looped ones, and within an entry
// the plain rewards before the premium ones.
std::vector<RewardSettings> MinePassConfig::GetRewards() const {
    std::vector<RewardSettings> rewards;
    for (const auto* list : {&_predefinedRewards, &_loopedRewards}) {
        for (const MinePassRewards& entry : *list) {
            rewards.insert(rewards.end(), entry.Rewards().begin(), entry.Rewards().end());
            rewards.insert(rewards.end(), entry.PremiumRewards().begin(),
                           entry.PremiumRewards().end());
        }
    }
    return rewards;
}

const MinePassConfig* MinePassSettings::GetMinePassConfig(std::string_view id) const {
    return FirstMatch(_minePasses, [id](const auto& pass) { return pass.Id() == id; });
}

// Appends to the list without clearing it.
void MinePassSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    for (const MinePassConfig& pass : _minePasses) {
        if (pass.LoadAmountTargets().empty()) {
            problems.push_back("MinePassSettings: pass \"" + pass.Id()
                               + "\" has no _loadAmountTargets");
        }
        if (pass.LoopedRewards().empty()) {
            problems.push_back("MinePassSettings: pass \"" + pass.Id()
                               + "\" has no _loopedRewards");
        }
    }
}

const MinePassConfig* GameEventMinePassSettings::GetMinePassConfig() const {
    // An empty id means the event has no pass, so the global settings are not consulted.
    return _minePassId.empty() ? nullptr : GameSettings::Get().GetMinePassConfig(_minePassId);
}

// The flattening forwarder of GameSettings.

const MinePassConfig* GameSettings::GetMinePassConfig(std::string_view id) const {
    return Section(_minePassSettings, "_minePassSettings").GetMinePassConfig(id);
}

RUNTIME_RECORD_CONVERSIONS(MinePassSettings)

}  // namespace Game
