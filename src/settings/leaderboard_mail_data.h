#pragma once

// The localization keys of a leaderboard's reward letters, shared by the live events' boards and
// the clan race.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Game {

// Localization keys of the reward letter, with and without a reward.
struct LeaderboardMailData {
    std::string _titleKey;
    std::string _messageKey;
    std::string _noRewardTitleKey;
    std::string _noRewardMessageKey;

    const std::string& TitleKey() const { return _titleKey; }

    const std::string& MessageKey() const { return _messageKey; }

    const std::string& NoRewardTitleKey() const { return _noRewardTitleKey; }

    const std::string& NoRewardMessageKey() const { return _noRewardMessageKey; }

    template <class Self = LeaderboardMailData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_titleKey", &Self::_titleKey, kAuthored),
                          Field("_messageKey", &Self::_messageKey, kAuthored),
                          Field("_noRewardTitleKey", &Self::_noRewardTitleKey, kAuthored),
                          Field("_noRewardMessageKey", &Self::_noRewardMessageKey, kAuthored)};
    }
};

}  // namespace Game
