/*
 * Carries out the publisher's calls for accounts, game configs, storage listings and resource
 * requests. They follow one path: arguments are checked, a request is built on the application-key
 * path, the client sends it, and the answer is read into plain structs by the lenient readers. A
 * malformed answer therefore gives defaults or no result, while empty arguments and bad metadata
 * raise an error before anything is sent. The resource config is fetched through the game-config
 * call, and closing a request ends by reading its state again.
 */
#include "backend/publisher/publisher_web_calls.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"
#include "backend/publisher/quillbay_services_internal.h"
#include "platform/gameserver/web_request.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Quillbay::Services {

using namespace Requests;

namespace {

// Reads the one layout shared by the get and create answers. Letter case is ignored when matching
// names but underscores are not, so created_at would not match createdAt.
ResourceRequestData ReadResourceRequest(const Json& json) {
    ResourceRequestData data;
    data.MessageId = TextOf(json, "messageId");
    data.UserId = TextOf(json, "userId");
    data.CreatedAt = TimeOf(json, "created_at");
    data.UpdatedAt = TimeOf(json, "updated_at");
    data.IsClosed = BoolOf(json, "is_closed");
    // Metadata stays unset unless it is an object, so a null or a string does not produce a struct
    // full of zeros.
    if (const Json* metadata = Member(json, "metadata"); metadata && metadata->is_object()) {
        data.Metadata = ResourceRequestMetadata{
            TextOf(*metadata, "requestHelpChannelId"), TextOf(*metadata, "requestItemId"),
            IntOf(*metadata, "requestItemCount"), IntOf(*metadata, "requestItemMaxCount"),
            UnixSecondsOf(*metadata, "requestHelpNextTimestamp")};
    }
    return data;
}

// An absent time is written as null, so the member itself is still there.
Json TimeJson(const std::optional<Runtime::DateTime>& time) {
    return time ? Json(time->ToString("o")) : Json(nullptr);
}

}  // namespace

// Writes the names that ReadResourceRequest reads, so the text can be read back. All six top-level
// members are present even when their values are missing.
std::string ResourceRequestJsonText(const ResourceRequestData& data) {
    Json json = {{"messageId", data.MessageId},
                 {"userId", data.UserId},
                 {"created_at", TimeJson(data.CreatedAt)},
                 {"updated_at", TimeJson(data.UpdatedAt)},
                 {"is_closed", data.IsClosed},
                 {"metadata", nullptr}};
    // Replaces the null set above. The next request time goes out as Unix seconds, unlike the two
    // times at the top level, which are round-trip text.
    if (const auto& metadata = data.Metadata) {
        json["metadata"] = {{"requestHelpChannelId", metadata->ChannelId},
                            {"requestItemId", metadata->ResourceId},
                            {"requestItemCount", metadata->Amount},
                            {"requestItemMaxCount", metadata->RequestedAmount},
                            {"requestHelpNextTimestamp",
                             metadata->NextRequestTime
                                 ? Json(Runtime::ToUnixTimeSeconds(*metadata->NextRequestTime))
                                 : Json(nullptr)}};
    }
    return json.dump();
}

// Puts the application key in front of a path with exactly one slash at the join: both /v1/user
// and v1/user become /api/<key>/v1/user.
std::string QbsUtils::AppKeyRelativePath(const std::string& path) {
    const std::string base = "/api/" + QuillbayServices::Instance()->GetRequiredAppKey();
    if (path.empty()) {
        return base;
    }
    return path.front() == '/' ? base + path : base + "/" + path;
}

// Normalises text meant to be a JSON object. Blank text becomes none or {} depending on allowNull,
// and anything else must parse as an object.
std::optional<std::string> QbsUtils::ConvertToJsonObject(const std::string& text, bool allowNull) {
    // Also true for a text without any characters, so empty and whitespace-only input take the
    // same way out.
    if (std::ranges::all_of(text,
                            [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
        return allowNull ? std::nullopt : std::optional<std::string>("{}");
    }
    const Json json = ReadJson(text);
    // Covers text that does not parse as well as valid JSON of another kind, such as [1] or 5.
    if (!json.is_object()) {
        throw Runtime::FormatException("Failed to convert string to json object.");
    }
    // Writes the parsed value anew, so spacing goes and members are sorted: { "b": 1, "a": 2 }
    // becomes {"a":2,"b":1}.
    return json.dump();
}

// Asks the list call for a single id and takes the first user of the answer.
Runtime::Task<std::optional<::Nakama::ApiUser>>
NakamaAccountExtensions::GetUserAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                      std::string userId, Runtime::CancellationToken token) {
    std::vector<std::string> ids{std::move(userId)};
    std::vector<::Nakama::ApiUser> users =
        co_await client->GetUsersAsync(std::move(session), std::move(ids), {}, {}, token);
    // An unknown id is not an error here; front() on an empty list would be undefined.
    if (users.empty()) {
        co_return std::nullopt;
    }
    co_return std::move(users.front());
}

Runtime::Task<> NakamaAccountExtensions::WriteUserMetadataAsync(ClientPtr client,
                                                                ::Nakama::SessionPtr session,
                                                                std::string metadata,
                                                                Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kPut, "/v1/user");
    // With allowNull false there is always a body: blank metadata is sent as {}. Text that is not
    // an object throws here, before the request goes out.
    request.body = QbsUtils::ConvertToJsonObject(metadata, false);
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

// Fields missing from the answer stay at zero, so a user without purchases and an unreadable
// answer look the same.
Runtime::Task<UserPurchaseData>
NakamaAccountExtensions::GetUserPurchaseDataAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                                  Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/user/money");
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    const Json json = ReadJson(answer);
    UserPurchaseData data;
    data.Count = IntOf(json, "purchases_count");
    data.LastTime = TimeOf(json, "last_purchase_time");
    // The smallest date stands for no purchase, so it is turned into none and callers need to test
    // only one case.
    if (data.LastTime && *data.LastTime == Runtime::DateTime::MinValue()) {
        data.LastTime.reset();
    }
    data.MoneySpent = FloatOf(json, "money_spent");
    data.AvgPeriod = FloatOf(json, "avg_purchase_time");
    data.MaxValue = FloatOf(json, "max_purchase_value");
    data.AvgValue = FloatOf(json, "avg_purchase_value");
    co_return data;
}

// Returns the config as the raw text of the answer without checking that it is valid JSON.
Runtime::Task<std::optional<std::string>>
NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(ClientPtr client, std::string id,
                                                         Runtime::CancellationToken token) {
    RequireText(id, "id");
    ::Nakama::WebRequest request =
        Request(kGet, "/v1/game_custom_configs/" + Runtime::EscapeDataString(id));
    // Sent without a session, so a config can be read before anyone signs in. The id was escaped
    // because it is part of the path, where a slash would otherwise split it.
    std::string answer = co_await client->SendWebRequestAsync(nullptr, std::move(request), token);
    // Only the exact text null counts as no config; an empty answer is handed back as it is.
    if (answer == "null") {
        co_return std::nullopt;
    }
    co_return answer;
}

// Fetches one page of storage keys without their values. With cursor c1 and limit 10 the body is
// {"cursor": "c1","limit":10}; the limit is not checked here.
Runtime::Task<ApiStorageDeclarationsList>
NakamaStorageExtensions::ListUsersStorageDeclarationsAsync(ClientPtr client,
                                                           ::Nakama::SessionPtr session, int limit,
                                                           std::optional<std::string> cursor,
                                                           Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kPost, "/v1/storage/keys");
    // The server's own layout of this body; the cursor goes in as a JSON string.
    request.body = "{\"cursor\": " + JsonString(cursor.value_or(""))
                   + ",\"limit\":" + std::to_string(limit) + "}";
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    const Json json = ReadJson(answer);
    ApiStorageDeclarationsList list;
    // Empty when the answer has no cursor, or one that is not a string.
    list.Cursor = TextOf(json, "cursor");
    // Without an objects array the list stays empty, and the cursor read above is still returned.
    if (const Json* objects = Member(json, "objects"); objects && objects->is_array()) {
        for (const Json& object : *objects) {
            list.Declarations.push_back({TextOf(object, "collection"), TextOf(object, "key"),
                                         TimeOf(object, "create_time"),
                                         TimeOf(object, "update_time")});
        }
    }
    co_return list;
}

// Reads the config for resource requests and needs no session, like the call it relies on.
Runtime::Task<ResourceRequestConfig>
NakamaResourceRequestsExtensions::GetResourceRequestConfigAsync(ClientPtr client,
                                                                Runtime::CancellationToken token) {
    std::string id = "lives_config";
    const std::optional<std::string> text =
        co_await NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(client, std::move(id),
                                                                          token);
    ResourceRequestConfig config;
    // A config that is absent or does not parse gives a period of 0 and no resources instead of an
    // error.
    const Json json = ReadJson(text.value_or(""));
    config.Period = IntOf(json, "requestTimeLimit");
    if (const Json* resources = Member(json, "resources"); resources && resources->is_object()) {
        for (auto item = resources->begin(); item != resources->end(); ++item) {
            // The resource id is kept in its original case, since the map's keys are data and not
            // member names. An entry that is not an object gets a maximum of 0.
            config.Resources[item.key()] = {IntOf(item.value(), "maxCount")};
        }
    }
    co_return config;
}

Runtime::Task<std::optional<ResourceRequestData>>
NakamaResourceRequestsExtensions::GetResourceRequestAsync(ClientPtr client,
                                                          ::Nakama::SessionPtr session,
                                                          Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kGet, "/v1/lives");
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    ResourceRequestData data = ReadResourceRequest(ReadJson(answer));
    // An answer without a request still yields a struct of defaults, so emptiness is tested on the
    // struct and not on the text.
    if (data.IsEmpty()) {
        co_return std::nullopt;
    }
    co_return data;
}

// The channel is checked before the resource, and both before anything is sent.
Runtime::Task<ResourceRequestData> NakamaResourceRequestsExtensions::CreateResourceRequestAsync(
    ClientPtr client, ::Nakama::SessionPtr session, std::string channelId, std::string resourceId,
    Runtime::CancellationToken token) {
    RequireText(channelId, "channelId");
    RequireText(resourceId, "resourceId");
    ::Nakama::WebRequest request = Request(kPost, "/v1/lives/request");
    // Each id goes through JsonString, so quotes or backslashes inside it cannot break the text
    // assembled around it.
    request.body =
        "{\"channelId\":" + JsonString(channelId) + ",\"itemKey\":" + JsonString(resourceId) + "}";
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    // Always returns a struct, even one full of defaults, where GetResourceRequestAsync would
    // return none.
    co_return ReadResourceRequest(ReadJson(answer));
}

// Two requests in sequence: the removal, then a fresh read whose outcome is the result. If the
// removal fails, the read does not take place.
Runtime::Task<std::optional<ResourceRequestData>>
NakamaResourceRequestsExtensions::CloseResourceRequestAsync(ClientPtr client,
                                                            ::Nakama::SessionPtr session,
                                                            Runtime::CancellationToken token) {
    ::Nakama::WebRequest request = Request(kPost, "/v1/lives/remove");
    // The session is copied here and not moved, because the read below still needs it.
    co_await client->SendWebRequestAsync(session, std::move(request), token);
    co_return co_await GetResourceRequestAsync(std::move(client), std::move(session), token);
}

// Sends an amount to another user and works out how much of it was accepted from what the server
// returns.
Runtime::Task<SendRequestedResourceResult>
NakamaResourceRequestsExtensions::SendRequestedResourceAsync(
    ClientPtr client, ::Nakama::SessionPtr session, std::string channelId, std::string resourceId,
    int amount, std::string recipientUserId, Runtime::CancellationToken token) {
    RequireText(channelId, "channelId");
    RequireText(resourceId, "resourceId");
    RequireText(recipientUserId, "recipientUserId");
    ::Nakama::WebRequest request = Request(kPost, "/v1/lives/response");
    request.body = Json{{"channelId", channelId},
                        {"itemKey", resourceId},
                        {"itemCount", amount},
                        {"userId", recipientUserId}}
                       .dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    SendRequestedResourceResult result;
    // A hostile count would make the sent amount negative or larger than asked.
    result.ReturnedAmount =
        std::clamp(IntOf(ReadJson(answer), "itemsReturned"), 0, std::max(amount, 0));
    // Sending 5 with 2 returned gives 3. A reported 9 is limited to 5 and gives 0, and a reported
    // -3 counts as 0 and gives 5.
    result.Amount = amount - result.ReturnedAmount;
    co_return result;
}

}  // namespace Quillbay::Services
