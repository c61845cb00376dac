/*
 * Turns calls about leaderboards into web requests through the Nakama client, and turns the JSON
 * answers into the models of the header. Reading goes from the outside in: a board reader calls a
 * league reader, which reads divisions and rewards, and the three list calls share these readers
 * though their answers are shaped differently. The overloads that ask for one board end in the
 * overload that asks for many, so request building and answer reading for named boards live in one
 * place. No state is kept between calls; a caller who wants not-modified answers has to keep the
 * entity tags and pass them back.
 */
#include "backend/publisher/nakama_leaderboards_extensions.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Quillbay::Services {

using namespace Requests;
using namespace Leaderboards;

namespace {

// The name is escaped as one path segment, so a slash in it cannot split the path: "a b/c" with
// the tail "/join" gives "/v1/leaderboards/a%20b%2Fc/join". The tail is appended unescaped and
// therefore has to bring its own leading slash.
std::string BoardPath(const std::string& name, const std::string& tail = {}) {
    return "/v1/leaderboards/" + Runtime::EscapeDataString(name) + tail;
}

LeagueModel LeagueOf(const Json& json) {
    LeagueModel league;
    league.PromoteNumber = IntOf(json, "PromoteNumber");
    league.DemoteNumber = IntOf(json, "DemoteNumber");
    league.RewardTop = IntOf(json, "RewardTopN");
    // Without a "Divisions" member the model keeps its zeros, so a reader cannot tell an absent
    // block from one that says 0 and 0.
    if (const Json* divisions = Member(json, "Divisions")) {
        league.Divisions = {IntOf(*divisions, "Number"), IntOf(*divisions, "PlayersNumber")};
    }
    league.ScoreRewards =
        ArrayOf<ScoreRewardModel>(Member(json, "ScoreRewards"), [](const Json& item) {
            // The rewards stay JSON text and are not read into a model, so their shape may differ
            // from one league to the next; [1, 2] in the answer becomes "[1,2]".
            return ScoreRewardModel{IntOf(item, "Score"), JsonTextOf(item, "Rewards")};
        });
    league.PlaceRewards =
        ArrayOf<PlaceRewardModel>(Member(json, "PlaceRewards"), [](const Json& item) {
            return PlaceRewardModel{IntOf(item, "Place"), JsonTextOf(item, "Rewards")};
        });
    return league;
}

// The board's own keys are lower case, while the keys inside "reset" and "settings" are
// capitalised; the spelling has to match the answer exactly, because JSON member lookup is
// case-sensitive.
LeaderboardModel LeaderboardOf(const Json& json) {
    LeaderboardModel board;
    board.Id = TextOf(json, "id");
    board.Name = TextOf(json, "name");
    board.Rewards = JsonTextOf(json, "rewards");
    board.StartTime = TimeOf(json, "start_time");
    board.EndTime = TimeOf(json, "end_time");
    if (const Json* reset = Member(json, "reset")) {
        // The values are matched to the fields of ResetModel by position, so a change of field
        // order there has to be repeated here. The three booleans would swap without a compile
        // error.
        board.ResetSettings = {TextOf(*reset, "Schedule"), BoolOf(*reset, "ResetScore"),
                               BoolOf(*reset, "Promotions"), BoolOf(*reset, "Shuffle"),
                               IntOf(*reset, "PauseBeforeNewRun")};
    }
    // Each element of "settings" is one league, kept in the order of the answer; a board without
    // the member gets an empty list.
    board.Leagues = ArrayOf<LeagueModel>(Member(json, "settings"), LeagueOf);
    return board;
}

std::vector<LeaderboardModel> BoardsOf(const Json* array) {
    return ArrayOf<LeaderboardModel>(array, LeaderboardOf);
}

}  // namespace

LeaderboardModel NakamaLeaderboardsExtensions::ReadLeaderboard(const std::string& json) {
    return LeaderboardOf(ReadJson(json));
}

Runtime::Task<std::vector<LeaderboardModel>>
NakamaLeaderboardsExtensions::ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                                                    Token token) {
    // The client pointer is a by-value parameter of the coroutine, so it stays alive in the
    // coroutine frame while the request is pending. The session is not used again and can be
    // moved.
    const std::string answer = co_await client->SendWebRequestAsync(
        std::move(session), Request(kGet, "/v1/leaderboards/list"), token);
    // The parsed document needs a name of its own, because the member passed on below is a pointer
    // into it.
    const Json json = ReadJson(answer);
    co_return BoardsOf(Member(json, "leaderboards"));
}

Runtime::Task<LeaderboardsResult>
NakamaLeaderboardsExtensions::ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                                                    std::optional<std::string> etag, Token token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/static/leaderboards");
    // Presence decides, not content: without a tag the request is unconditional, and the full list
    // is asked for.
    if (etag) {
        request.headers.emplace_back("If-None-Match", *etag);
    }
    // This variant hands back the status and the tag beside the body; both are needed to tell a
    // not-modified answer from a full one.
    const ::Nakama::WebResponse answer = co_await client->SendWebRequestWithStatusAsync(
        std::move(session), std::move(request), token);
    LeaderboardsResult result;
    result.Modified = answer.status == 200;
    result.ETag = answer.etag;
    // A 304 answer carries no body, so parsing is skipped and Value stays empty. That differs from
    // a present but empty list, which means that there are no boards.
    if (answer.status != 304) {
        const Json json = ReadJson(answer.body);
        // Here the array is the root of the document, not a "leaderboards" member as in the plain
        // list.
        result.Value = BoardsOf(&json);
    }
    co_return result;
}

Runtime::Task<std::vector<LeaderboardResponseModel>>
NakamaLeaderboardsExtensions::ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                                                    std::optional<std::vector<RequestItem>> items,
                                                    Token token) {
    // An absent list is an error, but an empty one is a valid argument and is sent as an empty
    // array.
    if (!items) {
        throw Runtime::ArgumentNullException("items");
    }
    // Made an array explicitly: a default Json is null and would stay null when the list has no
    // items.
    Json body = Json::array();
    for (const RequestItem& item : *items) {
        Json entry = {{"name", item.Name}};
        if (item.ETag) {
            // The request spells the key "eTag", while the answer read below spells it "etag".
            entry["eTag"] = *item.ETag;
        }
        body.push_back(std::move(entry));
    }
    ::Nakama::WebRequest request = Request(kPost, "/v1/static/leaderboards/by_names");
    request.body = Dump(body);
    const ::Nakama::WebResponse answer = co_await client->SendWebRequestWithStatusAsync(
        std::move(session), std::move(request), token);
    const Json json = ReadJson(answer.body);
    co_return ArrayOf<LeaderboardResponseModel>(&json, [](const Json& item) {
        LeaderboardResponseModel model;
        model.Id = TextOf(item, "name");
        model.ETag = TextOf(item, "etag");
        // The board is filled in only when "data" is an object. Without it the item still carries
        // its name and tag, and Modified() answers false.
        if (const Json* data = Member(item, "data"); data && data->is_object()) {
            model.Leaderboard = LeaderboardOf(*data);
        }
        return model;
    });
}

Runtime::Task<std::optional<LeaderboardResponseModel>>
NakamaLeaderboardsExtensions::ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                                                    std::optional<RequestItem> item, Token token) {
    if (!item) {
        throw Runtime::ArgumentNullException("item");
    }
    // Built apart from the co_await: this compiler mishandles temporaries inside one.
    std::optional<std::vector<RequestItem>> items(std::in_place);
    items->push_back(std::move(*item));
    std::vector<LeaderboardResponseModel> answer = co_await ListLeaderboardsAsync(
        std::move(client), std::move(session), std::move(items), token);
    // The server may answer with no item, as for an unknown name, so front() must not be reached
    // before this check.
    if (answer.empty()) {
        co_return std::nullopt;
    }
    co_return std::move(answer.front());
}

Runtime::Task<std::optional<LeaderboardResponseModel>>
NakamaLeaderboardsExtensions::ListLeaderboardsAsync(ClientPtr client, SessionPtr session,
                                                    std::string leaderboardName,
                                                    std::optional<std::string> etag, Token token) {
    // This overload is not a coroutine but returns the task of another one. An empty name
    // therefore throws at the call itself, not when the task is awaited.
    RequireText(leaderboardName, "leaderboardName");
    return ListLeaderboardsAsync(
        std::move(client), std::move(session),
        std::optional(RequestItem(std::move(leaderboardName), std::move(etag))), token);
}

Runtime::Task<> NakamaLeaderboardsExtensions::JoinLeaderboardAsync(ClientPtr client,
                                                                   SessionPtr session,
                                                                   std::string name, Token token) {
    RequireText(name, "name");
    co_await client->SendWebRequestAsync(std::move(session),
                                         Request(kPost, BoardPath(name, "/join")), token);
}

Runtime::Task<LeaderboardAndOwnerState>
NakamaLeaderboardsExtensions::GetLeaderboardAndOwnerStateAsync(ClientPtr client, SessionPtr session,
                                                               std::string name, Token token) {
    RequireText(name, "name");
    const std::string answer = co_await client->SendWebRequestAsync(
        std::move(session), Request(kGet, BoardPath(name, "/owner_state")), token);
    const Json json = ReadJson(answer);
    LeaderboardAndOwnerState state;
    // The enum's underlying type is int, so a number without a named state passes through the cast
    // unchanged; a switch over the state needs a default branch.
    state.RunningState = static_cast<LeaderboardRunningState>(IntOf(json, "running_state"));
    state.OwnerLeague = IntOf(json, "owner_league");
    state.OwnerBucket = IntOf(json, "owner_bucket");
    state.IsGroupCompeting = BoolOf(json, "is_group_competing");
    state.IsReceivingReward = BoolOf(json, "is_receiving_reward");
    state.CanUserCompete = BoolOf(json, "can_user_compete");
    state.StateEndTime = TimeOf(json, "next_tick");
    // Comparing an empty optional with a date gives false, so an absent time stays absent, and
    // "0001-01-01T00:00:00", which equals the default date, is turned into an absent one.
    if (state.StateEndTime == Runtime::DateTime()) {
        state.StateEndTime.reset();
    }
    co_return state;
}

Runtime::Task<> NakamaLeaderboardsExtensions::DBG_WriteLeaderboardAsync(
    ClientPtr client, SessionPtr session, std::string leaderboardId, std::string ownerId, int score,
    std::optional<int> subscore, Token token) {
    RequireText(leaderboardId, "leaderboardId");
    RequireText(ownerId, "ownerId");
    ::Nakama::WebRequest request = Request(kPost, BoardPath(leaderboardId));
    // Both scores travel as text: 42 without a subscore is sent as "42" and "0".
    request.body = Dump(Json{{"id", ownerId},
                             {"score", std::to_string(score)},
                             {"subscore", std::to_string(subscore.value_or(0))}});
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

}  // namespace Quillbay::Services
