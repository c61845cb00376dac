/*
 * Builds the payloads of clan events and hands them to QuillKit::trackEvent. Most methods follow
 * one path: a helper starts an ordered JSON object with the clan's keys, the method appends its
 * own, and dump() turns the result into text. Two interface events skip the JSON, one sending a
 * bare word and the other only its name. Each method does its work inside SendClanEvent, which
 * turns a standard exception into a log line, so a failed event does not interrupt the caller. No
 * state is kept between calls.
 */
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit.h"

namespace Game {

namespace {

using ClanJson = nlohmann::ordered_json;
using QuillKitInternal::QuillKit;

// A missing value keeps its key and is written as null, while a present but empty string is
// written as "". The two stay distinct in the payload.
ClanJson OrNull(const std::optional<std::string>& text) {
    return text ? ClanJson(*text) : ClanJson(nullptr);
}

// How far the head of keys every clan event starts with goes: "clan_id" and "clan_level", then
// "clan_users", then "clan_role_type". The join and leave events carry the member count as text.
enum class ClanEventHead {
    Level,
    Users,
    UsersAndRole
};

// Decides the JSON type of "clan_users": with 12 members, Number writes 12 and Text writes "12".
enum class ClanUsersAs {
    Number,
    Text
};

ClanJson StartClanEvent(const ClanEventFacts& facts, ClanEventHead head,
                        ClanUsersAs users = ClanUsersAs::Number) {
    // Starts as JSON null and becomes an object at the first assignment by key.
    ClanJson json;
    json["clan_id"] = OrNull(facts.ClanId);
    json["clan_level"] = facts.ClanLevel;
    // Returning here leaves the member count and role out entirely; they are not sent as null or
    // zero.
    if (head == ClanEventHead::Level) {
        return json;
    }
    // Both arms are wrapped in ClanJson because a string and a number have no common type for the
    // conditional.
    json["clan_users"] = users == ClanUsersAs::Text ? ClanJson(std::to_string(facts.ClanUsers))
                                                    : ClanJson(facts.ClanUsers);
    if (head == ClanEventHead::UsersAndRole) {
        json["clan_role_type"] = facts.ClanRoleType;
    }
    return json;
}

// The keys every clan event with the clan's description carries, from "clan_name" on.
void AddClanDescription(ClanJson& json, const ClanEventFacts& facts) {
    json["clan_name"] = OrNull(facts.ClanName);
    json["description"] = OrNull(facts.Description);
    json["banner_type"] = OrNull(facts.BannerType);
    json["intro_type"] = facts.IntroType;
    json["language"] = OrNull(facts.Language);
    json["min_level"] = facts.MinLevel;
}

// The keys every resource request event starts with, the request's after the clan's.
ClanJson StartHelpRequestEvent(const ClanEventFacts& facts, ClanUsersAs users,
                               const std::string& requestId, const std::string& resourceType,
                               int amount) {
    ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole, users);
    json["clan_name"] = OrNull(facts.ClanName);
    json["clan_resource_help_request_id"] = requestId;
    json["resource_type"] = resourceType;
    json["amount"] = amount;
    return json;
}

// A failure while building or sending drops the event with its log line.
template <class Body>
void SendClanEvent(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        AnalyticsHelper::LogError(error.what());
    }
}

}  // namespace

void AnalyticsHelper::TrackClanJoin(const ClanEventFacts& facts, int joinType) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole, ClanUsersAs::Text);
        AddClanDescription(json, facts);
        json["type_clan_join"] = joinType;
        QuillKit::trackEvent("clan_join", json.dump());
    });
}

void AnalyticsHelper::TrackClanLeave(const ClanEventFacts& facts, int leaveType,
                                     bool participateInRegatta) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole, ClanUsersAs::Text);
        json["type_clan_leave"] = leaveType;
        // Written as a JSON boolean, unlike the popup event below, which sends the words "True"
        // and "False".
        json["is_regatta_active"] = participateInRegatta;
        QuillKit::trackEvent("clan_leave", json.dump());
    });
}

void AnalyticsHelper::TrackClanCreate(const ClanEventFacts& facts, const std::string& price) {
    SendClanEvent([&] {
        // The Level head leaves out the member count and role, so neither appears in this event.
        ClanJson json = StartClanEvent(facts, ClanEventHead::Level);
        AddClanDescription(json, facts);
        json["price"] = price;
        QuillKit::trackEvent("clan_create", json.dump());
    });
}

void AnalyticsHelper::TrackClanStats(int triggerType, const ClanEventFacts& facts,
                                     const std::string& userList) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole);
        AddClanDescription(json, facts);
        // The list is stored as one JSON string. If it holds JSON text itself, its quotes are
        // escaped and it does not become a nested array.
        json["user_list"] = userList;
        // The trigger type travels beside the event name and not in the JSON. The zero fills the
        // position before the payload, which the help request attempt event uses for a count.
        QuillKit::trackEvent("clan_stats", triggerType, std::int64_t{0}, json.dump());
    });
}

void AnalyticsHelper::TrackClanSearch(const ClanEventFacts& facts, const std::string& foundClans,
                                      int searchType) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::Level);
        json["clan_name"] = OrNull(facts.ClanName);
        json["intro_type"] = facts.IntroType;
        json["language"] = OrNull(facts.Language);
        json["list_found_clan"] = foundClans;
        json["list_found_clan_type"] = searchType;
        QuillKit::trackEvent("clan_search", json.dump());
    });
}

void AnalyticsHelper::TrackClanChangeRoleType(const ClanEventFacts& facts,
                                              const std::string& userId, int changerRole,
                                              int oldRole, int newRole) {
    SendClanEvent([&] {
        // The Users head omits "clan_role_type", and the three role keys below carry the roles
        // instead. The role parameters are all plain ints, so swapped arguments would still
        // compile: 3, 1, 2 means changer 3, old 1, new 2.
        ClanJson json = StartClanEvent(facts, ClanEventHead::Users);
        json["user_id"] = userId;
        json["changer_clan_role_type"] = changerRole;
        json["clan_role_type_old"] = oldRole;
        json["clan_role_type_new"] = newRole;
        QuillKit::trackEvent("clan_change_role_type", json.dump());
    });
}

void AnalyticsHelper::TrackClanKick(const ClanEventFacts& facts, const std::string& kickedUserId) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole);
        json["kicked_user_id"] = kickedUserId;
        QuillKit::trackEvent("clan_kick", json.dump());
    });
}

void AnalyticsHelper::TrackClanJoinRequest(const ClanEventFacts& facts) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::Users);
        AddClanDescription(json, facts);
        QuillKit::trackEvent("clan_join_request", json.dump());
    });
}

void AnalyticsHelper::TrackClanWindowOpen(int windowId, const ClanEventFacts& facts,
                                          const std::optional<std::string>& userName,
                                          const std::optional<std::string>& userId) {
    SendClanEvent([&] {
        // The head is written out here in the same order as the UsersAndRole head, so a change in
        // StartClanEvent does not reach this event. "description" and "banner_type" are not sent.
        ClanJson json;
        json["clan_id"] = OrNull(facts.ClanId);
        json["clan_level"] = facts.ClanLevel;
        json["clan_users"] = facts.ClanUsers;
        json["clan_role_type"] = facts.ClanRoleType;
        json["clan_name"] = OrNull(facts.ClanName);
        json["user_name"] = OrNull(userName);
        json["user_id"] = OrNull(userId);
        json["intro_type"] = facts.IntroType;
        json["language"] = OrNull(facts.Language);
        json["min_level"] = facts.MinLevel;
        QuillKit::trackEvent("clan_window_open", windowId, std::int64_t{0}, json.dump());
    });
}

void AnalyticsHelper::TrackClanResourceHelpRequest(const ClanEventFacts& facts,
                                                   const std::string& requestId,
                                                   const std::string& resourceType, int amount) {
    SendClanEvent([&] {
        const ClanJson json =
            StartHelpRequestEvent(facts, ClanUsersAs::Number, requestId, resourceType, amount);
        QuillKit::trackEvent("clan_resource_help_request", json.dump());
    });
}

void AnalyticsHelper::TrackClanResourceHelpRequestDonate(const ClanEventFacts& facts,
                                                         const std::string& requestId,
                                                         const std::string& resourceType,
                                                         int amount, int totalAmount,
                                                         int helpCount) {
    SendClanEvent([&] {
        ClanJson json =
            StartHelpRequestEvent(facts, ClanUsersAs::Text, requestId, resourceType, amount);
        json["amount_total"] = totalAmount;
        // The help count goes beside the event name and the amounts go in the JSON. With amount 5,
        // total 20 and help count 4, the payload holds "amount" 5 and "amount_total" 20, and 4 is
        // passed separately.
        QuillKit::trackEvent("clan_resource_help_request_donate", helpCount, std::int64_t{0},
                             json.dump());
    });
}

void AnalyticsHelper::TrackHelpResourceRequestAttempt(int attemptResult,
                                                      const ClanEventFacts& facts,
                                                      const std::string& helpRequestId,
                                                      const std::string& resourceType, int amount,
                                                      int amountAvailable, int amountDonate,
                                                      int totalHelpCount) {
    SendClanEvent([&] {
        ClanJson json =
            StartHelpRequestEvent(facts, ClanUsersAs::Number, helpRequestId, resourceType, amount);
        json["amount_available"] = amountAvailable;
        json["amount_donate"] = amountDonate;
        // Both numeric positions are used here, the result first and then the total help count;
        // neither is repeated in the JSON.
        QuillKit::trackEvent("clan_resource_help_request_attempt", attemptResult, totalHelpCount,
                             json.dump());
    });
}

void AnalyticsHelper::TrackClanMessage(int totalMessages, const ClanEventFacts& facts,
                                       const std::optional<std::string>& userName,
                                       const std::optional<std::string>& userId) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole);
        json["clan_name"] = OrNull(facts.ClanName);
        json["user_name"] = OrNull(userName);
        json["user_id"] = OrNull(userId);
        QuillKit::trackEvent("clan_message", totalMessages, std::int64_t{0}, json.dump());
    });
}

void AnalyticsHelper::TrackClanCreateAttempt() {
    // There is no payload, but the wrapper still keeps an exception from trackEvent away from the
    // caller.
    SendClanEvent([] { QuillKit::trackEvent("clan_create_attempt"); });
}

void AnalyticsHelper::TrackClanLeavePopupOpened(bool userParticipateInRegatta) {
    SendClanEvent([&] {
        QuillKit::trackEvent("ui_clan_show_leave_popup",
                             userParticipateInRegatta ? "True" : "False");
    });
}

void AnalyticsHelper::TrackClanJoinRequestReply(const ClanEventFacts& facts, int replyType,
                                                const std::string& userId) {
    SendClanEvent([&] {
        ClanJson json = StartClanEvent(facts, ClanEventHead::UsersAndRole);
        AddClanDescription(json, facts);
        json["user_id"] = userId;
        QuillKit::trackEvent("clan_join_request_reply", replyType, std::int64_t{0}, json.dump());
    });
}

}  // namespace Game
