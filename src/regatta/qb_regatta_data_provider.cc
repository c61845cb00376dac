/*
 * Turns the race's reads and mission actions into calls on the services client, made on behalf of
 * the player's clan. A public method packs its request into a lambda and hands it to Execute or
 * ExecuteVoid, which first ask Resolve for the clan and client, then await the request through
 * ExecuteSafe. Execute also converts a successful answer, or returns the method's empty value
 * after a refusal or failure. The lookups and error listeners sit in a shared block that running
 * operations hold too, so an operation may outlive the provider.
 */
#include "regatta/qb_regatta_data_provider.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "backend/client/i_nakama_client.h"
#include "backend/results/task_extensions.h"
#include "backend/services/i_quillbay_services_client.h"
#include "regatta/regatta_mission.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {

using Loomwork::Nakama::IQuillbayServicesClient;
using Sunmeadow::Nakama::NakamaResultCode;
using Sunmeadow::Nakama::TaskExtensions;
namespace Quests = Quillbay::Services::Quests;
namespace Boards = Quillbay::Services::Leaderboards;

// Owned jointly by the provider and the operations in flight. Coroutines take this block by shared
// pointer instead of capturing the provider, whose destruction would otherwise leave them with a
// dangling pointer.
struct QBRegattaDataProvider::Shared {
    Runtime::Event<const NakamaOperationStatus&> errorHandled;
    ClientLookup client;
    ClanLookup clan;

    void HandleError(const NakamaOperationStatus& status) {
        if (!errorHandled.Empty()) {
            // Listeners get a reference to this local copy, so it stays valid through the whole
            // raise even if a listener causes the original status to be destroyed.
            const NakamaOperationStatus copy = status;
            errorHandled.Raise(copy);
        }
    }

    // `self` must be the pointer that owns this same object. The returned handler captures it,
    // which keeps the listeners' event alive for as long as the handler exists.
    TaskExtensions::ErrorHandler Handler(const std::shared_ptr<Shared>& self) const {
        return [self](const NakamaOperationStatus& status) {
            self->HandleError(status);
        };
    }
};

namespace {

using Shared = QBRegattaDataProvider::Shared;
using Token = Runtime::CancellationToken;

// What an operation runs against: the clan's id and the client, or the status that stops it.
struct Target {
    std::string clanId;
    std::shared_ptr<IQuillbayServicesClient> client;
    std::optional<NakamaOperationStatus> refused;
};

// Looks up the clan before the client, so when both are absent the status says "No clan found."
// and the client lookup is not called. A lookup that was never set counts as one that found
// nothing. Refusals are reported to the listeners here because they return before ExecuteSafe,
// whose handler reports the later failures; callers must not report them again.
Target Resolve(Shared& shared, const std::string& source) {
    Target target;
    const std::optional<std::string> clan = shared.clan ? shared.clan() : std::nullopt;
    if (!clan) {
        target.refused =
            NakamaOperationStatus(NakamaResultCode::ClientAbortedError, "No clan found.", source);
    } else if (!(target.client = shared.client ? shared.client() : nullptr)) {
        target.refused =
            NakamaOperationStatus(NakamaResultCode::Unknown, "Service not ready.", source);
    } else {
        target.clanId = *clan;
    }
    if (target.refused) {
        shared.HandleError(*target.refused);
    }
    return target;
}

// Runs `start(client, clanId)` through ExecuteSafe and converts its value; a refusal or a
// failure gives `empty`.
template <class Out, class Start, class Convert>
Runtime::Task<OperationResultOf<Out>> Execute(std::shared_ptr<Shared> shared, std::string source,
                                              int minimalTime, Token token, Out empty, Start start,
                                              Convert convert) {
    // The target stays in the coroutine frame across the await. That keeps the client alive while
    // its request runs and keeps the `clanId` reference given to `start` valid. The parameters are
    // taken by value for the same reason: the caller's temporaries may be gone when the coroutine
    // resumes.
    Target target = Resolve(*shared, source);
    // A refusal returns before `start` runs, so no request is sent and `minimalTime` is not
    // applied.
    if (target.refused) {
        co_return OperationResultOf<Out>(*target.refused, std::move(empty));
    }
    auto result = co_await TaskExtensions::ExecuteSafe(
        start(*target.client, target.clanId), shared->Handler(shared), minimalTime, source, token);
    // `convert` runs only after a success, so the converters below need no check for a failed
    // call. The failed status is passed on to the caller together with `empty`.
    if (!result.IsSuccess()) {
        co_return OperationResultOf<Out>(result.Status(), std::move(empty));
    }
    co_return OperationResultOf<Out>(result.Status(), convert(result.Value()));
}

// The counterpart of Execute for actions that answer with a status alone: same refusal path and
// same error handler, but no value to convert and a minimal time of 0.
template <class Start>
Runtime::Task<OperationResult> ExecuteVoid(std::shared_ptr<Shared> shared, std::string source,
                                           Token token, Start start) {
    Target target = Resolve(*shared, source);
    if (target.refused) {
        co_return OperationResult(*target.refused);
    }
    co_return co_await TaskExtensions::ExecuteSafe(start(*target.client, target.clanId),
                                                   shared->Handler(shared), 0, source, token);
}

// The page around the clan's own record, for the current period, read through the game-server
// client that serves the publisher's calls.
Runtime::Task<::Nakama::ApiLeaderboardRecordList> RecordsAroundClan(IQuillbayServicesClient& client,
                                                                    std::string name,
                                                                    std::string clanId,
                                                                    Token token) {
    // A cast across to a second interface, which works only if the object behind `client`
    // implements both. The pointer form yields null when it does not, and that becomes the
    // exception below. `client` is held by reference, so the caller has to keep it alive until
    // this task ends, as Execute's target does.
    auto* server = dynamic_cast<Loomwork::Nakama::INakamaClient*>(&client);
    if (!server) {
        throw std::runtime_error("Service not ready.");
    }
    constexpr int kPageSize = 50;
    co_return co_await server->ListLeaderboardRecordsAroundOwnerAsync(
        std::move(name), std::move(clanId), 0, kPageSize, {}, token);
}

// Slot ids in a letter-case-blind order first, then by their code units; none first.
bool SlotBefore(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // None sorts before a present id, and two absent ids are equal. Returning false for that pair
    // keeps this a valid strict ordering, which the sort requires.
    if (!a || !b) {
        return !a && b;
    }
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    const auto folded = [](unsigned char c) {
        return std::tolower(c);
    };
    const bool less = std::ranges::lexicographical_compare(
        *a, *b, [&](char x, char y) { return folded(x) < folded(y); });
    // The reverse comparison tells "equal apart from case" from "greater". For "B" and "a", `less`
    // is false and `greater` is true, so the result is false, although by code units "B" comes
    // first. For "A1" and "a1" both are false, and the code units put "A1" first. Digits compare
    // as characters, so "10" comes before "2".
    const bool greater = std::ranges::lexicographical_compare(
        *b, *a, [&](char x, char y) { return folded(x) < folded(y); });
    return less || (!greater && *a < *b);
}

// Untaken missions by slot, then the player's, then the clanmates'.
void SortMissions(RegattaMissions& missions) {
    const auto group = [](const RegattaMission& mission) {
        // The empty-owner test comes first, so a mission without an owner lands in group 0
        // whatever IsMine says.
        return mission.HasEmptyOwnerId() ? 0 : mission.IsMine() ? 1 : 2;
    };
    // Stability matters: within groups 1 and 2 the comparison calls all missions equal, so they
    // keep the order the server sent. For example, clanmate's, mine, untaken "b", untaken "A"
    // becomes "A", "b", mine, clanmate's.
    std::ranges::stable_sort(missions, [&](const auto& a, const auto& b) {
        const int ga = group(*a);
        const int gb = group(*b);
        if (ga != gb) {
            return ga < gb;
        }
        // The groups are equal at this point, so testing `ga` covers both missions, and slots are
        // compared only between untaken ones.
        return ga == 0 && SlotBefore(a->Record()->SlotId, b->Record()->SlotId);
    });
}

}  // namespace

// The lookups are stored, not called. Resolve calls them again for each operation, so a change of
// clan or client takes effect with the next call and needs no new provider.
QBRegattaDataProvider::QBRegattaDataProvider(ClientLookup client, ClanLookup clan)
    : _shared(std::make_shared<Shared>()) {
    _shared->client = std::move(client);
    _shared->clan = std::move(clan);
}

QBRegattaDataProvider::~QBRegattaDataProvider() {
    // Running operations still complete; their failures then reach nobody.
    _shared->errorHandled.Clear();
}

Runtime::Event<const NakamaOperationStatus&>& QBRegattaDataProvider::ErrorHandled() {
    return _shared->errorHandled;
}

Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
QBRegattaDataProvider::GetRegattaStatus(std::string leaderboardName, Token token) {
    // The request does not use the clan id, yet the call still goes through Resolve and is refused
    // when the player has no clan.
    return Execute(
        _shared, "GetRegattaStatus", 0, token, std::optional<RegattaStatus>(),
        [name = std::move(leaderboardName), token](IQuillbayServicesClient& client,
                                                   const std::string&) {
            return client.GetLeaderboardAndOwnerStateAsync(name, token);
        },
        [](const Boards::LeaderboardAndOwnerState& state) {
            return std::optional<RegattaStatus>(RegattaStatus(state));
        });
}

Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
QBRegattaDataProvider::GetLeaderboardData(std::string leaderboardName,
                                          std::optional<std::string> eTag, Token token) {
    // The answer for a refusal or failure: not modified, no value, and the caller's own tag handed
    // back. Called with tag "v1", a failed read returns "v1", so storing the returned tag loses
    // nothing.
    ResponseResult<LeaderboardMetadata> held;
    held.ETag = eTag;
    return Execute(
        _shared, "GetLeaderboardData", 0, token, std::move(held),
        [name = std::move(leaderboardName), eTag, token](IQuillbayServicesClient& client,
                                                         const std::string&) {
            return client.ListLeaderboardsAsync(name, eTag, token);
        },
        [](const std::optional<Boards::LeaderboardResponseModel>& item) {
            // A success without an item returns this default, whose tag is none, unlike the
            // failure answer above, which keeps the caller's tag.
            ResponseResult<LeaderboardMetadata> result;
            if (item) {
                result.ETag = item->ETag;
                result.Modified = item->Modified();
                // The tag and the modified flag are taken even when no board came with the item,
                // so `Value` may be none after a success.
                if (item->Leaderboard) {
                    result.Value = LeaderboardMetadata(*item->Leaderboard);
                }
            }
            return result;
        });
}

Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
QBRegattaDataProvider::GetLeaderboardRecords(std::string leaderboardName, int minimalLoadingTime,
                                             Token token) {
    using Leaderboards::LeaderboardRecordsList;
    // A refusal or failure gives a null pointer, so callers have to check it before use.
    return Execute(
        _shared, "GetLeaderboardRecords", minimalLoadingTime, token,
        std::shared_ptr<LeaderboardRecordsList>(),
        [name = std::move(leaderboardName), token](IQuillbayServicesClient& client,
                                                   const std::string& clanId) {
            return RecordsAroundClan(client, name, clanId, token);
        },
        [](const ::Nakama::ApiLeaderboardRecordList& page) {
            return std::make_shared<LeaderboardRecordsList>(page, Leaderboards::OwnerType::Clan);
        });
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
QBRegattaDataProvider::GetMissionsStatus(std::string profileId, Token token) {
    return Execute(
        _shared, "GetMissionsStatus", 0, token, std::optional<RegattaMissionsStatus>(),
        [profileId = std::move(profileId), token](IQuillbayServicesClient& client,
                                                  const std::string& clan) {
            // The client takes the clan before the profile. Both are strings, so swapping them
            // would still compile.
            return client.GetQuestsInfoAsync(clan, profileId, token);
        },
        [](const Quests::QuestsInfoModel& info) {
            return std::optional<RegattaMissionsStatus>(RegattaMissionsStatus(info));
        });
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
QBRegattaDataProvider::GetMissions(std::string profileId, int minimalLoadingTime, Token token) {
    // None means the read was refused or failed; a success with no quests gives a present but
    // empty list. Callers can thus tell "unknown" from "no missions".
    return Execute(
        _shared, "GetMissions", minimalLoadingTime, token, std::optional<RegattaMissions>(),
        [profileId = std::move(profileId), token](IQuillbayServicesClient& client,
                                                  const std::string& clan) {
            return client.ListQuestsAsync(clan, profileId, token);
        },
        [](const std::vector<Quests::QuestModel>& quests) {
            RegattaMissions missions;
            missions.reserve(quests.size());
            for (const Quests::QuestModel& quest : quests) {
                missions.push_back(std::make_shared<RegattaMission>(quest));
            }
            SortMissions(missions);
            return std::optional<RegattaMissions>(std::move(missions));
        });
}

Runtime::Task<OperationResultOf<ReserveMissionResult>>
QBRegattaDataProvider::ReserveMission(std::string profileId, std::string missionId, Token token) {
    return Execute(
        _shared, "ReserveMission", 0, token, ReserveMissionResult(),
        [profileId = std::move(profileId), missionId = std::move(missionId),
         token](IQuillbayServicesClient& client, const std::string& clan) {
            return client.TakeQuestAsync(missionId, clan, profileId, false, token);
        },
        [](const std::vector<Quests::QuestModel>& quests) {
            // The reserved quest first, then the one dealt into the freed slot.
            ReserveMissionResult result;
            // Both entries are needed, so a shorter answer leaves the default result although the
            // operation's status is a success. With two quests, the time comes from the first and
            // the new mission from the second.
            if (quests.size() >= 2) {
                result.TakenTime = quests[0].TakenTime;
                result.NewMission = std::make_shared<RegattaMission>(quests[1]);
            }
            return result;
        });
}

Runtime::Task<OperationResultOf<TimerSkipResult>>
QBRegattaDataProvider::SkipTimer(std::string profileId, std::string missionId, Token token) {
    return Execute(
        _shared, "SkipTimer", 0, token, TimerSkipResult(),
        [profileId = std::move(profileId), missionId = std::move(missionId),
         token](IQuillbayServicesClient& client, const std::string& clan) {
            return client.ResetQuestTimerAsync(missionId, clan, profileId, token);
        },
        [](const Quests::ResetQuestTimerResponseModel& answer) {
            // The server's own verdict is separate from the operation's status: a call can succeed
            // and still carry a false `Success`, so callers need to look at both.
            return TimerSkipResult{answer.Success};
        });
}

Runtime::Task<OperationResult>
QBRegattaDataProvider::CompleteMission(std::string profileId, std::string missionId, Token token) {
    // The provider's methods take the profile first, while the client wants mission, clan,
    // profile. The captures are named after their parameters to keep that reordering visible.
    return ExecuteVoid(_shared, "CompleteMission", token,
                       [profileId = std::move(profileId), missionId = std::move(missionId),
                        token](IQuillbayServicesClient& client, const std::string& clan) {
                           return client.CompleteQuestAsync(missionId, clan, profileId, token);
                       });
}

Runtime::Task<OperationResult>
QBRegattaDataProvider::CancelMission(std::string profileId, std::string missionId, Token token) {
    return ExecuteVoid(_shared, "CancelMission", token,
                       [profileId = std::move(profileId), missionId = std::move(missionId),
                        token](IQuillbayServicesClient& client, const std::string& clan) {
                           return client.DeclineQuestAsync(missionId, clan, profileId, token);
                       });
}

Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
QBRegattaDataProvider::GetMissionsProfiles(Token token) {
    using Profiles = std::optional<std::vector<RegattaMissionsProfile>>;
    // No clan id is sent here either, but a player without a clan is still refused. As with the
    // missions, none stands for a failed read and an empty list for a success without profiles.
    return Execute(
        _shared, "GetMissionsProfiles", 0, token, Profiles(),
        [token](IQuillbayServicesClient& client, const std::string&) {
            return client.ListQuestsProfilesAsync(token);
        },
        [](const std::vector<Quests::QuestsProfile>& profiles) {
            std::vector<RegattaMissionsProfile> converted;
            for (const Quests::QuestsProfile& profile : profiles) {
                converted.emplace_back(profile);
            }
            return Profiles(std::move(converted));
        });
}

}  // namespace Game::Regatta
