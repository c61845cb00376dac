// The stand-in's publisher group routes: a player belongs to one group at a time (an exclusive
// create or join while a member fails), the search by part of the name, openness, fullness and
// language, the player's groups, a group's members and its update by an owner or officer, with
// the member count in every group.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/gameserver/testing/game_server_standin_json.h"
#include "platform/runtime/guid.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

// Has no leading slash, matching the path part of the routes that PublisherGroupsCall receives.
constexpr const char* kGroupsRoute = "v1/groups";

// Lower states rank higher, so everything up to kGroupMember is a real member and a join request
// is not. An owner, one member and one applicant count as 2.
int MemberCountOfGroup(const std::vector<std::pair<std::string, int>>& members) {
    return static_cast<int>(std::ranges::count_if(
        members, [](const auto& member) { return member.second <= kGroupMember; }));
}

}  // namespace

// Replaces the whole list. It affects groups created afterwards, and CreateGroup does not use it
// up, so the same applicants ask again at the next group.
void GameServerStandin::SetGroupApplicants(std::vector<std::string> userIds) {
    std::lock_guard lock(_mutex);
    _groupApplicants = std::move(userIds);
}

// Text that is not a JSON object is taken as an empty one, and a missing or empty id is filled in,
// so the returned id can be used in routes. The checks of CreateGroup on names and exclusive
// membership do not apply here.
std::string GameServerStandin::AddGroup(std::string groupJson,
                                        std::vector<std::pair<std::string, int>> members) {
    Json json = Json::parse(groupJson, nullptr, false);
    if (!json.is_object()) {
        json = Json::object();
    }
    if (json.value("id", std::string()).empty()) {
        json["id"] = Runtime::Guid::NewGuid().ToString();
    }
    std::lock_guard lock(_mutex);
    _groups.push_back({json.dump(), std::move(members)});
    return json["id"].get<std::string>();
}

GameServerStandin::Answer GameServerStandin::CreateGroup(const User& caller,
                                                         const std::string& requestBody) {
    const Json body = Json::parse(requestBody, nullptr, false);
    const std::string name = body.is_object() ? body.value("name", "") : "";
    // This also stops a body that is not an object, whose name was set to empty above. The value
    // calls below rely on it, since they throw on anything but an object.
    if (name.empty()) {
        return ErrorAnswer(400, "Group name must be set.");
    }
    // Exclusivity is the request's choice: without the flag a player who is already in a group may
    // create another.
    if (body.value("exclusive", false) && IsGroupMemberLocked(caller.id)) {
        return ErrorAnswer(400, "User is already a member of a group.");
    }
    // Compared exactly, with case, unlike the search, which lowers both sides: "Wolves" and
    // "wolves" may exist together.
    for (const Group& group : _groups) {
        if (Json::parse(group.json).value("name", "") == name) {
            return ErrorAnswer(409, "Group name is in use.");
        }
    }
    const int maxCount = body.value("max_count", 0);
    // A max_count that is missing, zero or negative becomes 100, so a created group always has
    // room for more than its owner.
    Json created = {{"id", Runtime::Guid::NewGuid().ToString()},
                    {"creator_id", caller.id},
                    {"name", name},
                    {"description", body.value("description", "")},
                    {"lang_tag", body.value("lang_tag", "")},
                    {"avatar_url", body.value("avatar_url", "")},
                    {"open", body.value("open", false)},
                    {"max_count", maxCount > 0 ? maxCount : 100},
                    {"create_time", "2026-01-01T00:00:00Z"},
                    {"update_time", "2026-01-01T00:00:00Z"}};
    if (body.contains("filters") && body["filters"].is_object()) {
        created["filters"] = body["filters"];
    }
    // The JSON is stored before edge_count is set, so no count is kept that could go stale; the
    // view in PublisherGroupsCall works it out from the members on each read.
    Group group{created.dump(), {{caller.id, kGroupSuperadmin}}};
    // The scripted applicants ask at once: an open group takes them in.
    const bool open = created.value("open", false);
    // Applicants who are already members of some group are passed over. The new group is not in
    // _groups yet, so that test sees only the others.
    for (const std::string& applicant : _groupApplicants) {
        if (applicant != caller.id && !IsGroupMemberLocked(applicant)) {
            group.members.emplace_back(applicant, open ? kGroupMember : kGroupJoinRequest);
        }
    }
    // Counted after the applicants, so the answer shows the final state: with two free applicants
    // an open group reports 3 and a closed one 1.
    created["edge_count"] = MemberCountOfGroup(group.members);
    _groups.push_back(std::move(group));
    return {200, created.dump()};
}

// A pending join request does not count as membership, so a player can wait on several groups at
// once and still join another.
bool GameServerStandin::IsGroupMemberLocked(const std::string& userId) const {
    return std::ranges::any_of(_groups, [&](const Group& group) {
        return std::ranges::any_of(group.members, [&](const auto& member) {
            return member.first == userId && member.second <= kGroupMember;
        });
    });
}

// Serves add, promote, demote and transfer. The caller's state comes from stateOf, where -1 means
// not in the group at all.
GameServerStandin::Answer GameServerStandin::ChangeGroupMembersLocked(Group& group, int callerState,
                                                                      const std::string& action,
                                                                      const std::string& body) {
    // Owners and officers may manage members, but only an owner may hand the group over. Others
    // get the same 404 as for a missing group.
    if (callerState < 0 || callerState > kGroupAdmin
        || (action == "transfer" && callerState != kGroupSuperadmin)) {
        return ErrorAnswer(404, "Group not found or permission denied.");
    }
    const Json json = Json::parse(body, nullptr, false);
    std::vector<std::string> ids;
    if (action == "transfer") {
        // A missing target becomes an empty id, so the list is never empty for a transfer and the
        // id goes through the membership check below like any other.
        ids.push_back(json.is_object() ? json.value("target", "") : "");
    } else if (json.is_object() && json.contains("user_ids") && json["user_ids"].is_array()) {
        for (const Json& id : json["user_ids"]) {
            ids.push_back(id.is_string() ? id.get<std::string>() : std::string());
        }
    }
    if (ids.empty()) {
        return ErrorAnswer(400, "User IDs must be set.");
    }
    for (const std::string& id : ids) {
        auto member = std::ranges::find_if(group.members,
                                           [&](const auto& entry) { return entry.first == id; });
        // Handled before the membership check, since the ids to add are usually not members yet. A
        // pending request is accepted, and someone already in keeps their rank.
        if (action == "add") {
            if (member == group.members.end()) {
                group.members.emplace_back(id, kGroupMember);
            } else if (member->second == kGroupJoinRequest) {
                member->second = kGroupMember;
            }
            continue;
        }
        if (member == group.members.end() || member->second > kGroupMember) {
            return ErrorAnswer(400, "User is not a member of the group.");
        }
        if (action == "transfer") {
            // Former owners step down before the target is raised. In the other order the loop
            // would demote the new owner as well; this way a transfer to the present owner also
            // ends with that owner in place.
            for (auto& entry : group.members) {
                if (entry.second == kGroupSuperadmin) {
                    entry.second = kGroupAdmin;
                }
            }
            member->second = kGroupSuperadmin;
        } else if (action == "promote") {
            // Only the hand-over makes an owner.
            member->second = std::max(kGroupAdmin, member->second - 1);
        } else if (member->second != kGroupSuperadmin) {
            // Demotion goes straight to plain member, and owners are skipped, so it cannot leave a
            // group without its owner.
            member->second = kGroupMember;
        }
    }
    // The add answers each user it could not add; none here.
    return Answer{200, "{}"};
}

// Gives no value when the route is not one of the group routes, which lets the caller tell that
// apart from a group route that failed with an error answer.
std::optional<GameServerStandin::Answer>
GameServerStandin::PublisherGroupsCall(const std::string& route, User& user,
                                       const LoggedRequest& request) {
    // A route is the method, a space and the path, as in "GET v1/groups/list".
    const std::size_t space = route.find(' ');
    const std::string method = route.substr(0, space);
    const std::string path = route.substr(space + 1);
    if (path.rfind(kGroupsRoute, 0) != 0) {
        return std::nullopt;
    }
    const auto view = [](const Group& group) {
        Json json = Json::parse(group.json);
        json["edge_count"] = MemberCountOfGroup(group.members);
        return json;
    };
    // Returns -1 for someone not in the group, which is why callers test for states below 0 before
    // comparing ranks.
    const auto stateOf = [](const Group& group, const std::string& userId) {
        for (const auto& [id, state] : group.members) {
            if (id == userId) {
                return state;
            }
        }
        return -1;
    };
    const auto listOf = [](const char* name, Json list) {
        Json answer = {{"cursor", ""}};
        answer[name] = std::move(list);
        return Answer{200, answer.dump()};
    };

    if (path == kGroupsRoute && method == "GET") {
        // "subname" wins over "name". The percent signs of a pattern are dropped, so "%Wolf%"
        // searches for "wolf" anywhere in the name, and an empty text matches every group.
        std::string name = LowerAsciiText(
            request.QueryValue("subname").value_or(request.QueryValue("name").value_or("")));
        std::erase(name, '%');
        const long limit =
            std::strtol(request.QueryValue("limit").value_or("50").c_str(), nullptr, 10);
        Json list = Json::array();
        for (const Group& group : _groups) {
            const Json json = view(group);
            const bool full = json.value("edge_count", 0) >= json.value("max_count", 0);
            const auto open = request.QueryValue("open");
            const auto lang = request.QueryValue("lang_tag");
            // Each filter applies only when its parameter is given, and is_full only as "false". A
            // limit of 0, a negative one or text that is not a number gives an empty list; without
            // the clamp, -1 would turn into a huge size.
            if (LowerAsciiText(json.value("name", "")).find(name) == std::string::npos
                || (open && (*open == "true") != json.value("open", false))
                || (request.QueryValue("is_full") == "false" && full)
                || (lang && *lang != json.value("lang_tag", ""))
                || list.size() >= static_cast<std::size_t>(std::max(0L, limit))) {
                continue;
            }
            list.push_back(json);
        }
        return listOf("groups", std::move(list));
    }
    if (path == kGroupsRoute && method == "POST") {
        return CreateGroup(user, request.body);
    }
    // Has to come before the id is cut from the path, or "list" would be taken for a group id and
    // answered with 404.
    if (path == std::string(kGroupsRoute) + "/list" && method == "GET") {
        const std::string userId = request.QueryValue("id").value_or("");
        Json list = Json::array();
        for (const Group& group : _groups) {
            // Groups where the player is still waiting are listed too; the state beside each one
            // tells them apart.
            if (const int state = stateOf(group, userId); state >= 0) {
                list.push_back({{"group", view(group)}, {"state", state}});
            }
        }
        return listOf("user_groups", std::move(list));
    }

    // "v1/groups/<id>/<action>"
    const std::string rest = path.substr(std::string(kGroupsRoute).size());
    // Turns away paths that merely begin with the same letters, such as "v1/groupsx", and the bare
    // route with a method not handled above.
    if (rest.size() < 2 || rest[0] != '/') {
        return std::nullopt;
    }
    const std::size_t slash = rest.find('/', 1);
    // For "/abc/join" the slash is at 4, so three characters from 1 give "abc" and the action is
    // "join". For "/abc" there is no second slash: the id runs to the end and the action is empty.
    const std::string groupId = rest.substr(1, slash == std::string::npos ? slash : slash - 1);
    const std::string action = slash == std::string::npos ? "" : rest.substr(slash + 1);
    auto found = std::ranges::find_if(_groups, [&](const Group& group) {
        return Json::parse(group.json).value("id", "") == groupId;
    });
    if (found == _groups.end()) {
        return ErrorAnswer(404, "Group not found.");
    }
    Group& group = *found;
    if (action == "list" && method == "GET") {
        const bool onlyMembers = request.QueryValue("only_members") == "true";
        const auto wanted = request.QueryValue("state");
        Json list = Json::array();
        for (const auto& [id, state] : group.members) {
            auto member = std::ranges::find_if(_users, [&](const User& u) { return u.id == id; });
            // Members whose id has no user record cannot be shown and are skipped, yet edge_count
            // includes them, so this list can be shorter than the count.
            if (member == _users.end() || (onlyMembers && state > kGroupMember)
                || (wanted && *wanted != std::to_string(state))) {
                continue;
            }
            list.push_back({{"user", UserRecord(*member)}, {"state", state}});
        }
        return listOf("group_users", std::move(list));
    }
    if (action.empty() && method == "PUT") {
        const int state = stateOf(group, user.id);
        if (state < 0 || state > kGroupAdmin) {
            return ErrorAnswer(404, "Group not found or you're not allowed to update.");
        }
        const Json body = Json::parse(request.body, nullptr, false);
        Json json = Json::parse(group.json);
        // Names are unique, as on creation.
        if (body.is_object() && body.contains("name") && body["name"].is_string()) {
            const std::string name = body["name"].get<std::string>();
            for (const Group& other : _groups) {
                // The group itself is left out of the comparison, so an update that sends its own
                // unchanged name passes.
                if (&other != &group && Json::parse(other.json).value("name", "") == name) {
                    return ErrorAnswer(409, "Group name is in use.");
                }
            }
        }
        // Only these keys can change; an id, creator_id or max_count in the body is ignored. Keys
        // left out keep their stored values.
        for (const char* key :
             {"name", "description", "lang_tag", "avatar_url", "open", "metadata", "filters"}) {
            if (body.is_object() && body.contains(key)) {
                json[key] = body[key];
            }
        }
        group.json = json.dump();
        return Answer{200, "{}"};
    }
    if (method == "POST"
        && (action == "add" || action == "promote" || action == "demote" || action == "transfer")) {
        return ChangeGroupMembersLocked(group, stateOf(group, user.id), action, request.body);
    }
    if (action == "join" && method == "POST") {
        // Someone waiting on a request gets past this check, as IsGroupMemberLocked ignores
        // requests.
        if (IsGroupMemberLocked(user.id)) {
            return ErrorAnswer(400, "User is already a member of a group.");
        }
        const Json json = view(group);
        // Fullness is checked for closed groups too, so a full one takes no new requests. Requests
        // already waiting do not fill it, since edge_count leaves them out.
        if (json.value("edge_count", 0) >= json.value("max_count", 100)) {
            return ErrorAnswer(400, "Group is full.");
        }
        // Asking again while a request is pending adds no second entry and still answers 200.
        if (stateOf(group, user.id) < 0) {
            const bool open = json.value("open", false);
            group.members.emplace_back(user.id, open ? kGroupMember : kGroupJoinRequest);
            // The group's chat tells its members who joined.
            if (open) {
                PostChannelMessageLocked(GroupChannelId(json.value("id", "")), user.id, 3, "{}",
                                         {});
            }
        }
        return Answer{200, "{}"};
    }
    // The group exists but the method and action fit none of the routes above.
    return std::nullopt;
}

}  // namespace Nakama::Testing
