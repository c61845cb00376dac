#pragma once

// A live event's leaderboard as the designers describe it: the server board's id and the older
// ids that still lead to the event, the resource and rules that make the player's score, the
// reward of each place range and the keys of the reward letters.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/leaderboard_mail_data.h"
#include "settings/sprite_reference.h"

namespace Game {

class MedalsSettings;
class RewardChestsSettings;

// What adds to the score by rules.
enum class LeaderboardPointsTrackType : std::int32_t {
    Unknown = 0,
    TrackResourceIncome = 1,
    ManualAddingOnly = 2,
    DailyMissionComletion = 3,
    GameEventPassLevel = 4,
    MinePassLevel = 5,
};
RUNTIME_TYPE_NAME(LeaderboardPointsTrackType, "Sunmeadow.Leaderboards.LeaderboardPointsTrackType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(LeaderboardPointsTrackType);

// One reward: it covers the places after the previous reward's place up to its own.
class LeaderboardReward {
public:
    static constexpr const char* TitleProp = "_place";

    LeaderboardReward() = default;

    LeaderboardReward(int place, std::string chestId, std::string overrideChestIdForIcon = {},
                      bool markOnBoard = false)
        : _place(place)
        , _chestId(std::move(chestId))
        , _overrideChestIdForIcon(std::move(overrideChestIdForIcon))
        , _markOnBoard(markOnBoard) {}

    int Place() const { return _place; }

    const std::string& RewardChestId() const { return _chestId; }

    const std::string& OverrideChestIdForIcon() const { return _overrideChestIdForIcon; }

    bool MarkOnBoard() const { return _markOnBoard; }

    template <class Self = LeaderboardReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_place", &Self::_place, kAuthored),
            Field("_chestId", &Self::_chestId, kAuthored),
            Field("_overrideChestIdForIcon", &Self::_overrideChestIdForIcon, kAuthored),
            Field("_markOnBoard", &Self::_markOnBoard, kAuthored)};
    }

private:
    int _place = 0;
    std::string _chestId;
    std::string _overrideChestIdForIcon;
    bool _markOnBoard = false;
};

class GameEventLeaderboardSettings {
public:
    // The override that keeps the reward chest's own icon.
    static constexpr std::string_view NotToOverrideChestIconId = "None";
    // The most places IterateRewards visits: remote data naming a far place must not stall it.
    static constexpr int kMaxIteratedPlaces = 10000;

    const std::string& LeaderboardId() const { return _leaderboardId; }

    const std::vector<std::string>& FallbackLeaderboardIds() const {
        return _fallbackLeaderboardIds;
    }

    ResourceType ScoreResourceType() const { return _scoreResourceType; }

    const std::vector<LeaderboardPointsTrackType>& PointsRules() const {
        return _leaderBoardPointsTrackingType;
    }

    LeaderboardMailData MailData() const { return _mailData; }

    const std::vector<LeaderboardReward>& Rewards() const { return _rewards; }

    const std::vector<LeaderboardReward>& GetRawRewards() const { return _rewards; }

    // False for an empty rule list.
    bool IsPointsRuleSupported(LeaderboardPointsTrackType rule) const;

    // 0 without rewards, else the greatest place.
    int GetMaxRewardPlace() const;

    // The chest of the first reward whose place is at least `place`; none beyond the last.
    std::optional<std::string> GetRewardChestIdByPlace(int place) const;

    // The action once per 0-based place index of every range, in order; at most
    // kMaxIteratedPlaces calls (beyond them one error line). An empty action is an argument
    // error.
    void IterateRewards(const std::function<void(int, const std::string&)>& action) const;

    // The icon of a place's reward: a medal in the reward's tier chest shows the medal's icon,
    // else the override chest's icon, else the reward chest's. A place below 1 is logged and
    // taken as 1.
    std::optional<SpriteReference> GetRewardPreviewIcon(int place,
                                                        const RewardChestsSettings& chests,
                                                        const MedalsSettings& medals) const;

    template <class Self = GameEventLeaderboardSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_leaderboardId", &Self::_leaderboardId, kAuthored),
            Field("_fallbackLeaderboardIds", &Self::_fallbackLeaderboardIds, kAuthored),
            Field("_scoreResourceType", &Self::_scoreResourceType, kAuthored),
            Field("_leaderBoardPointsTrackingType", &Self::_leaderBoardPointsTrackingType,
                  kAuthored),
            Field("_mailData", &Self::_mailData, kAuthored),
            Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    const LeaderboardReward* RewardForPlace(int place) const;

    std::string _leaderboardId;
    std::vector<std::string> _fallbackLeaderboardIds;
    ResourceType _scoreResourceType = ResourceType::None;
    std::vector<LeaderboardPointsTrackType> _leaderBoardPointsTrackingType;
    LeaderboardMailData _mailData;
    std::vector<LeaderboardReward> _rewards;
};

}  // namespace Game
