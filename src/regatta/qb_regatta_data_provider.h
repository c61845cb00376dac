#pragma once

// The race over the publisher's services: the clan leaderboard and its league metadata are the
// race, quests whose subject is the player's clan its missions. Each operation checks the
// player's clan first (none: 499 "No clan found.", nothing sent) and then the services client
// (none: -1 "Service not ready."), runs the call through ExecuteSafe and converts the answer.
// The provider keeps no state between calls; its operations outlive it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "regatta/i_regatta_data_provider.h"

namespace Loomwork::Nakama {
class IQuillbayServicesClient;
}

namespace Game::Regatta {

class QBRegattaDataProvider final : public IRegattaDataProvider {
public:
    using ClientLookup =
        std::function<std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>()>;
    // The player's clan id; none without a clan.
    using ClanLookup = std::function<std::optional<std::string>()>;

    QBRegattaDataProvider(ClientLookup client, ClanLookup clan);
    ~QBRegattaDataProvider() override;

    Runtime::Event<const NakamaOperationStatus&>& ErrorHandled() override;

    Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
    GetRegattaStatus(std::string leaderboardName, Token token = {}) override;
    Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
    GetLeaderboardData(std::string leaderboardName, std::optional<std::string> eTag,
                       Token token = {}) override;
    Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
    GetLeaderboardRecords(std::string leaderboardName, int minimalLoadingTime,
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

    // The shared state of the provider's operations: its error listeners and look-ups.
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace Game::Regatta
