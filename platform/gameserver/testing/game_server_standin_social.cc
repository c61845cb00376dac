// The stand-in's groups (members by state, admins manage them), notifications, remote procedures,
// channel history and the leaderboard writes, with the protocol's paths, defaults and error texts.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/gameserver/testing/game_server_standin_json.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

// A missing limit gives the fallback. Text that is no number gives 0, which the range checks of
// the callers refuse.
long Limit(const GameServerStandin::LoggedRequest& request, long fallback) {
    return std::strtol(request.QueryValue("limit").value_or(std::to_string(fallback)).c_str(),
                       nullptr, 10);
}

// Collects a repeated key in query order: "ids=a&ids=b" gives a and b. A key that is absent gives
// an empty list.
std::vector<std::string> Values(const GameServerStandin::LoggedRequest& request,
                                const std::string& key) {
    std::vector<std::string> values;
    for (const auto& [name, value] : request.query) {
        if (name == key) {
            values.push_back(value);
        }
    }
    return values;
}

// The path's pieces after `prefix`, split at '/'.
std::vector<std::string> Pieces(const std::string& path, const std::string& prefix) {
    // "/v2/group/g1/join" after "/v2/group/" gives "g1" and "join". There is always at least one
    // piece, possibly empty, so callers may read pieces[0] without a check. The path must be at
    // least as long as the prefix, or substr throws.
    std::vector<std::string> pieces;
    std::string rest = path.substr(prefix.size());
    std::size_t start = 0;
    // The "<=" keeps the empty piece after a trailing slash: "g1/" gives "g1" and "".
    while (start <= rest.size()) {
        const std::size_t slash = rest.find('/', start);
        pieces.push_back(rest.substr(start, slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return pieces;
}

}  // namespace

std::string LowerAsciiText(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Registers the handlers. Paths that end in "/" carry an id or more behind them, which each
// handler cuts off itself; the group calls and the "/v2/user/" path share GroupCall, which tells
// them apart again.
void GameServerStandin::AddSocialRoutes() {
    const auto group = [](GameServerStandin& server, const LoggedRequest& request) {
        return server.GroupCall(request);
    };
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        AddRoute(method, "/v2/group", group);
        AddRoute(method, "/v2/group/", group);
    }
    AddRoute("GET", "/v2/user/", group);
    AddRoute("POST", "/v2/leaderboard/", [](GameServerStandin& server, const LoggedRequest& r) {
        return server.WriteLeaderboardRecord(r);
    });
    AddRoute("DELETE", "/v2/leaderboard/", [](GameServerStandin& server, const LoggedRequest& r) {
        return server.DeleteLeaderboardRecord(r);
    });
    AddRoute("GET", "/v2/notification", [](GameServerStandin& server, const LoggedRequest& r) {
        // BearerUser gives either a finished error answer or the user. Every handler here returns
        // the error first, so the later std::get<User*> cannot throw.
        auto signedIn = server.BearerUser(r);
        if (auto* error = std::get_if<Answer>(&signedIn)) {
            return *error;
        }
        // Without a limit the client gets a single entry.
        const long limit = Limit(r, 1);
        if (limit < 1 || limit > 100) {
            return ErrorAnswer(400, "Invalid limit - limit must be between 1 and 100.");
        }
        const std::vector<std::string>& all = server._notifications[std::get<User*>(signedIn)->id];
        // The cursor is a position in the stored list, written as a number; without one the list
        // starts at its first entry.
        const std::size_t start =
            std::strtoul(r.QueryValue("cacheable_cursor").value_or("0").c_str(), nullptr, 10);
        Json answer = Json::object();
        Json list = Json::array();
        for (std::size_t i = start; i < all.size() && list.size() < std::size_t(limit); ++i) {
            list.push_back(Json::parse(all[i]));
        }
        // An empty list is left out of the answer, not sent as [].
        if (!list.empty()) {
            answer["notifications"] = list;
        }
        // Sent even when nothing is left, so the client can later ask for what came since. With 3
        // stored, cursor 1 and limit 5, it gets the last two and cursor "3".
        answer["cacheable_cursor"] = std::to_string(start + list.size());
        return Answer{200, answer.dump()};
    });
    AddRoute("DELETE", "/v2/notification", [](GameServerStandin& server, const LoggedRequest& r) {
        auto signedIn = server.BearerUser(r);
        if (auto* error = std::get_if<Answer>(&signedIn)) {
            return *error;
        }
        const std::vector<std::string> ids = Values(r, "ids");
        // Ids that match nothing are ignored, and the answer is the same either way. Only the
        // caller's own list is touched.
        std::erase_if(
            server._notifications[std::get<User*>(signedIn)->id], [&](const std::string& text) {
                return std::ranges::find(ids, Json::parse(text).value("id", "")) != ids.end();
            });
        return Answer{};
    });
    const auto rpc = [](GameServerStandin& server, const LoggedRequest& r) {
        auto signedIn = server.BearerUser(r);
        if (auto* error = std::get_if<Answer>(&signedIn)) {
            return *error;
        }
        if (r.method == "POST") {
            // A POST must carry its payload as a JSON string, so a bare object gets the 400. The
            // text is only checked; the answer does not depend on it.
            const Json body = Json::parse(r.body, nullptr, false);
            if (!body.is_string()) {
                return ErrorAnswer(400, "json: cannot unmarshal object into Go value of type "
                                        "string");
            }
        }
        // Lowercased as in SetRpc, so the lookup ignores ASCII case. Without it, a function stored
        // from a mixed-case id would not be found.
        const std::string id = LowerAsciiText(r.path.substr(std::string("/v2/rpc/").size()));
        auto found = server._rpcs.find(id);
        if (found == server._rpcs.end()) {
            return ErrorAnswer(404, "RPC function not found");
        }
        return Answer{200, Json{{"payload", found->second}}.dump()};
    };
    AddRoute("GET", "/v2/rpc/", rpc);
    AddRoute("POST", "/v2/rpc/", rpc);
    AddRoute("GET", "/v2/channel/", [](GameServerStandin& server, const LoggedRequest& r) {
        auto signedIn = server.BearerUser(r);
        if (auto* error = std::get_if<Answer>(&signedIn)) {
            return *error;
        }
        const long limit = Limit(r, 1);
        if (limit < 1 || limit > 100) {
            return ErrorAnswer(400, "Invalid limit - limit must be between 1 and 100.");
        }
        const std::string id = r.path.substr(std::string("/v2/channel/").size());
        // A copy, because the reversal below must not change the stored order.
        std::vector<std::string> messages = server._channelMessages[id];
        // Newest first unless "forward" is exactly "true". The cursor counts in the chosen
        // direction, so a client must keep the direction while paging.
        if (r.QueryValue("forward") != "true") {
            std::ranges::reverse(messages);
        }
        const std::size_t start =
            std::strtoul(r.QueryValue("cursor").value_or("0").c_str(), nullptr, 10);
        Json answer = Json::object();
        Json list = Json::array();
        for (std::size_t i = start; i < messages.size() && list.size() < std::size_t(limit); ++i) {
            list.push_back(Json::parse(messages[i]));
        }
        if (!list.empty()) {
            answer["messages"] = list;
        }
        // Sent only while messages remain. With 5 messages and limit 2, the pages give cursors "2"
        // and "4", and the third page has one message and no cursor.
        if (start + list.size() < messages.size()) {
            answer["next_cursor"] = std::to_string(start + list.size());
        }
        return Answer{200, answer.dump()};
    });
}

// Sets the fixed payload this function answers with; a second call for the same id, in any case,
// replaces it.
void GameServerStandin::SetRpc(std::string id, std::string payload) {
    std::lock_guard lock(_mutex);
    _rpcs[LowerAsciiText(std::move(id))] = std::move(payload);
}

// Every check that can refuse the request comes before the board is touched, so a failed write
// leaves no entry behind.
GameServerStandin::Answer GameServerStandin::WriteLeaderboardRecord(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const std::string id = request.path.substr(std::string("/v2/leaderboard/").size());
    auto board = _leaderboards.find(id);
    if (board == _leaderboards.end()) {
        return ErrorAnswer(404, "Leaderboard not found.");
    }
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        return ErrorAnswer(400, "Invalid request body.");
    }
    // Takes an integer sent as a number or as text: 12 and "12" both give 12. A missing field, or
    // a number such as 1.5, gives 0.
    const auto number = [&](const char* name) -> std::int64_t {
        auto found = body.find(name);
        if (found != body.end() && found->is_string()) {
            return std::strtoll(found->get<std::string>().c_str(), nullptr, 10);
        }
        return found != body.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
    };
    // Metadata must be a string that holds a JSON object. It is checked but neither stored nor
    // returned.
    if (auto metadata = body.find("metadata"); metadata != body.end()) {
        if (!metadata->is_string()
            || !Json::parse(metadata->get<std::string>(), nullptr, false).is_object()) {
            return ErrorAnswer(400, "Metadata value must be JSON, if provided.");
        }
    }
    const User& user = *std::get<User*>(signedIn);
    // A reference into the board, so the assignment to it below is what stores the score.
    std::int64_t& best = board->second[user.id];
    // The operator SET (2) stores the sent score; any other keeps the best.
    const bool set = body.value("operator", 0) == 2;
    best = set ? number("score") : std::max(best, number("score"));
    // One plus the number of other owners with a strictly higher score, so ties share a rank: with
    // 90, 70 and 70, both owners of 70 get rank 2.
    std::int64_t rank = 1;
    for (const auto& [owner, score] : board->second) {
        rank += owner != user.id && score > best ? 1 : 0;
    }
    // The score, subscore and rank go out as text. The subscore only echoes the request, as the
    // board keeps one number per owner.
    return {200, Json{{"leaderboard_id", id},
                      {"owner_id", user.id},
                      {"username", user.username},
                      {"score", std::to_string(best)},
                      {"subscore", std::to_string(number("subscore"))},
                      {"rank", std::to_string(rank)}}
                     .dump()};
}

GameServerStandin::Answer GameServerStandin::DeleteLeaderboardRecord(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const std::string id = request.path.substr(std::string("/v2/leaderboard/").size());
    // An unknown board or an owner without a record gives the same answer as a real deletion.
    if (auto board = _leaderboards.find(id); board != _leaderboards.end()) {
        board->second.erase(std::get<User*>(signedIn)->id);
    }
    return {};
}

// Narrows the request down in steps: a user's groups, then creating or listing groups, then one
// group found by id with an optional action. Each block returns, so later code can rely on what
// earlier blocks ruled out. A lower state number means more rights.
GameServerStandin::Answer GameServerStandin::GroupCall(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const User& caller = *std::get<User*>(signedIn);
    // Counts the members afresh on each call, taking only states up to kGroupMember, so
    // "edge_count" follows every change to the list without being written back.
    const auto view = [&](const Group& group) {
        Json json = Json::parse(group.json);
        json["edge_count"] = std::ranges::count_if(
            group.members, [](const auto& member) { return member.second <= kGroupMember; });
        return json;
    };
    // Gives -1 for a user with no entry. That would pass a plain "not above kGroupAdmin" test,
    // which is why the permission checks also test for below 0.
    const auto stateOf = [](const Group& group, const std::string& userId) {
        for (const auto& [id, state] : group.members) {
            if (id == userId) {
                return state;
            }
        }
        return -1;
    };

    if (request.path.rfind("/v2/user/", 0) == 0) {
        const std::vector<std::string> pieces = Pieces(request.path, "/v2/user/");
        // Only "/v2/user/<id>/group" is served. The user asked about comes from the path and need
        // not be the caller.
        if (pieces.size() != 2 || pieces[1] != "group") {
            return ErrorAnswer(404, "Not Found");
        }
        Json list = Json::array();
        for (const Group& group : _groups) {
            const int state = stateOf(group, pieces[0]);
            // The filter compares the state as text, and without one all the user's groups are
            // listed, whatever the state.
            if (state >= 0
                && (!request.QueryValue("state")
                    || std::to_string(state) == *request.QueryValue("state"))) {
                list.push_back({{"group", view(group)}, {"state", state}});
            }
        }
        Json answer = Json::object();
        if (!list.empty()) {
            answer["user_groups"] = list;
        }
        return {200, answer.dump()};
    }

    if (request.path == "/v2/group" && request.method == "POST") {
        return CreateGroup(caller, request.body);
    }
    if (request.path == "/v2/group") {
        if (request.method != "GET") {
            return ErrorAnswer(501, "Method Not Allowed");
        }
        const long limit = Limit(request, 1);
        if (limit < 1 || limit > 100) {
            return ErrorAnswer(400, "Invalid limit - limit must be between 1 and 100.");
        }
        std::string name = LowerAsciiText(request.QueryValue("name").value_or(""));
        // The wildcard sign is dropped and the rest is matched anywhere in the name: "Fo%" looks
        // for "fo" and finds "My Foxes". An empty name matches every group.
        std::erase(name, '%');
        Json list = Json::array();
        for (const Group& group : _groups) {
            const Json json = view(group);
            // Groups past the limit are left out, and the answer has no cursor to reach them.
            if (LowerAsciiText(json.value("name", "")).find(name) != std::string::npos
                && list.size() < std::size_t(limit)) {
                list.push_back(json);
            }
        }
        Json answer = Json::object();
        if (!list.empty()) {
            answer["groups"] = list;
        }
        return {200, answer.dump()};
    }

    const std::vector<std::string> pieces = Pieces(request.path, "/v2/group/");
    auto found = std::ranges::find_if(_groups, [&](const Group& group) {
        return Json::parse(group.json).value("id", "") == pieces[0];
    });
    if (found == _groups.end()) {
        return ErrorAnswer(404, "Group not found.");
    }
    Group& group = *found;
    const int callerState = stateOf(group, caller.id);
    // Empty for both "/v2/group/g1" and "/v2/group/g1/", which address the group itself.
    const std::string action = pieces.size() > 1 ? pieces[1] : std::string();

    if (action.empty() && request.method == "PUT") {
        if (callerState < 0 || callerState > kGroupAdmin) {
            return ErrorAnswer(404, "Group not found or you're not allowed to update.");
        }
        const Json body = Json::parse(request.body, nullptr, false);
        Json json = Json::parse(group.json);
        // Only these keys are copied, so a client cannot change the id or "max_count" here. Keys
        // not sent keep their values, and a body that is no object changes nothing.
        for (const char* key : {"name", "description", "lang_tag", "avatar_url", "open"}) {
            if (body.is_object() && body.contains(key)) {
                json[key] = body[key];
            }
        }
        group.json = json.dump();
        return {};
    }
    if (action.empty() && request.method == "DELETE") {
        if (callerState != kGroupSuperadmin) {
            return ErrorAnswer(400, "Group not found or you're not allowed to delete.");
        }
        // Ends the life of the group reference taken above, so nothing may use it after this line.
        _groups.erase(found);
        return {};
    }
    if (action == "join" && request.method == "POST") {
        // A banned user gets the same answer as for a group that does not exist.
        if (callerState == kGroupBanned) {
            return ErrorAnswer(404, "Group not found.");
        }
        // A user who already has an entry falls through to the plain success, so joining twice
        // adds no second one.
        if (callerState < 0) {
            const Json json = view(group);
            // With "max_count" 3 and three counted members, the next join is refused, whether the
            // group is open or not. A group without the field holds 100.
            if (json.value("edge_count", 0) >= json.value("max_count", 100)) {
                return ErrorAnswer(400, "Group is full.");
            }
            // An open group admits the user at once; otherwise the entry is a request, which the
            // "add" action turns into membership.
            group.members.emplace_back(caller.id, json.value("open", false) ? kGroupMember
                                                                            : kGroupJoinRequest);
        }
        return {};
    }
    if (action == "leave" && request.method == "POST") {
        const auto superadmins = std::ranges::count_if(
            group.members, [](const auto& member) { return member.second == kGroupSuperadmin; });
        // The group must keep a superadmin, so the last one cannot leave; with two, either may.
        if (callerState == kGroupSuperadmin && superadmins == 1) {
            return ErrorAnswer(400, "Cannot leave group when you are the last superadmin.");
        }
        std::erase_if(group.members, [&](const auto& member) { return member.first == caller.id; });
        return {};
    }
    if (action == "user" && request.method == "GET") {
        Json list = Json::array();
        for (const auto& [id, state] : group.members) {
            auto user = std::ranges::find_if(_users, [&](const User& u) { return u.id == id; });
            // An entry whose user is not in _users is skipped, as there is no record to show.
            if (user != _users.end()
                && (!request.QueryValue("state")
                    || std::to_string(state) == *request.QueryValue("state"))) {
                list.push_back({{"user", UserRecord(*user)}, {"state", state}});
            }
        }
        Json answer = Json::object();
        if (!list.empty()) {
            answer["group_users"] = list;
        }
        return {200, answer.dump()};
    }
    if (request.method == "POST"
        && (action == "add" || action == "kick" || action == "ban" || action == "promote"
            || action == "demote")) {
        if (callerState < 0 || callerState > kGroupAdmin) {
            return ErrorAnswer(404, "Group not found or permission denied.");
        }
        const std::vector<std::string> ids = Values(request, "user_ids");
        if (ids.empty()) {
            return ErrorAnswer(400, "User IDs must be set.");
        }
        // All ids are checked before the first change, so one unknown id leaves the whole group as
        // it was.
        for (const std::string& id : ids) {
            if (std::ranges::none_of(_users, [&](const User& u) { return u.id == id; })) {
                return ErrorAnswer(400, "One or more users not found.");
            }
        }
        for (const std::string& id : ids) {
            // Searched again for each id, because adding or erasing an entry can invalidate
            // iterators into the list.
            auto member = std::ranges::find_if(
                group.members, [&](const auto& entry) { return entry.first == id; });
            if (action == "add") {
                // Adds a newcomer or accepts a waiting request. Any other entry keeps its state,
                // so "add" neither lowers an admin nor lifts a ban.
                if (member == group.members.end()) {
                    group.members.emplace_back(id, kGroupMember);
                } else if (member->second == kGroupJoinRequest) {
                    member->second = kGroupMember;
                }
            } else if (action == "ban") {
                if (member == group.members.end()) {
                    // A ban on someone outside the group still needs an entry, as that is what
                    // makes a later join fail.
                    group.members.emplace_back(id, kGroupBanned);
                } else {
                    member->second = kGroupBanned;
                }
            } else if (member == group.members.end() || member->second == kGroupBanned) {
                // Kick, promote and demote pass over users who are absent or banned, without an
                // error. So a kick cannot erase a ban.
                continue;
            } else if (action == "kick") {
                group.members.erase(member);
            } else if (action == "promote") {
                // One step toward more rights, stopping at kGroupSuperadmin, so promoting a
                // superadmin changes nothing.
                member->second = std::max(kGroupSuperadmin, member->second - 1);
            } else {
                // One step the other way, stopping at kGroupMember, so demoting a plain member
                // does not remove them.
                member->second = std::min(kGroupMember, member->second + 1);
            }
        }
        return {};
    }
    // Reached when the group exists but the action, or its method, matches none of the above.
    return ErrorAnswer(404, "Not Found");
}

}  // namespace Nakama::Testing
