/*
 * Turns the room-design calls into web requests and their JSON answers into records. Each method
 * builds a request on the application-key path, adds a query or a JSON body, and awaits the
 * client. The three reading calls pass their answer through RecordsOf, so they share one record
 * layout and one way of treating bad answers. The methods are coroutines that take their arguments
 * by value, so strings and lists stay alive while a call is suspended.
 */
#include "backend/publisher/nakama_room_designs_extensions.h"

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"

namespace Quillbay::Services {

using namespace Requests;
using namespace RoomDesigns;

namespace {

// An answer that is not a JSON array, or does not parse at all, gives an empty list instead of an
// error. Members missing from an element become empty text or 0.
NakamaRoomDesignsExtensions::Records RecordsOf(const std::string& answer) {
    const Json json = ReadJson(answer);
    return ArrayOf<RoomDesignRecord>(&json, [](const Json& item) {
        // The values are matched to the fields by position, so their order must follow the
        // declaration of RoomDesignRecord. Swapping the two vote counts would still compile.
        return RoomDesignRecord{TextOf(item, "design_id"),   TextOf(item, "room_id"),
                                TextOf(item, "username"),    IntOf(item, "avatar_id"),
                                TextOf(item, "data"),        IntOf(item, "total_votes"),
                                IntOf(item, "winning_votes")};
    });
}

// Repeats the key for each value: exclude with a and b gives exclude=a&exclude=b. An empty list
// adds no parameter.
void AddEach(::Nakama::WebRequest& request, const std::string& key,
             const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        request.AddQuery(key, value);
    }
}

}  // namespace

Runtime::Task<std::optional<CreateRoomDesignResultModel>>
NakamaRoomDesignsExtensions::CreateRoomDesignAsync(ClientPtr client, SessionPtr session,
                                                   std::string roomId, std::string username,
                                                   int avatarId, std::string data, Token token) {
    // Thrown inside the coroutine, so the caller meets the error in the task's result and nothing
    // is sent. The room is checked before the data; the username may be empty.
    RequireText(roomId, "roomId");
    RequireText(data, "data");
    ::Nakama::WebRequest request = Request(kPost, "/v1/room_design");
    // Json sorts members by name, so the text begins with avatar_id whatever the order here.
    request.body = Dump(
        Json{{"room_id", roomId}, {"username", username}, {"avatar_id", avatarId}, {"data", data}});
    const Json json = ReadJson(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
    // This answer names the design "id", while the record lists name it "design_id".
    CreateRoomDesignResultModel result{TextOf(json, "id"), TimeOf(json, "create_time")};
    // An answer that does not parse ends here too, since its id reads as empty. A missing time
    // alone does not discard the result.
    if (result.DesignId.empty()) {
        co_return std::nullopt;
    }
    co_return result;
}

// Sends all votes in one request, in the order given, and ignores the text of the answer.
Runtime::Task<> NakamaRoomDesignsExtensions::VoteForRoomDesignAsync(
    ClientPtr client, SessionPtr session, std::vector<RoomDesignVote> votes, Token token) {
    // Starting from an array matters for an empty list: it is sent as [], where a default Json
    // value would be sent as null.
    Json body = Json::array();
    for (const RoomDesignVote& vote : votes) {
        // Each inner pair starts with a string, so the braces build one object per vote and not a
        // nested array.
        body.push_back({{"design_id", vote.DesignId}, {"win", vote.Win}});
    }
    ::Nakama::WebRequest request = Request(kPost, "/v1/room_design/submit");
    request.body = Dump(body);
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

Runtime::Task<NakamaRoomDesignsExtensions::Records>
NakamaRoomDesignsExtensions::GetRoomDesignsForVotingAsync(ClientPtr client, SessionPtr session,
                                                          int count,
                                                          std::vector<std::string> excludedIds,
                                                          Token token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/room_design/voting");
    // The count is sent as given, with no range check on this side.
    request.AddQuery("count", std::to_string(count));
    AddEach(request, "exclude", excludedIds);
    co_return RecordsOf(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
}

Runtime::Task<NakamaRoomDesignsExtensions::Records>
NakamaRoomDesignsExtensions::GetRoomDesignsAsync(ClientPtr client, SessionPtr session,
                                                 std::vector<std::string> designIds, Token token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/room_design");
    // An empty id list still sends the request, then without any design_ids parameter.
    AddEach(request, "design_ids", designIds);
    co_return RecordsOf(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
}

Runtime::Task<NakamaRoomDesignsExtensions::Records>
NakamaRoomDesignsExtensions::GetRoomDesignsLeaderboardAsync(ClientPtr client, SessionPtr session,
                                                            std::string roomId, int count,
                                                            std::vector<std::string> excludedIds,
                                                            Token token) {
    // The room is the one required argument; count and exclusions are passed on unchecked.
    RequireText(roomId, "roomId");
    ::Nakama::WebRequest request = Request(kGet, "/v1/room_design/leaderboard");
    request.AddQuery("room_id", roomId);
    request.AddQuery("count", std::to_string(count));
    AddEach(request, "exclude", excludedIds);
    co_return RecordsOf(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
}

}  // namespace Quillbay::Services
