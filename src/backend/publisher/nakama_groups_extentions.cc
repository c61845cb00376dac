/*
 * Builds the group requests, sends them through the client and reads the JSON answers into group
 * models. A call checks its required arguments first, then fills a path, query or body, awaits the
 * client and, where it has a result, hands the answer to the readers at the top. Creation and
 * update share one body builder, and promotion and demotion share one sender. No state is kept
 * between calls: client, session and arguments come in by value and live in the coroutine until it
 * ends.
 */
#include "backend/publisher/nakama_groups_extentions.h"

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"
#include "backend/publisher/publisher_web_calls.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Quillbay::Services {

using namespace Requests;

namespace {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// Escapes the id but appends the tail as it is, so a tail has to be a ready path such as "/join".
// The id "g 1" without a tail gives /v1/groups/g%201.
std::string GroupPath(const std::string& groupId, const std::string& tail = {}) {
    return "/v1/groups/" + Runtime::EscapeDataString(groupId) + tail;
}

::Nakama::GroupModel GroupOf(const Json& json) {
    ::Nakama::GroupModel group;
    group.AvatarUrl = TextOf(json, "avatar_url");
    group.CreateTime = TextOf(json, "create_time");
    group.CreatorId = TextOf(json, "creator_id");
    group.Description = TextOf(json, "description");
    group.EdgeCount = IntOf(json, "edge_count");
    group.Id = TextOf(json, "id");
    group.LangTag = TextOf(json, "lang_tag");
    group.MaxCount = IntOf(json, "max_count");
    group.Metadata = TextOf(json, "metadata");
    group.Name = TextOf(json, "name");
    group.Open = BoolOf(json, "open");
    group.UpdateTime = TextOf(json, "update_time");
    // Anything but an object leaves the defaults: four absent numbers and an empty text. Fields 1
    // to 4 are read as numbers and field 5 as text, in the order GroupFiltersModel declares them.
    if (const Json* filters = Member(json, "filters"); filters && filters->is_object()) {
        group.Filters = {OptionalIntOf(*filters, "1"), OptionalIntOf(*filters, "2"),
                         OptionalIntOf(*filters, "3"), OptionalIntOf(*filters, "4"),
                         TextOf(*filters, "5")};
    }
    // These counters may also come as text: a rating of "12" is read as 12.
    group.Rating = Int64Of(json, "rating");
    group.Experience = Int64Of(json, "exp");
    group.Level = Int64Of(json, "level");
    // Leaderboards stays absent unless the member is an object. An empty object gives a present
    // but empty map, so callers can tell the two apart.
    if (const Json* positions = Member(json, "leaderboard_positions");
        positions && positions->is_object()) {
        auto& boards = group.Leaderboards.emplace();
        for (auto board = positions->begin(); board != positions->end(); ++board) {
            ::Nakama::GroupLeaderboardItemModel& item = boards[board.key()];
            // The board's entry already exists here, so a board with an unusable value is still
            // listed, with no places.
            if (!board.value().is_object()) {
                continue;
            }
            for (auto place = board.value().begin(); place != board.value().end(); ++place) {
                // A board maps place to count with the place as the key, which is text. Wrapping
                // both in a small object lets the usual readers convert them: "3":1 becomes place
                // 3 with count 1, while a key such as "x" gives no number and is dropped.
                const Json pair = {{"place", place.key()}, {"count", place.value()}};
                if (const auto number = OptionalIntOf(pair, "place")) {
                    item.Places.push_back({*number, IntOf(pair, "count")});
                }
            }
            // The JSON object is walked in text order, where "10" comes before "2"; sorting by
            // number puts the smallest place first.
            std::ranges::stable_sort(item.Places, {}, &::Nakama::GroupLeaderboardPlace::Place);
        }
    }
    return group;
}

// A missing member or one that is not an array gives an empty list. Elements that are not objects
// are skipped, so the result can be shorter than the array, but the order is kept.
template <class T, class Read>
std::vector<T> ListOf(const Json& json, const char* name, Read read) {
    std::vector<T> items;
    if (const Json* list = Member(json, name); list && list->is_array()) {
        for (const Json& item : *list) {
            if (item.is_object()) {
                items.push_back(read(item));
            }
        }
    }
    return items;
}

// The body's description members; absent ones are left out.
Json DescriptionBody(const GroupDescription& group, bool update) {
    // Has to start as an object: an update with nothing set then sends {} and not null.
    Json body = Json::object();
    // The pairs hold pointers to the optionals, hence the double dereference below. A present but
    // empty text is still sent, which is different from leaving the member out.
    for (const auto& [name, value] : {std::pair{"name", &group.name},
                                      {"description", &group.description},
                                      {"avatar_url", &group.avatarUrl},
                                      {"lang_tag", &group.langTag}}) {
        if (*value) {
            body[name] = **value;
        }
    }
    if (group.open) {
        body["open"] = *group.open;
    }
    // The size goes under a different name in each call. An update sends max_size when a size is
    // given and otherwise doesn't mention it; a creation always sends max_count, with 0 for an
    // absent size.
    if (update) {
        if (group.size) {
            body["max_size"] = *group.size;
        }
    } else {
        body["max_count"] = group.size.value_or(0);
    }
    // The text is converted and parsed so that it nests as a JSON object instead of a quoted
    // string. When the conversion gives nothing, as for an empty text, the member is left out.
    if (group.metadata) {
        if (auto metadata = QbsUtils::ConvertToJsonObject(*group.metadata, true)) {
            body["metadata"] = Json::parse(*metadata);
        }
    }
    // A modifier that was never used adds no members. One whose set fields were all reset again
    // still adds an empty filters object, because its map exists.
    if (group.filters) {
        if (auto filters = group.filters->GetFilters()) {
            body["filters"] = Json::parse(*filters);
        }
        // Removals are sent with updates only; on a creation, fields that were reset are ignored.
        if (update) {
            if (auto removed = group.filters->GetRemovedFilters()) {
                body["remove_filters"] = Json::parse(*removed);
            }
        }
    }
    return body;
}

// Keeps the first occurrence of each id in the order given: a, b, a becomes ["a","b"]. The set is
// used just for the lookup, since taking the ids from it would sort them.
Json UniqueIds(const std::vector<std::string>& ids) {
    Json array = Json::array();
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        if (seen.insert(id).second) {
            array.push_back(id);
        }
    }
    return array;
}

// Common part of PromoteGroupUsersAsync and DemoteGroupUsersAsync, which differ in the path's
// tail. As this is a coroutine, a failed check is kept in the task and raised when the result is
// taken, not at the call.
Runtime::Task<> SendStateChange(std::shared_ptr<::Nakama::IClient> client,
                                ::Nakama::SessionPtr session, std::string groupId, std::string tail,
                                ::Nakama::GroupUserState state,
                                std::optional<std::vector<std::string>> ids,
                                Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    if (!ids) {
        throw Runtime::ArgumentNullException("ids");
    }
    ::Nakama::WebRequest request = Request(kPost, GroupPath(groupId, tail));
    // The state travels as its number, for example 1 for Admin, next to the ids without repeats.
    request.body = Dump(Json{{"state", static_cast<int>(state)}, {"user_ids", UniqueIds(*ids)}});
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

}  // namespace

::Nakama::GroupModel NakamaGroupsExtentions::ReadGroup(const std::string& json) {
    // Text that is not JSON does not raise here; it gives a group without leaderboards.
    return GroupOf(ReadJson(json));
}

// The arguments hold the filters by pointer, so the caller has to keep that query object alive
// until the call has serialized it.
Runtime::Task<::Nakama::ListGroupsResultModel>
NakamaGroupsExtentions::ListGroupsExAsync(ClientPtr client, SessionPtr session,
                                          ListGroupsExArguments arguments,
                                          Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/groups");
    // Keys are added in a fixed order, and an absent one is skipped. With just the name "my clan"
    // the query is name=my%20clan&limit=50.
    if (arguments.name) {
        request.AddQuery("name", *arguments.name);
    }
    if (arguments.subname) {
        request.AddQuery("subname", *arguments.subname);
    }
    // Every value is escaped: the same bytes for ordinary values, no way to add a key.
    if (arguments.langTag) {
        request.AddQuery("lang_tag", *arguments.langTag);
    }
    if (arguments.size) {
        request.AddQuery("size", std::to_string(*arguments.size));
    }
    // The flags have three states: absent sends no key, while false is sent as "false" and so is
    // not the same as absent.
    for (const auto& [name, value] : {std::pair{"open", arguments.open},
                                      {"is_full", arguments.isFull},
                                      {"check_users_groups", arguments.checkUsersGroups},
                                      {"shuffle_groups", arguments.shuffleGroups},
                                      {"has_filters", arguments.hasFilters}}) {
        if (value) {
            request.AddQuery(name, Bool(*value));
        }
    }
    // The limit is sent even when the caller gives none.
    request.AddQuery("limit", std::to_string(arguments.limit.value_or(50)));
    if (arguments.cursor) {
        request.AddQuery("cursor", *arguments.cursor);
    }
    // Each comparison repeats the same key with its own JSON text; they are not joined into one
    // array.
    if (arguments.filters) {
        for (const std::string& filter : arguments.filters->GetSerializedFilters()) {
            request.AddQuery("filter_fields", filter);
        }
    }
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    const Json json = ReadJson(answer);
    // An answer without groups gives an empty list, not an error.
    co_return ::Nakama::ListGroupsResultModel{ListOf<::Nakama::GroupModel>(json, "groups", GroupOf),
                                              TextOf(json, "cursor")};
}

Runtime::Task<::Nakama::GroupModel>
NakamaGroupsExtentions::CreateGroupExAsync(ClientPtr client, SessionPtr session,
                                           GroupDescription group, std::optional<bool> exclusive,
                                           Runtime::CancellationToken token) {
    // An absent name and an empty one fail in the same way, before a request is built.
    RequireText(group.name.value_or(""), "name");
    Json body = DescriptionBody(group, false);
    // Without a choice the member is left out; an explicit false is sent.
    if (exclusive) {
        body["exclusive"] = *exclusive;
    }
    ::Nakama::WebRequest request = Request(kPost, "/v1/groups");
    request.body = Dump(body);
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    co_return ReadGroup(answer);
}

Runtime::Task<::Nakama::GroupModel>
NakamaGroupsExtentions::CreateGroupExclusivelyAsync(ClientPtr client, SessionPtr session,
                                                    GroupDescription group,
                                                    Runtime::CancellationToken token) {
    // Not a coroutine itself: it passes its arguments on and returns the inner task, so the name
    // check and errors behave as in CreateGroupExAsync.
    return CreateGroupExAsync(std::move(client), std::move(session), std::move(group), true, token);
}

// Unlike creation, this does not require a name, since members left out of the description are not
// sent. The answer's text is not used.
Runtime::Task<> NakamaGroupsExtentions::UpdateGroupExAsync(ClientPtr client, SessionPtr session,
                                                           std::string groupId,
                                                           GroupDescription group,
                                                           Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    ::Nakama::WebRequest request = Request(kPut, GroupPath(groupId));
    request.body = Dump(DescriptionBody(group, true));
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

// Uses the same route and verb as UpdateGroupExAsync, but the body holds metadata alone, nested as
// a JSON value.
Runtime::Task<> NakamaGroupsExtentions::WriteGroupMetadataAsync(ClientPtr client,
                                                                SessionPtr session,
                                                                std::string groupId,
                                                                std::string metadata,
                                                                Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    ::Nakama::WebRequest request = Request(kPut, GroupPath(groupId));
    request.body =
        Dump(Json{{"metadata", Json::parse(*QbsUtils::ConvertToJsonObject(metadata, false))}});
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

// The group is named in the path alone, so no body is set.
Runtime::Task<> NakamaGroupsExtentions::JoinGroupExclusivelyAsync(
    ClientPtr client, SessionPtr session, std::string groupId, Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    ::Nakama::WebRequest request = Request(kPost, GroupPath(groupId, "/join"));
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

// The limit has no default here and is sent as given, in contrast to ListUserGroupsExAsync. State
// is a plain number and is left out when absent.
Runtime::Task<::Nakama::ApiGroupUserList> NakamaGroupsExtentions::ListGroupUsersExAsync(
    ClientPtr client, SessionPtr session, std::string groupId, bool onlyMembers,
    std::optional<int> state, int limit, std::optional<std::string> cursor,
    Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    ::Nakama::WebRequest request = Request(kGet, GroupPath(groupId, "/list"));
    request.AddQuery("only_members", onlyMembers ? "true" : "false");
    if (state) {
        request.AddQuery("state", std::to_string(*state));
    }
    request.AddQuery("limit", std::to_string(limit));
    if (cursor) {
        request.AddQuery("cursor", *cursor);
    }
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    co_return ::Nakama::ReadGroupUserList(answer);
}

// The result records failures by user id; IsUserAdded treats an id without an entry as added.
Runtime::Task<::Nakama::AddGroupUsersExclusivelyResult>
NakamaGroupsExtentions::AddGroupUsersExclusivelyAsync(
    ClientPtr client, SessionPtr session, std::string groupId,
    std::optional<std::vector<std::string>> userIds, Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    // A missing list is an error, while an empty one is sent as an empty array.
    if (!userIds) {
        throw Runtime::ArgumentNullException("userIds");
    }
    ::Nakama::WebRequest request = Request(kPost, GroupPath(groupId, "/add"));
    request.body = Dump(Json{{"user_ids", UniqueIds(*userIds)}});
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    ::Nakama::AddGroupUsersExclusivelyResult result;
    const Json json = ReadJson(answer);
    // The answer is an object from user id to error text. Other kinds of answer leave Errors
    // empty.
    if (json.is_object()) {
        for (auto item = json.begin(); item != json.end(); ++item) {
            // An error that is not text is kept as its JSON form, so that user still counts as not
            // added.
            result.Errors[item.key()] =
                item.value().is_string() ? item.value().get<std::string>() : Dump(item.value());
        }
    }
    co_return result;
}

Runtime::Task<> NakamaGroupsExtentions::PromoteGroupUsersAsync(
    ClientPtr client, SessionPtr session, std::string groupId, ::Nakama::GroupUserState state,
    std::optional<std::vector<std::string>> ids, Runtime::CancellationToken token) {
    return SendStateChange(std::move(client), std::move(session), std::move(groupId), "/promote",
                           state, std::move(ids), token);
}

Runtime::Task<> NakamaGroupsExtentions::DemoteGroupUsersAsync(
    ClientPtr client, SessionPtr session, std::string groupId, ::Nakama::GroupUserState state,
    std::optional<std::vector<std::string>> ids, Runtime::CancellationToken token) {
    return SendStateChange(std::move(client), std::move(session), std::move(groupId), "/demote",
                           state, std::move(ids), token);
}

// The route is the same for every user; the user id goes into the query and not into the path.
Runtime::Task<::Nakama::ListUserGroupsModel> NakamaGroupsExtentions::ListUserGroupsExAsync(
    ClientPtr client, SessionPtr session, std::string userId,
    std::optional<::Nakama::GroupUserState> state, std::optional<int> limit,
    std::optional<std::string> cursor, Runtime::CancellationToken token) {
    RequireText(userId, "userId");
    ::Nakama::WebRequest request = Request(kGet, "/v1/groups/list");
    request.AddQuery("id", userId);
    if (state) {
        request.AddQuery("state", std::to_string(static_cast<int>(*state)));
    }
    // Falls back to 50, as the group search does.
    request.AddQuery("limit", std::to_string(limit.value_or(50)));
    if (cursor) {
        request.AddQuery("cursor", *cursor);
    }
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    const Json json = ReadJson(answer);
    co_return ::Nakama::ListUserGroupsModel{
        ListOf<::Nakama::UserGroupModel>(json, "user_groups",
                                         [](const Json& item) {
                                             // An entry without a group is kept with a default
                                             // one, so its state is not lost. The state is clamped
                                             // before the cast: 7 becomes 4 and -1 becomes 0, and
                                             // an entry's number can't leave the range 0 to 4.
                                             const Json* group = Member(item, "group");
                                             return ::Nakama::UserGroupModel{
                                                 group ? GroupOf(*group) : ::Nakama::GroupModel{},
                                                 static_cast<::Nakama::GroupUserState>(
                                                     std::clamp(IntOf(item, "state"), 0, 4))};
                                         }),
        TextOf(json, "cursor")};
}

Runtime::Task<>
NakamaGroupsExtentions::TransferSuperadminRightsAsync(ClientPtr client, SessionPtr session,
                                                      std::string groupId, std::string userId,
                                                      Runtime::CancellationToken token) {
    // The group id is checked first, so with both ids empty the error names groupId.
    RequireText(groupId, "groupId");
    RequireText(userId, "userId");
    ::Nakama::WebRequest request = Request(kPost, GroupPath(groupId, "/transfer"));
    // The body is put together by hand, so the id has to go through JsonString, which adds the
    // quotes and escapes: u"1 is sent as "u\"1".
    request.body = "{\"target\":" + JsonString(userId) + "}";
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

Runtime::Task<> NakamaGroupsExtentions::KickGroupUsersExAsync(
    ClientPtr client, SessionPtr session, std::string groupId,
    std::optional<std::vector<std::string>> userIds, std::optional<bool> postMoreInfoToChat,
    Runtime::CancellationToken token) {
    RequireText(groupId, "groupId");
    if (!userIds) {
        throw Runtime::ArgumentNullException("userIds");
    }
    ::Nakama::WebRequest request;
    // Filled in directly instead of through the Request helper, because this path must not get the
    // application key prefix that the /v1 routes carry.
    request.method = kPost;
    request.path = "/v2/group/" + Runtime::EscapeDataString(groupId) + "/kick";
    // The ids go into the query under a repeated key, not into a body. They are sent as given,
    // repeats included, unlike in the calls that use UniqueIds.
    for (const std::string& id : *userIds) {
        request.AddQuery("user_ids", id);
    }
    if (postMoreInfoToChat) {
        request.AddQuery("with_more_info", Bool(*postMoreInfoToChat));
    }
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

}  // namespace Quillbay::Services
