#include "settings/lottery_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

const GameSettings::LotteryRewardPreset*
GameSettings::LotterySettings::GetLotteryRewardPreset(std::string_view id) const {
    if (_lotteryRewardPresets.empty()) {
        Runtime::Console::LogWarning("The lottery has no reward presets; preset \""
                                     + std::string(id) + "\" gives none.");
        return nullptr;
    }
    const LotteryRewardPreset* preset =
        FirstMatch(_lotteryRewardPresets, [id](const auto& p) { return p.Id() == id; });
    return preset != nullptr ? preset : &_lotteryRewardPresets.front();
}

void GameSettings::LotterySettings::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_lotteryRewardPresets.empty()) {
        problems.emplace_back("LotterySettings: _lotteryRewardPresets is empty");
    }
}

// The flattening forwarder of GameSettings.

const GameSettings::LotterySettings& GameSettings::GetLotterySettings() const {
    return Section(_lotterySettings, "_lotterySettings");
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::LotterySettings)

RUNTIME_ENUM_MEMBERS(LotteryRewardRarity, Common, Rare, Epic, Legend, Equipment, EpicPlus, RarePlus)

}  // namespace Game
