#pragma once

// The race's one way to the server: every read and mission action of the manager goes through a
// data provider, which answers with the call's status and the converted value (the value's
// empty form after a failure) and reports every failure to the provider's error listeners.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/results/operation_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "regatta/regatta_records.h"

namespace Game::Leaderboards {
class LeaderboardRecordsList;
}

namespace Game::Regatta {

class RegattaMission;

using Sunmeadow::Nakama::NakamaOperationStatus;
using Sunmeadow::Nakama::OperationResult;
using Sunmeadow::Nakama::OperationResultOf;

// A value read with its entity tag: not modified when the caller's copy is current.
template <class T>
struct ResponseResult {
    bool Modified = false;
    std::optional<std::string> ETag;
    std::optional<T> Value;
};

using RegattaMissions = std::vector<std::shared_ptr<RegattaMission>>;

class IRegattaDataProvider {
public:
    using Token = Runtime::CancellationToken;

    virtual ~IRegattaDataProvider() = default;

    // Every failed operation's status.
    virtual Runtime::Event<const NakamaOperationStatus&>& ErrorHandled() = 0;

    virtual Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
    GetRegattaStatus(std::string leaderboardName, Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
    GetLeaderboardData(std::string leaderboardName, std::optional<std::string> eTag,
                       Token token = {}) = 0;
    // The clan board around the player's clan; none when no page came.
    virtual Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
    GetLeaderboardRecords(std::string leaderboardName, int minimalLoadingTime,
                          Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
    GetMissionsStatus(std::string profileId, Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
    GetMissions(std::string profileId, int minimalLoadingTime, Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<ReserveMissionResult>>
    ReserveMission(std::string profileId, std::string missionId, Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<TimerSkipResult>>
    SkipTimer(std::string profileId, std::string missionId, Token token = {}) = 0;
    virtual Runtime::Task<OperationResult>
    CompleteMission(std::string profileId, std::string missionId, Token token = {}) = 0;
    virtual Runtime::Task<OperationResult>
    CancelMission(std::string profileId, std::string missionId, Token token = {}) = 0;
    virtual Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
    GetMissionsProfiles(Token token = {}) = 0;
};

}  // namespace Game::Regatta
