// The stand-in's publisher routes under "/api/" + the application key: the three publisher
// headers and (but for the game's configurations) the bearer token are required; the user's
// metadata and purchase figures, the game's configurations, the storage key list and the clan's
// resource requests.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

// A missing header reads as empty text, so callers can compare without a separate check. The
// callers here pass the names in lower case.
std::string Header(const GameServerStandin::LoggedRequest& request, const std::string& name) {
    auto found = request.headers.find(name);
    return found != request.headers.end() ? found->second : std::string();
}

}  // namespace

// The four methods share one handler because Publisher builds the method into its route text and
// picks the call from that.
void GameServerStandin::AddPublisherRoutes() {
    for (const char* method : {"GET", "PUT", "POST", "DELETE"}) {
        AddRoute(method, "/api/", [](GameServerStandin& server, const LoggedRequest& request) {
            return server.Publisher(request);
        });
    }
}

// The key is both a part of the path and the expected "x-appkey" value. Publisher reads it on each
// request, so a change moves the routes at once.
void GameServerStandin::SetAppKey(std::string appKey) {
    std::lock_guard lock(_mutex);
    _appKey = std::move(appKey);
}

// Stored under the group's channel id, since a resource request names its channel and not its
// group. A second call for the same group replaces the first.
void GameServerStandin::SetRequestHelper(const std::string& groupId, const std::string& helperId,
                                         int amount) {
    std::lock_guard lock(_mutex);
    _requestHelpers[GroupChannelId(groupId)] = {helperId, amount};
}

void GameServerStandin::SetGameConfig(std::string id, std::string text) {
    std::lock_guard lock(_mutex);
    _gameConfigs[std::move(id)] = std::move(text);
}

// Checks run in a fixed order: the path (404), the headers (403), then the token. PublisherCall is
// reached only with a signed-in user.
GameServerStandin::Answer GameServerStandin::Publisher(const LoggedRequest& request) {
    const std::string base = "/api/" + _appKey + "/";
    if (request.path.rfind(base, 0) != 0) {
        return ErrorAnswer(404, "Not Found");
    }
    if (Header(request, "x-serverkey") != _serverKey || Header(request, "x-appkey") != _appKey
        || Header(request, "x-sdk-version") != PublisherSdkVersion) {
        return ErrorAnswer(403, "Publisher headers invalid");
    }
    // A PUT to the base path followed by "v1/user" becomes "PUT v1/user", the form that all the
    // route comparisons use.
    const std::string route = request.method + " " + request.path.substr(base.size());
    const std::string configs = "GET v1/game_custom_configs/";
    if (route.rfind(configs, 0) == 0) {
        auto found = _gameConfigs.find(route.substr(configs.size()));
        // An unknown configuration is no error: the caller gets 200 with a JSON null.
        return {200, found != _gameConfigs.end() ? found->second : "null"};
    }
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    // The user goes on by reference, so metadata and resource requests written by the calls last
    // beyond this request.
    return PublisherCall(route, *std::get<User*>(signedIn), request);
}

GameServerStandin::Answer GameServerStandin::PublisherCall(const std::string& route, User& user,
                                                           const LoggedRequest& request) {
    // Parsing does not throw: an empty or malformed body gives a discarded value, which fails the
    // is_object checks. Routes that need no body can therefore ignore it.
    const Json body = Json::parse(request.body, nullptr, false);
    if (route == "PUT v1/user") {
        if (!body.is_object()) {
            return ErrorAnswer(400, "Metadata must be a JSON object.");
        }
        // Replaces the metadata whole; nothing is merged with the earlier value.
        user.metadata = body.dump();
        return {200, "{}"};
    }
    if (route == "GET v1/user/money") {
        return {200, R"({"purchases_count":0,"money_spent":0})"};
    }
    if (route == "POST v1/storage/keys") {
        if (!body.is_object() || !body.contains("limit") || !body["limit"].is_number_integer()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        // The cursor counts the user's own objects, not positions in _storage. With 5 objects and
        // limit 2 the pages start at 0, 2 and 4 and answer the cursors "2", "4" and "".
        const auto limit = body["limit"].get<std::size_t>();
        const std::string cursor = body.value("cursor", std::string());
        const std::size_t start = std::strtoul(cursor.c_str(), nullptr, 10);
        Json objects = Json::array();
        std::size_t index = 0;
        std::size_t next = 0;
        for (const StoredObject& object : _storage) {
            if (object.userId != user.id) {
                continue;
            }
            if (index >= start && objects.size() < limit) {
                objects.push_back(
                    {{"collection", object.collection},
                     {"key", object.key},
                     {"create_time", StorageTimeText(object.createTime, "2026-01-01T00:00:00Z")},
                     {"update_time", StorageTimeText(object.updateTime, "2026-01-02T00:00:00Z")}});
                next = index + 1;
            }
            // Counts on after the page is full, because the cursor's test below needs the user's
            // total.
            ++index;
        }
        // An empty page leaves next at 0; without the check for objects it would answer "0" and
        // send the caller back to the start.
        return {200, Json{{"cursor", next < index && !objects.empty() ? std::to_string(next) : ""},
                          {"objects", objects}}
                         .dump()};
    }
    if (route == "GET v1/lives") {
        return {200, user.resourceRequest.empty() ? "{}" : user.resourceRequest};
    }
    if (route == "POST v1/lives/request") {
        if (!body.is_object()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        // The request's target: the configuration's for the resource, else 5.
        const std::string channelId = body.value("channelId", "");
        const std::string itemKey = body.value("itemKey", "");
        int maxCount = 5;
        if (const auto config = _gameConfigs.find("lives_config"); config != _gameConfigs.end()) {
            const Json parsed = Json::parse(config->second, nullptr, false);
            const Json* resources =
                parsed.is_object() && parsed.contains("resources") ? &parsed["resources"] : nullptr;
            // A missing or misshapen level of the configuration leaves the default: contains is
            // false on anything but an object.
            if (resources && resources->contains(itemKey) && (*resources)[itemKey].is_object()) {
                maxCount = (*resources)[itemKey].value("maxCount", maxCount);
            }
        }
        // The request's message in the clan's chat, which the request's progress updates.
        const Json content = {
            {"code", 100}, {"resource", itemKey}, {"itemCount", 0}, {"maxCount", maxCount}};
        // A channel without stored messages whose id does not start with "3." gets no message,
        // only a fixed id.
        const std::string messageId =
            _channelMessages.contains(channelId) || channelId.starts_with("3.")
                ? PostChannelMessageLocked(channelId, user.id, 0, content.dump(), {})
                : "message-1";
        int given = 0;
        if (const auto helper = _requestHelpers.find(channelId); helper != _requestHelpers.end()) {
            // A helper's 7 against a target of 5 gives 5, and a negative amount gives 0.
            given = std::clamp(helper->second.second, 0, maxCount);
            // The progress goes to the channel as an update (code 1) of the request's message.
            Json update = content;
            update["itemCount"] = given;
            Broadcast(channelId, Json{{"channel_message",
                                       {{"channel_id", channelId},
                                        {"message_id", messageId},
                                        {"code", 1},
                                        {"sender_id", user.id},
                                        {"username", user.username},
                                        {"content", update.dump()},
                                        {"persistent", false}}}}
                                     .dump());
        }
        // A user holds one request at a time: a new one overwrites the last, closed or not. "GET
        // v1/lives" returns this text unchanged.
        user.resourceRequest = Json{{"messageId", messageId},
                                    {"userId", user.id},
                                    {"is_closed", false},
                                    {"metadata",
                                     {{"requestHelpChannelId", channelId},
                                      {"requestItemId", itemKey},
                                      {"requestItemCount", given},
                                      {"requestItemMaxCount", maxCount},
                                      {"requestHelpNextTimestamp", 1767225600}}}}
                                   .dump();
        return {200, user.resourceRequest};
    }
    if (route == "POST v1/lives/remove") {
        // Closed, the request keeps what it gathered for the player to collect.
        Json request = Json::parse(user.resourceRequest, nullptr, false);
        // A user who never asked has empty text, which does not parse to an object; the call then
        // changes nothing and still answers 200.
        if (request.is_object()) {
            request["is_closed"] = true;
            user.resourceRequest = request.dump();
        }
        return {200, "{}"};
    }
    if (route == "POST v1/lives/response") {
        if (!body.is_object()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        // The recipient's newest request in the channel takes what it still lacks; the rest goes
        // back to the helper.
        const std::string channelId = body.value("channelId", "");
        const std::string recipient = body.value("userId", "");
        const int offered = std::max(body.value("itemCount", 0), 0);
        int taken = 0;
        auto& messages = _channelMessages[channelId];
        for (auto stored = messages.rbegin(); stored != messages.rend(); ++stored) {
            Json message = Json::parse(*stored, nullptr, false);
            Json content = message.is_object()
                               ? Json::parse(message.value("content", ""), nullptr, false)
                               : Json();
            // The content test must come first: content is an object only if the message was one,
            // and value() throws on other types.
            if (!content.is_object() || message.value("sender_id", "") != recipient
                || content.value("code", 0) != 100
                || content.value("resource", "") != body.value("itemKey", "")) {
                continue;
            }
            const int count = content.value("itemCount", 0);
            // With 3 of 5 gathered and 4 offered, 2 are taken and 2 go back. A full request takes
            // 0, and the search still ends there without trying older ones.
            taken = std::clamp(content.value("maxCount", 0) - count, 0, offered);
            content["itemCount"] = count + taken;
            message["content"] = content.dump();
            *stored = message.dump();
            // Set after the stored copy is written, so only the broadcast carries the update's
            // code.
            message["code"] = 1;
            Broadcast(channelId, Json{{"channel_message", message}}.dump());
            break;
        }
        // When no request matches, taken is still 0 and the whole offer is returned.
        return {200, Json{{"itemsReturned", offered - taken}}.dump()};
    }
    // Each group of routes returns nullopt for a route it does not own, which passes it to the
    // next. A 404 from within a group is an answer and ends the chain.
    if (std::optional<Answer> answer = PublisherBoardsCall(route, user, request)) {
        return *answer;
    }
    if (std::optional<Answer> answer = OffersMailCall(route, user, request)) {
        return *answer;
    }
    if (std::optional<Answer> answer = PublisherGroupsCall(route, user, request)) {
        return *answer;
    }
    return ErrorAnswer(404, "Not Found");
}

}  // namespace Nakama::Testing
