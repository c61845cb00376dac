#pragma once

// The pass seasons of the save: the season of each battle pass and farm pass by pass id, the
// last automatic showings of their screens, the farm pass missions on offer and its tutorials.
// Each pass runs as a chain of seasons: the update operations start the next season when none
// is active, against the server's time (or, in development builds that ask for it, the
// device's), so they answer through callbacks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "save/active_pass_mission.h"
#include "save/pass_seasons.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class PassSeasonsArea {
public:
    using BattlePassSet = SettingsRecords::BattlePassSet;
    using BattlePassCallback = std::function<void(const BattlePassSet*, BattlePassSeason*)>;
    using FarmPassCallback = std::function<void(const FarmPassSet*, FarmPassSeason*)>;
    using TimeCallback = std::function<void(std::optional<Runtime::DateTime>)>;

    PassSeasonsArea() = default;
    PassSeasonsArea(const PassSeasonsArea&) = delete;
    PassSeasonsArea& operator=(const PassSeasonsArea&) = delete;

    // The time the seasons run on: the server's (nothing when it cannot be had; an alert then
    // when `showErrorAlert`), or with local time the device's plus the development offsets.
    // Exceptions of `callback` are logged, not passed on.
    static void TryGetTimeAsync(TimeCallback callback, bool showErrorAlert);

    const Runtime::OrderedMap<std::string, std::shared_ptr<BattlePassSeason>>&
    BattlePassSeasons() const {
        return _battlePassSeasons;
    }

    Runtime::DateTime LastBattlePassScreenShowTime() const { return _lastBattlePassScreenShowTime; }

    void SetLastBattlePassScreenShowTime(Runtime::DateTime value) {
        _lastBattlePassScreenShowTime = value;
    }

    // The stored season, or a new one (not started) stored first.
    BattlePassSeason& GetBattlePassSeason(const std::string& passId);
    // Answers the first pass whose season runs now (every season visited is brought up to
    // date), or nulls.
    void TryGetActiveBattlePassSeason(BattlePassCallback callback, bool showErrorAlert);
    // Once the unlocking mission is completed and no season runs, starts the first pass whose
    // season has not started and answers it.
    void UpdateBattlePassSeasons(BattlePassCallback callback, bool showErrorAlert);

    const Runtime::OrderedMap<std::string, std::shared_ptr<FarmPassSeason>>&
    FarmPassSeasons() const {
        return _farmPassSeasons;
    }

    Runtime::DateTime LastFarmPassScreenShowTime() const { return _lastFarmPassScreenShowTime; }

    void SetLastFarmPassScreenShowTime(Runtime::DateTime value) {
        _lastFarmPassScreenShowTime = value;
    }

    // The stored season, or a new one of `version` stored first.
    FarmPassSeason& GetFarmPassSeason(const std::string& passId, int version);
    // The version of the pass's season once it has started (on the game clock); none before.
    std::optional<int> StartedFarmPassSeasonVersion(std::string_view passId) const;
    void TryGetActiveFarmPassSeason(FarmPassCallback callback, bool showErrorAlert);
    void UpdateFarmPassSeasons(FarmPassCallback callback, bool showErrorAlert);

    // The pass missions on offer; the pass missions manager works on this list itself.
    using PassMissions = std::vector<std::shared_ptr<ActivePassMission>>;

    PassMissions& ActiveFarmPassMissions() { return _activeFarmPassMissions; }

    bool ActiveFarmPassHasNotViewedMissions() const { return _activeFarmPassHasNotViewedMissions; }

    void SetActiveFarmPassHasNotViewedMissions(bool value) {
        _activeFarmPassHasNotViewedMissions = value;
    }

    bool IsFarmPassRewardClaimTutorialPassed() const {
        return _isFarmPassRewardClaimTutorialPassed;
    }

    void SetIsFarmPassRewardClaimTutorialPassed(bool value) {
        _isFarmPassRewardClaimTutorialPassed = value;
    }

    bool IsFarmPassBonusChestTutorPassed() const { return _isFarmPassBonusChestTutorPassed; }

    void SetIsFarmPassBonusChestTutorPassed(bool value) {
        _isFarmPassBonusChestTutorPassed = value;
    }

    template <class Self = PassSeasonsArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_battlePassSeasons", &Self::_battlePassSeasons),
            Field("_lastBattlePassScreenShowTime", &Self::_lastBattlePassScreenShowTime),
            Field("_farmPassSeasons", &Self::_farmPassSeasons),
            Field("_lastFarmPassScreenShowTime", &Self::_lastFarmPassScreenShowTime),
            Field("_activeFarmPassMissions", &Self::_activeFarmPassMissions),
            Field("_activeFarmPassHasNotViewedMissions",
                  &Self::_activeFarmPassHasNotViewedMissions),
            Field("_isFarmPassRewardClaimTutorialPassed",
                  &Self::_isFarmPassRewardClaimTutorialPassed),
            Field("_isFarmPassBonusChestTutorPassed", &Self::_isFarmPassBonusChestTutorPassed),
        };
    }

private:
    Runtime::OrderedMap<std::string, std::shared_ptr<BattlePassSeason>> _battlePassSeasons;
    Runtime::DateTime _lastBattlePassScreenShowTime = Runtime::DateTime::MinValue();
    Runtime::OrderedMap<std::string, std::shared_ptr<FarmPassSeason>> _farmPassSeasons;
    Runtime::DateTime _lastFarmPassScreenShowTime = Runtime::DateTime::MinValue();
    PassMissions _activeFarmPassMissions;
    bool _activeFarmPassHasNotViewedMissions = false;
    bool _isFarmPassRewardClaimTutorialPassed = false;
    bool _isFarmPassBonusChestTutorPassed = false;
    // Expires with the area: a time answer that comes after the save was replaced and destroyed
    // finds it gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

// Compiled in pass_seasons_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(PassSeasonsArea);

}  // namespace Game
