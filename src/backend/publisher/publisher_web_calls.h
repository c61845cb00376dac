#pragma once

// The publisher's web calls beside the game server's own API, on routes under "/api/" and the
// application key: the player's metadata and purchase figures, the game's custom configurations,
// the list of the player's storage keys and the clan's resource requests. Each builds one request
// through the client library's web-request facility and reads the answer's JSON with member
// names matched without regard to case. Text from callers or the server goes into bodies as JSON
// strings and into paths as escaped segments, so no value can add members or path levels.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services {

// The request layer's helpers.
class QbsUtils {
public:
    // "/api/" + the application key, then the path joined by one '/'. Raises "AppKey is null
    // or empty." before the publisher's settings are initialised.
    static std::string AppKeyRelativePath(const std::string& path);

    // A JSON object text unchanged in meaning; empty or blank text gives none when `allowNull`,
    // else "{}". Other text raises the format error "Failed to convert string to json object.".
    static std::optional<std::string> ConvertToJsonObject(const std::string& text, bool allowNull);
};

struct UserPurchaseData {
    int Count = 0;
    // None for the earliest date-time too.
    std::optional<Runtime::DateTime> LastTime;
    float MoneySpent = 0;
    float AvgPeriod = 0;
    float MaxValue = 0;
    float AvgValue = 0;
};

struct ApiStorageDeclaration {
    std::string Collection;
    std::string Key;
    std::optional<Runtime::DateTime> CreateTime;
    std::optional<Runtime::DateTime> UpdateTime;
};

struct ApiStorageDeclarationsList {
    std::string Cursor;
    std::vector<ApiStorageDeclaration> Declarations;
};

struct ResourceConfig {
    int MaxCount = 0;
};

struct ResourceRequestConfig {
    int Period = 0;
    std::map<std::string, ResourceConfig> Resources;
};

struct ResourceRequestMetadata {
    std::string ChannelId;
    std::string ResourceId;
    int Amount = 0;
    int RequestedAmount = 0;
    // Unix seconds on the wire.
    std::optional<Runtime::DateTime> NextRequestTime;
};

struct ResourceRequestData {
    std::string MessageId;
    std::string UserId;
    std::optional<Runtime::DateTime> CreatedAt;
    std::optional<Runtime::DateTime> UpdatedAt;
    bool IsClosed = false;
    std::optional<ResourceRequestMetadata> Metadata;

    bool IsEmpty() const { return !Metadata.has_value(); }
};

// The request as the server writes it: the member names it is read by, times in the round-trip
// form, the next request time in Unix seconds, a missing value as null.
[[nodiscard]] std::string ResourceRequestJsonText(const ResourceRequestData& data);

struct SendRequestedResourceResult {
    int ReturnedAmount = 0;
    // The amount asked to send less the returned one.
    int Amount = 0;
};

using ClientPtr = std::shared_ptr<::Nakama::IClient>;

class NakamaAccountExtensions {
public:
    // The client library's get-users call with the one id; none for an unknown id.
    static Runtime::Task<std::optional<::Nakama::ApiUser>>
    GetUserAsync(ClientPtr client, ::Nakama::SessionPtr session, std::string userId,
                 Runtime::CancellationToken token = {});
    // PUT "/v1/user" with the metadata as a JSON object.
    static Runtime::Task<> WriteUserMetadataAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                                  std::string metadata,
                                                  Runtime::CancellationToken token = {});
    static Runtime::Task<UserPurchaseData>
    GetUserPurchaseDataAsync(ClientPtr client, ::Nakama::SessionPtr session,
                             Runtime::CancellationToken token = {});
};

class NakamaGameConfigExtensions {
public:
    // An open request; the answer "null" gives none. Raises argument-null "id" for an empty id.
    static Runtime::Task<std::optional<std::string>>
    GetCustomGameConfigJsonAsync(ClientPtr client, std::string id,
                                 Runtime::CancellationToken token = {});
};

class NakamaStorageExtensions {
public:
    // Every storage key of the session's user, a page at a time.
    static Runtime::Task<ApiStorageDeclarationsList>
    ListUsersStorageDeclarationsAsync(ClientPtr client, ::Nakama::SessionPtr session, int limit,
                                      std::optional<std::string> cursor,
                                      Runtime::CancellationToken token = {});
};

class NakamaResourceRequestsExtensions {
public:
    // The configuration "lives_config"; the defaults when there is none.
    static Runtime::Task<ResourceRequestConfig>
    GetResourceRequestConfigAsync(ClientPtr client, Runtime::CancellationToken token = {});
    // None when the answer has no metadata.
    static Runtime::Task<std::optional<ResourceRequestData>>
    GetResourceRequestAsync(ClientPtr client, ::Nakama::SessionPtr session,
                            Runtime::CancellationToken token = {});
    static Runtime::Task<ResourceRequestData>
    CreateResourceRequestAsync(ClientPtr client, ::Nakama::SessionPtr session,
                               std::string channelId, std::string resourceId,
                               Runtime::CancellationToken token = {});
    // Removes the player's request, then reads it again.
    static Runtime::Task<std::optional<ResourceRequestData>>
    CloseResourceRequestAsync(ClientPtr client, ::Nakama::SessionPtr session,
                              Runtime::CancellationToken token = {});
    // The returned count is held to 0..amount, so the sent amount never leaves that range.
    static Runtime::Task<SendRequestedResourceResult>
    SendRequestedResourceAsync(ClientPtr client, ::Nakama::SessionPtr session,
                               std::string channelId, std::string resourceId, int amount,
                               std::string recipientUserId, Runtime::CancellationToken token = {});
};

}  // namespace Quillbay::Services
