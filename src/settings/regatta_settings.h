#pragma once

// The clan race's section: the switch, the unlock mission, the clans' server bindings (which
// leaderboard, missions profile and store a clan races with), the lifetimes of cached race data,
// the loading and pause timings, the texts of the race's reward letters and the race track's
// layout.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/leaderboard_mail_data.h"

namespace Game {

// The server side a clan races on; each part is none when no configuration gave one.
struct RegattaServerBinding {
    std::optional<std::string> LeaderboardName;
    std::optional<std::string> QuestsProfileID;
    std::optional<std::string> StoreID;

    bool operator==(const RegattaServerBinding&) const = default;
};

// One server binding and the clans bound to it; a configuration without clans binds every clan
// that no other configuration names.
class RegattaABConfig {
public:
    const std::string& LeaderboardName() const { return _leaderboardName; }

    const std::string& QuestsProfileID() const { return _questsProfileID; }

    const std::string& StoreID() const { return _storeID; }

    const std::vector<std::string>& ClansAllowedToParticipate() const {
        return _clansAllowedToParticipate;
    }

    bool IsDefault() const { return _clansAllowedToParticipate.empty(); }

    // This configuration's values when it names the clan.
    [[nodiscard]] bool TryGetServerBinding(std::optional<std::string_view> clanID,
                                           RegattaServerBinding& binding) const;

    RegattaServerBinding Binding() const { return {_leaderboardName, _questsProfileID, _storeID}; }

    template <class Self = RegattaABConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_leaderboardName", &Self::_leaderboardName, kAuthored),
            Field("_questsProfileID", &Self::_questsProfileID, kAuthored),
            Field("_storeID", &Self::_storeID, kAuthored),
            Field("_clansAllowedToParticipate", &Self::_clansAllowedToParticipate, kAuthored)};
    }

private:
    std::string _leaderboardName;
    std::string _questsProfileID;
    std::string _storeID;
    std::vector<std::string> _clansAllowedToParticipate;
};

// What a cached race value is, which decides how long it stays fresh.
enum class RegattaCacheLifetimeKind : int {
    Leaderboard = 0,
    Missions = 1,
    Metadata = 2,
    ETag = 3,
};

class RegattaSettings : public Loomwork::GameSettingsExternalSection {
public:
    // The lifetime of a kind the section does not list.
    static constexpr float kFallbackCacheLifetime = 1800;

    bool IsEnabled() const { return _isEnabled; }

    const std::string& UnlockMissionId() const { return _unlockMissionId; }

    const std::vector<RegattaABConfig>& ABConfigs() const { return _abConfigs; }

    float LeaderboardCacheLifetime() const { return _leaderboardCacheLifetime; }

    float MissionsCacheLifetime() const { return _missionsCacheLifetime; }

    float MetadataCacheLifetime() const { return _metadataCacheLifetime; }

    float EtagCacheLifetime() const { return _etagCacheLifetime; }

    float CacheSaveMinInterval() const { return _cacheSaveMinInterval; }

    float MinimalLoadingTime() const { return _minimalLoadingTime; }

    float InterseasonSyncDelay() const { return _interseasonSyncDelay; }

    float RetryDelay() const { return _retryDelay; }

    bool IsFastResourcePurchaseAllowed() const { return _isFastResourcePurchaseAllowed; }

    const LeaderboardMailData& PlaceRewardLetterContent() const {
        return _placeRewardLetterContent;
    }

    const LeaderboardMailData& ScoreRewardLetterContent() const {
        return _scoreRewardLetterContent;
    }

    float RaceLeaderboardWidth() const { return _raceLeaderboardWidth; }

    float FinishLineEmptySpace() const { return _finishLineEmptySpace; }

    // The first configuration naming the clan, else the first default one; false with an empty
    // binding when neither exists. A player without a clan gives no id.
    [[nodiscard]] bool TryGetServerBinding(std::optional<std::string_view> clanID,
                                           RegattaServerBinding& binding) const;

    // Seconds a cached value of the kind stays fresh before the season's end shortens it.
    float GetCacheLifetime(RegattaCacheLifetimeKind kind) const;

    template <class Self = RegattaSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_unlockMissionId", &Self::_unlockMissionId, kAuthored),
            Field("_abConfigs", &Self::_abConfigs, kAuthored),
            Field("_leaderboardCacheLifetime", &Self::_leaderboardCacheLifetime, kAuthored),
            Field("_missionsCacheLifetime", &Self::_missionsCacheLifetime, kAuthored),
            Field("_metadataCacheLifetime", &Self::_metadataCacheLifetime, kAuthored),
            Field("_etagCacheLifetime", &Self::_etagCacheLifetime, kAuthored),
            Field("_cacheSaveMinInterval", &Self::_cacheSaveMinInterval, kAuthored),
            Field("_minimalLoadingTime", &Self::_minimalLoadingTime, kAuthored),
            Field("_interseasonSyncDelay", &Self::_interseasonSyncDelay, kAuthored),
            Field("_retryDelay", &Self::_retryDelay, kAuthored),
            Field("_isFastResourcePurchaseAllowed", &Self::_isFastResourcePurchaseAllowed,
                  kAuthored),
            Field("_placeRewardLetterContent", &Self::_placeRewardLetterContent, kAuthored),
            Field("_scoreRewardLetterContent", &Self::_scoreRewardLetterContent, kAuthored),
            Field("_raceLeaderboardWidth", &Self::_raceLeaderboardWidth, kAuthored),
            Field("_finishLineEmptySpace", &Self::_finishLineEmptySpace, kAuthored)};
    }

private:
    bool _isEnabled = true;
    std::string _unlockMissionId = "PurchaseHeroTavern_Z3";
    std::vector<RegattaABConfig> _abConfigs;
    float _leaderboardCacheLifetime = 3600;
    float _missionsCacheLifetime = 1800;
    float _metadataCacheLifetime = 7200;
    float _etagCacheLifetime = 300;
    float _cacheSaveMinInterval = 1;
    float _minimalLoadingTime = 0.5f;
    float _interseasonSyncDelay = 300;
    float _retryDelay = 60;
    bool _isFastResourcePurchaseAllowed = true;
    LeaderboardMailData _placeRewardLetterContent;
    LeaderboardMailData _scoreRewardLetterContent;
    float _raceLeaderboardWidth = 3900;
    float _finishLineEmptySpace = 0.2f;
};

RUNTIME_TYPE_NAME(RegattaSettings, "Game.RegattaSettings");

}  // namespace Game
