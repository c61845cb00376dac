#pragma once

// The race without a server, for development builds: metadata, a clan leaderboard and a mission
// list invented on first use and kept in the provider, so that later calls see what earlier ones
// did (a reserved mission stays taken, a completed one goes). Every operation first checks the
// player's clan and waits a random 200 to 700 ms like a network call; with the developer switch
// "bw_dev_regattaSimulateNPS" on, one call in six fails as a lost connection and the race now
// and then pauses between seasons. Draws come from the engine's generator; the missions' start
// times come from the device clock, their taken times from the game clock.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "regatta/i_regatta_data_provider.h"
#include "regatta/regatta_mission_blueprint.h"

namespace Game::Leaderboards {
class LeaderboardRecordsList;
}

namespace Game::Regatta {

class RegattaDataProviderLocal final : public IRegattaDataProvider {
public:
    static constexpr std::array<int, 8> SlotsMap = {0, 1, 1, 2, 2, 3, 3, 4};
    static constexpr int MinTakenMissions = 1;
    static constexpr int MaxTakenMissions = 3;
    static constexpr int MinRequestDelay = 200;
    static constexpr int MaxRequestDelay = 700;
    static constexpr int SlotCooldown = 5;
    static constexpr int TotalLeagues = 5;
    static constexpr int TotalClansInBucket = 30;
    static constexpr int NumberOfRecords = 24;
    static constexpr const char* DisconnectErrorMessage = "Network ERROR.";
    static constexpr const char* SimulatePreference = "bw_dev_regattaSimulateNPS";

    struct Clan {
        std::string id;
        std::string name;
    };

    // What the simulation reads of the race around it: the player's clan, the clanmates' ids,
    // the account id and binding the race cache holds.
    struct Sources {
        std::function<std::optional<Clan>()> clan;
        std::function<std::vector<std::string>()> clanmates;
        std::function<std::optional<std::string>()> accountId;
        std::function<std::string()> leaderboardName;
        std::function<std::string()> questsProfileId;
    };

    RegattaDataProviderLocal(Sources sources, std::vector<RegattaMissionBlueprint> blueprints);
    ~RegattaDataProviderLocal() override;

    Runtime::Event<const NakamaOperationStatus&>& ErrorHandled() override;

    Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
    GetRegattaStatus(std::string leaderboardName, Token token = {}) override;
    Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
    GetLeaderboardData(std::string leaderboardName, std::optional<std::string> eTag,
                       Token token = {}) override;
    Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
    GetMissionsStatus(std::string profileId, Token token = {}) override;
    Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
    GetMissions(std::string profileId, int minimalLoadingTime, Token token = {}) override;
    Runtime::Task<OperationResultOf<ReserveMissionResult>>
    ReserveMission(std::string profileId, std::string missionId, Token token = {}) override;
    Runtime::Task<OperationResultOf<TimerSkipResult>>
    SkipTimer(std::string profileId, std::string missionId, Token token = {}) override;
    Runtime::Task<OperationResult> CompleteMission(std::string profileId, std::string missionId,
                                                   Token token = {}) override;
    Runtime::Task<OperationResult> CancelMission(std::string profileId, std::string missionId,
                                                 Token token = {}) override;
    Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
    GetMissionsProfiles(Token token = {}) override;

    // The generated clan board around the player's clan (made on first use, again for another
    // clan); a failed check keeps the board it has. Its records are the kept ones, so scores the
    // caller adds to them stay in the race.
    Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
    GetLeaderboardRecords(std::string leaderboardName, int minimalLoadingTime,
                          Token token = {}) override;

    // Adds to the score of the board's record at `index` and sorts the board again; false with
    // nothing changed without a board or for an index outside it.
    [[nodiscard]] bool TryChangeLeaderboardRecordScore(int index, std::int64_t scoreDiff);

    // The kept mission list, in order; none before the first list.
    const std::vector<RegattaMissionRecord>* KeptMissions() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Game::Regatta
