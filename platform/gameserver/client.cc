/*
 * Turns typed calls into HTTP requests to the game server and its JSON answers into records. Each
 * call builds a path, query or body and hands it to SendAsync, which rests on SendForStatusAsync,
 * the one place that adds the common headers, logs, sends, handles cancellation and maps failures
 * to exceptions. Signing in and refreshing authorize with the server key, other typed calls with
 * the session's bearer token, and requests built by the caller pass through Prepare. The client
 * must outlive its pending tasks, since they read its members after waiting.
 */
#include "platform/gameserver/client.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/i_quillbay_services.h"
#include "platform/gameserver/json_fields.h"
#include "platform/gameserver/qbs_api_write_storage_objects_request.h"
#include "platform/gameserver/socket.h"
#include "platform/net/http_request.h"
#include "platform/runtime/base64.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Nakama {

namespace {

using Json = nlohmann::json;
using JsonFields::Int64;
using JsonFields::Number;
using JsonFields::ReadArray;
using JsonFields::Text;

// Named texts: a string literal converted inside a co_await expression trips the compiler.
const std::string kPost = "POST";
const std::string kGet = "GET";
const std::string kPut = "PUT";
const std::string kDelete = "DELETE";

// The traffic log's forms: secrets never reach a log line.
constexpr const char* kRedacted = "***";

// Matches the spellings that SendForStatusAsync and Prepare write. A new header that carries a
// secret has to be added here too, or the traffic log shows its value.
bool IsSecretHeader(const std::string& name) {
    return name == "Authorization" || name == "X-Serverkey";
}

std::string RedactedBody(const std::string& body) {
    // The last argument turns parse exceptions off: unreadable text gives a discarded value, which
    // is not an object. Such a body is then logged as it stands.
    Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) {
        return body;
    }
    // Looks at top-level members only. These are the names used by the session answers and by the
    // Google, refresh and logout bodies; a new call that sends a secret under another name needs
    // an entry here.
    for (const char* name : {"token", "refresh_token"}) {
        if (json.contains(name)) {
            json[name] = kRedacted;
        }
    }
    return json.dump();
}

// The session calls use this before they send anything, so a null session ends in
// ArgumentNullException without a request having gone out.
std::string Bearer(const SessionPtr& session) {
    if (!session) {
        throw Runtime::ArgumentNullException("session");
    }
    return "Bearer " + session->AuthToken();
}

// Shared by signing in and linking, so both send the same proof under the same names.
Json GameCenterBody(const GameCenterIdentity& identity) {
    Json body = {{"bundle_id", identity.bundleId},
                 {"player_id", identity.playerId},
                 {"public_key_url", identity.publicKeyUrl},
                 {"salt", identity.salt},
                 {"signature", identity.signature}};
    // A 64-bit number, which the protocol carries as a JSON string.
    body["timestamp_seconds"] = identity.timestamp;
    return body;
}

// Used on answers whose status was already a success. An empty or non-object body counts as a
// failed transfer rather than as an empty record, so callers can tell "no data" from "no readable
// answer".
Json ReadObject(const std::string& body) {
    Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) {
        throw WebTransferException("The server's answer is not a JSON object");
    }
    return json;
}

// The gateway's error body {"code": gRPC status, "message": text}; the raw body is never the
// message, so that a body's gRPC code cannot pass for a result code.
[[noreturn]] void ThrowApiError(int status, const std::string& body) {
    // For status 404 with {"code": 5, "message": "not found"} the exception carries 404, "not
    // found" and 5. A body that is not an object leaves the message empty and the gRPC status at
    // -1, as does a code that is not an integer for the status.
    const Json json = Json::parse(body, nullptr, false);
    std::string message;
    int grpc = -1;
    if (json.is_object()) {
        message = Text(json, "message");
        if (auto code = json.find("code"); code != json.end() && code->is_number_integer()) {
            grpc = code->get<int>();
        }
    }
    throw ApiResponseException(status, message, grpc);
}

// Serves the account, the user lookup and the group member list, so a field added here reaches all
// three.
ApiUser ReadUser(const Json& user) {
    ApiUser read;
    read.id = Text(user, "id");
    read.username = Text(user, "username");
    read.displayName = Text(user, "display_name");
    read.avatarUrl = Text(user, "avatar_url");
    read.langTag = Text(user, "lang_tag");
    read.location = Text(user, "location");
    read.timezone = Text(user, "timezone");
    read.createTime = Text(user, "create_time");
    read.googleId = Text(user, "google_id");
    read.gameCenterId = Text(user, "gamecenter_id");
    read.metadata = Text(user, "metadata");
    return read;
}

// Tolerates a partial answer: without a "user" object the user keeps its default values, and
// device entries that are not objects are skipped instead of failing the whole account.
ApiAccount ReadAccount(const Json& json) {
    ApiAccount account;
    account.customId = Text(json, "custom_id");
    if (auto user = json.find("user"); user != json.end() && user->is_object()) {
        account.user = ReadUser(*user);
    }
    if (auto devices = json.find("devices"); devices != json.end() && devices->is_array()) {
        for (const Json& device : *devices) {
            if (device.is_object()) {
                account.devices.push_back({Text(device, "id")});
            }
        }
    }
    return account;
}

ApiStorageObject ReadStorageObject(const Json& json) {
    // The values are matched to ApiStorageObject by position, not by name. Most are strings, so
    // swapping two lines or reordering the struct would still compile and silently mix up the
    // fields.
    return {Text(json, "collection"),
            Text(json, "key"),
            Text(json, "user_id"),
            Text(json, "value"),
            Text(json, "version"),
            Number(json, "permission_read"),
            Number(json, "permission_write"),
            Text(json, "create_time"),
            Text(json, "update_time")};
}

// Score, subscore and rank go through Int64 because the server writes these 64-bit numbers as JSON
// strings. The order must follow the struct's fields.
ApiLeaderboardRecord ReadLeaderboardRecord(const Json& json) {
    return {Text(json, "leaderboard_id"), Text(json, "owner_id"),  Text(json, "username"),
            Int64(json, "score"),         Int64(json, "subscore"), Int64(json, "rank"),
            Text(json, "metadata")};
}

// Also positional: seven strings, then open, the two counts and the two times, as ApiGroup
// declares them.
ApiGroup ReadGroup(const Json& json) {
    return {Text(json, "id"),          Text(json, "creator_id"),       Text(json, "name"),
            Text(json, "description"), Text(json, "lang_tag"),         Text(json, "metadata"),
            Text(json, "avatar_url"),  JsonFields::Bool(json, "open"), Number(json, "edge_count"),
            Number(json, "max_count"), Text(json, "create_time"),      Text(json, "update_time")};
}

// The page of records and the records of the requested owners arrive as separate arrays and stay
// separate, although both are read in the same way.
ApiLeaderboardRecordList ReadLeaderboardRecordList(const Json& json) {
    return ApiLeaderboardRecordList{
        ReadArray<ApiLeaderboardRecord>(json, "records", ReadLeaderboardRecord),
        ReadArray<ApiLeaderboardRecord>(json, "owner_records", ReadLeaderboardRecord),
        Text(json, "next_cursor"), Text(json, "prev_cursor")};
}

// The path segment of an id, escaped so that it stays one segment.
std::string Segment(const std::string& id) {
    return Runtime::EscapeDataString(id);
}

SessionPtr ReadSession(const std::string& body) {
    const Json json = ReadObject(body);
    const auto created = json.find("created");
    // The order of the checks on "created" matters: the iterator must be valid before it is read,
    // and get<bool> would throw on another type. A missing or non-boolean value therefore counts
    // as false.
    SessionPtr session =
        Session::Restore(Text(json, "token"), Text(json, "refresh_token"),
                         created != json.end() && created->is_boolean() && created->get<bool>());
    // Restore gives null when it cannot use the tokens. Throwing here means that callers of the
    // sign-in and refresh calls never receive a null session.
    if (!session) {
        throw WebTransferException("The server's session does not read");
    }
    return session;
}

// A group membership listing at `path`: its limit, the optional state filter and the page's
// cursor, in the order the server takes them.
WebRequest MembershipListing(std::string path, int limit, std::optional<int> state,
                             const std::string& cursor) {
    WebRequest request;
    request.path = std::move(path);
    request.AddQuery("limit", std::to_string(limit));
    // Tests whether a state was given, not its value, because 0 is a real state (Superadmin) and
    // must still be sent as a filter.
    if (state) {
        request.AddQuery("state", std::to_string(*state));
    }
    if (!cursor.empty()) {
        request.AddQuery("cursor", cursor);
    }
    return request;
}

}  // namespace

// Only stores the values. The address is put together anew for each request, and NewSocket passes
// on the same scheme, host and port, so HTTP and socket traffic go to the same server.
Client::Client(std::string scheme, std::string host, int port, std::string serverKey,
               int timeoutMilliseconds)
    : _scheme(std::move(scheme))
    , _host(std::move(host))
    , _port(port)
    , _serverKey(std::move(serverKey))
    , _timeoutMilliseconds(timeoutMilliseconds) {}

// HTTP Basic credentials with the server key as user name and an empty password, which is why the
// colon is needed: a key "abc" becomes "abc:" and is sent as "Basic YWJjOg==".
std::string Client::BasicAuthorization() const {
    return "Basic " + Runtime::Base64::Encode(_serverKey + ":");
}

// For callers that want just the body. Arguments are taken by value here and in the other
// coroutines, since the frame must own them while the request is pending; a reference to a
// caller's temporary could dangle.
Runtime::Task<std::string>
Client::SendAsync(std::string method, std::string pathAndQuery, std::string authorization,
                  std::string body, Runtime::CancellationToken token,
                  std::vector<std::pair<std::string, std::string>> extraHeaders) const {
    WebResponse response = co_await SendForStatusAsync(std::move(method), std::move(pathAndQuery),
                                                       std::move(authorization), std::move(body),
                                                       token, std::move(extraHeaders));
    // The lower method lets 304 through as a success, but that answer has no content. A caller
    // that cannot see the status would take the empty body for data, so it becomes an
    // ApiResponseException here.
    if (response.status == 304) {
        ThrowApiError(response.status, response.body);
    }
    co_return std::move(response.body);
}

Runtime::Task<WebResponse>
Client::SendForStatusAsync(std::string method, std::string pathAndQuery, std::string authorization,
                           std::string body, Runtime::CancellationToken token,
                           std::vector<std::pair<std::string, std::string>> extraHeaders) const {
    // A token that is already cancelled ends the call before anything is logged or sent.
    token.ThrowIfCancellationRequested();
    const std::string url = _scheme + "://" + _host + ":" + std::to_string(_port) + pathAndQuery;
    std::vector<std::pair<std::string, std::string>> headers;
    // An empty value means an anonymous request; the header is then left out instead of being sent
    // blank.
    if (!authorization.empty()) {
        headers.emplace_back("Authorization", std::move(authorization));
    }
    headers.emplace_back("Content-Type", "application/json");
    headers.emplace_back("Accept", "application/json");
    for (auto& header : extraHeaders) {
        headers.push_back(std::move(header));
    }
    // The line has to be built before Send below, which moves method, headers and body away.
    if (_trafficLogger) {
        std::string line = "Request: " + method + " " + url;
        for (const auto& [name, value] : headers) {
            line += "\n" + name + ": " + (IsSecretHeader(name) ? std::string(kRedacted) : value);
        }
        if (!body.empty()) {
            line += "\n" + RedactedBody(body);
        }
        _trafficLogger(line);
    }
    // Keeps the method and url for the response line, because method is moved into the request
    // next. Without a logger the string stays empty and costs nothing to build.
    const std::string logged = _trafficLogger ? method + " " + url : std::string();
    std::shared_ptr<Net::HttpRequest> request =
        Net::HttpRequest::Send(url, {std::move(method), std::move(headers), std::move(body)},
                               {.timeoutMilliseconds = _timeoutMilliseconds,
                                .bodyLimit = DefaultBodyLimit,
                                .gzip = _gzip});
    {
        // Cancelling aborts the transfer, which ends the wait below. The callback holds a weak
        // pointer, so the registration does not prolong the request's life, and the braces limit
        // the registration to the time of the wait.
        Runtime::CancellationTokenRegistration registration =
            token.Register([weak = std::weak_ptr<Net::HttpRequest>(request)] {
                if (auto alive = weak.lock()) {
                    alive->Abort();
                }
            });
        co_await request->Completion();
    }
    // Must come before the check of Succeeded: an aborted request has failed too, and would
    // otherwise be reported as a WebTransferException instead of a cancellation. An answer that
    // arrives after cancellation is dropped as well.
    token.ThrowIfCancellationRequested();
    if (_trafficLogger) {
        _trafficLogger(request->Succeeded()
                           ? "Response: " + std::to_string(request->StatusCode()) + " " + logged
                                 + "\n" + RedactedBody(request->Body())
                           : "Response: " + logged + " failed: " + request->Error());
    }
    // No HTTP answer arrived, so there is no status to report; this has to be settled before
    // StatusCode is judged.
    if (!request->Succeeded()) {
        throw WebTransferException(request->Error());
    }
    const int status = request->StatusCode();
    // 200 to 299 and 304 are returned, anything else throws: 204 passes, 404 becomes an
    // ApiResponseException. 304 is kept so that a caller working with the returned ETag can go on
    // using its stored copy.
    if ((status < 200 || status > 299) && status != 304) {
        ThrowApiError(status, request->Body());
    }
    co_return WebResponse{status, request->ETag(), request->Body()};
}

// Common path of the sign-in calls. Kind "device" with create set gives
// "/v2/account/authenticate/device?create=true". There is no session yet, hence the server key as
// authorization.
Runtime::Task<SessionPtr> Client::AuthenticateAsync(std::string kind, std::string body, bool create,
                                                    Runtime::CancellationToken token) const {
    const std::string answer = co_await SendAsync(
        kPost, "/v2/account/authenticate/" + kind + (create ? "?create=true" : "?create=false"),
        BasicAuthorization(), std::move(body), token);
    co_return ReadSession(answer);
}

// Common path of the link calls. The answer's body is ignored: success is simply the absence of an
// exception.
Runtime::Task<> Client::LinkAsync(SessionPtr session, std::string kind, std::string body,
                                  Runtime::CancellationToken token) const {
    co_await SendAsync(kPost, "/v2/account/link/" + kind, Bearer(session), std::move(body), token);
}

// Like the other sign-in wrappers this is a plain function, not a coroutine: the body text is
// finished before it returns and moves into AuthenticateAsync's own parameter, so nothing refers
// to id afterwards.
Runtime::Task<SessionPtr> Client::AuthenticateDeviceAsync(std::string id, bool create,
                                                          Runtime::CancellationToken token) {
    return AuthenticateAsync("device", Json{{"id", id}}.dump(), create, token);
}

Runtime::Task<SessionPtr> Client::AuthenticateCustomAsync(std::string id, bool create,
                                                          Runtime::CancellationToken token) {
    return AuthenticateAsync("custom", Json{{"id", id}}.dump(), create, token);
}

// The Google token travels as "token", one of the names that RedactedBody masks in the log.
Runtime::Task<SessionPtr> Client::AuthenticateGoogleAsync(std::string userToken, bool create,
                                                          Runtime::CancellationToken token) {
    return AuthenticateAsync("google", Json{{"token", userToken}}.dump(), create, token);
}

Runtime::Task<SessionPtr> Client::AuthenticateGameCenterAsync(GameCenterIdentity identity,
                                                              bool create,
                                                              Runtime::CancellationToken token) {
    return AuthenticateAsync("gamecenter", GameCenterBody(identity).dump(), create, token);
}

// The session comes first in the link calls and names the account that gains the new identity; the
// body has the same shape as for signing in with that kind.
Runtime::Task<> Client::LinkDeviceAsync(SessionPtr session, std::string id,
                                        Runtime::CancellationToken token) {
    return LinkAsync(std::move(session), "device", Json{{"id", id}}.dump(), token);
}

Runtime::Task<> Client::LinkCustomAsync(SessionPtr session, std::string id,
                                        Runtime::CancellationToken token) {
    return LinkAsync(std::move(session), "custom", Json{{"id", id}}.dump(), token);
}

Runtime::Task<> Client::LinkGoogleAsync(SessionPtr session, std::string userToken,
                                        Runtime::CancellationToken token) {
    return LinkAsync(std::move(session), "google", Json{{"token", userToken}}.dump(), token);
}

Runtime::Task<> Client::LinkGameCenterAsync(SessionPtr session, GameCenterIdentity identity,
                                            Runtime::CancellationToken token) {
    return LinkAsync(std::move(session), "gamecenter", GameCenterBody(identity).dump(), token);
}

// Sends the refresh token in the "token" field and authorizes with the server key. The auth token
// is not sent at all, so an expired one does not stand in the way. The result is a new session,
// which the caller has to keep in place of the one passed in.
Runtime::Task<SessionPtr> Client::SessionRefreshAsync(SessionPtr session,
                                                      Runtime::CancellationToken token) {
    if (!session) {
        throw Runtime::ArgumentNullException("session");
    }
    std::string body = Json{{"token", session->RefreshToken()}}.dump();
    const std::string answer = co_await SendAsync(kPost, "/v2/account/session/refresh",
                                                  BasicAuthorization(), std::move(body), token);
    co_return ReadSession(answer);
}

Runtime::Task<> Client::SessionLogoutAsync(SessionPtr session, Runtime::CancellationToken token) {
    // Has to stay ahead of the body below: Bearer rejects a null session, which the body would
    // otherwise dereference.
    const std::string authorization = Bearer(session);
    // Both tokens are named in the body, not just the one used as authorization.
    std::string body =
        Json{{"token", session->AuthToken()}, {"refresh_token", session->RefreshToken()}}.dump();
    co_await SendAsync(kPost, "/v2/session/logout", authorization, std::move(body), token);
}

Runtime::Task<ApiAccount> Client::GetAccountAsync(SessionPtr session,
                                                  Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    const std::string answer = co_await SendAsync(kGet, "/v2/account", authorization, {}, token);
    co_return ReadAccount(ReadObject(answer));
}

// Sends all six values, empty ones included. A caller that changes one of them has to fill in the
// others with their current values first.
Runtime::Task<> Client::UpdateAccountAsync(SessionPtr session, ApiAccountUpdate update,
                                           Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    std::string body = Json{{"username", update.username},    {"display_name", update.displayName},
                            {"avatar_url", update.avatarUrl}, {"lang_tag", update.langTag},
                            {"location", update.location},    {"timezone", update.timezone}}
                           .dump();
    co_await SendAsync(kPut, "/v2/account", authorization, std::move(body), token);
}

Runtime::Task<std::vector<ApiStorageObject>>
Client::ReadStorageObjectsAsync(SessionPtr session, std::vector<ApiReadStorageObjectId> ids,
                                Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    // Starts as an explicit array, so that an empty list of ids is written as [] and not as null.
    // The same holds for the other storage calls.
    Json objectIds = Json::array();
    for (const ApiReadStorageObjectId& id : ids) {
        objectIds.push_back(
            {{"collection", id.collection}, {"key", id.key}, {"user_id", id.userId}});
    }
    std::string body = Json{{"object_ids", objectIds}}.dump();
    const std::string answer =
        co_await SendAsync(kPost, "/v2/storage", authorization, std::move(body), token);
    co_return ReadArray<ApiStorageObject>(ReadObject(answer), "objects", ReadStorageObject);
}

Runtime::Task<std::vector<ApiStorageObjectAck>>
Client::WriteStorageObjectsAsync(SessionPtr session, std::vector<ApiWriteStorageObject> objects,
                                 Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    Json items = Json::array();
    for (const ApiWriteStorageObject& object : objects) {
        Json item = {{"collection", object.collection},
                     {"key", object.key},
                     {"value", object.value},
                     {"permission_read", object.permissionRead},
                     {"permission_write", object.permissionWrite}};
        // Left out when absent, which asks for an unconditional write. A present value goes out as
        // given: "*" for a first write, or the version that the stored object must still have.
        if (object.version) {
            item["version"] = *object.version;
        }
        items.push_back(std::move(item));
    }
    std::string body = Json{{"objects", items}}.dump();
    const std::string path = "/v2/storage?" + QBSApiWriteStorageObjectsRequest().ToQueryString();
    const std::string answer =
        co_await SendAsync(kPut, path, authorization, std::move(body), token);
    // ApiStorageObjectAck puts the version before the user id, while ApiStorageObject has them the
    // other way round. Both are strings, so copying the order from ReadStorageObject would compile
    // and swap them.
    co_return ReadArray<ApiStorageObjectAck>(ReadObject(answer), "acks", [](const Json& ack) {
        return ApiStorageObjectAck{Text(ack, "collection"), Text(ack, "key"), Text(ack, "version"),
                                   Text(ack, "user_id")};
    });
}

// Uses PUT on a path of its own, as the keys and versions to delete travel in a body. The items
// carry no user id, unlike those for reading; the session alone says whose objects are meant.
Runtime::Task<> Client::DeleteStorageObjectsAsync(SessionPtr session,
                                                  std::vector<ApiDeleteStorageObjectId> ids,
                                                  Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    Json objectIds = Json::array();
    for (const ApiDeleteStorageObjectId& id : ids) {
        Json item = {{"collection", id.collection}, {"key", id.key}};
        // With a version, the deletion is tied to that stored version; without one, whatever is
        // stored is meant.
        if (id.version) {
            item["version"] = *id.version;
        }
        objectIds.push_back(std::move(item));
    }
    std::string body = Json{{"object_ids", objectIds}}.dump();
    co_await SendAsync(kPut, "/v2/storage/delete", authorization, std::move(body), token);
}

// Returns one page. To read everything, pass the returned cursor back in until it comes back
// empty; the first call passes an empty cursor, which is left out of the query.
Runtime::Task<ApiStorageObjectList>
Client::ListUsersStorageObjectsAsync(SessionPtr session, std::string collection, std::string userId,
                                     int limit, std::string cursor,
                                     Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    // Built by hand, so each text value is escaped here: collection "saves" and user "u1" with
    // limit 10 give "/v2/storage/saves?user_id=u1&limit=10".
    std::string path = "/v2/storage/" + Runtime::EscapeDataString(collection) + "?user_id="
                       + Runtime::EscapeDataString(userId) + "&limit=" + std::to_string(limit);
    if (!cursor.empty()) {
        path += "&cursor=" + Runtime::EscapeDataString(cursor);
    }
    const std::string answer = co_await SendAsync(kGet, path, authorization, {}, token);
    const Json json = ReadObject(answer);
    co_return ApiStorageObjectList{ReadArray<ApiStorageObject>(json, "objects", ReadStorageObject),
                                   Text(json, "cursor")};
}

// A caller's request split into the arguments of SendForStatusAsync. The authorization stands
// apart from the other headers because that method writes its header itself.
struct Client::PreparedWebRequest {
    std::string method;
    std::string target;
    std::string authorization;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// Takes the request by value so that its headers and method can be moved out. Both SendWebRequest
// calls use it, which keeps their headers the same.
Client::PreparedWebRequest Client::Prepare(const SessionPtr& session, WebRequest request) {
    PreparedWebRequest prepared;
    for (auto& [name, value] : request.headers) {
        // Lifted out of the list so that the header is not sent twice. If the caller gave several,
        // the last one wins.
        if (name == "Authorization") {
            prepared.authorization = std::move(value);
        } else {
            prepared.headers.emplace_back(std::move(name), std::move(value));
        }
    }
    // The caller's own authorization takes precedence over the session. With neither, the request
    // goes out without one; unlike in the typed calls, a null session is no error here.
    if (prepared.authorization.empty() && session) {
        prepared.authorization = Bearer(session);
    }
    // These headers depend on registered services; without any, the request is sent without them.
    if (const std::shared_ptr<IQuillbayServices>& services = QBSInject::Services()) {
        prepared.headers.emplace_back("X-Serverkey", services->ServerKey());
        prepared.headers.emplace_back("X-Appkey", services->AppKey());
        prepared.headers.emplace_back("X-SDK-Version", services->SdkVersion());
    }
    prepared.target = request.PathAndQuery();
    prepared.method = std::move(request.method);
    // An absent body and an empty one are treated alike from here on.
    prepared.body = request.body.value_or("");
    return prepared;
}

// Returns the body alone, and through SendAsync turns a 304 into an exception.
Runtime::Task<std::string> Client::SendWebRequestAsync(SessionPtr session, WebRequest request,
                                                       Runtime::CancellationToken token) {
    PreparedWebRequest prepared = Prepare(session, std::move(request));
    co_return co_await SendAsync(std::move(prepared.method), std::move(prepared.target),
                                 std::move(prepared.authorization), std::move(prepared.body), token,
                                 std::move(prepared.headers));
}

// The variant for conditional requests: the caller gets the status and ETag with the body and has
// to handle 304 itself. Other statuses outside 200 to 299 still throw.
Runtime::Task<WebResponse> Client::SendWebRequestWithStatusAsync(SessionPtr session,
                                                                 WebRequest request,
                                                                 Runtime::CancellationToken token) {
    PreparedWebRequest prepared = Prepare(session, std::move(request));
    co_return co_await SendForStatusAsync(
        std::move(prepared.method), std::move(prepared.target), std::move(prepared.authorization),
        std::move(prepared.body), token, std::move(prepared.headers));
}

Runtime::Task<std::vector<ApiUser>> Client::GetUsersAsync(SessionPtr session,
                                                          std::vector<std::string> ids,
                                                          std::vector<std::string> usernames,
                                                          std::vector<std::string> facebookIds,
                                                          Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/user";
    // Each list becomes a repeated query key, so ids a and b give ids=a&ids=b, and an empty list
    // adds nothing. The pairs hold pointers to avoid copying the lists.
    for (const auto& [key, values] :
         {std::pair{"ids", &ids}, {"usernames", &usernames}, {"facebook_ids", &facebookIds}}) {
        for (const std::string& value : *values) {
            request.AddQuery(key, value);
        }
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    co_return ReadArray<ApiUser>(ReadObject(answer), "users", ReadUser);
}

// The owner ids are repeated under one key, and their records come back in ownerRecords, apart
// from the page in records. The cursor moves through pages in either direction with nextCursor or
// prevCursor.
Runtime::Task<ApiLeaderboardRecordList>
Client::ListLeaderboardRecordsAsync(SessionPtr session, std::string leaderboardId,
                                    std::vector<std::string> ownerIds,
                                    std::optional<std::int64_t> expiry, int limit,
                                    std::string cursor, Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/leaderboard/" + Runtime::EscapeDataString(leaderboardId);
    for (const std::string& owner : ownerIds) {
        request.AddQuery("owner_ids", owner);
    }
    request.AddQuery("limit", std::to_string(limit));
    if (!cursor.empty()) {
        request.AddQuery("cursor", cursor);
    }
    // Sent whenever it is set, even when it is 0; only an absent expiry is left out.
    if (expiry) {
        request.AddQuery("expiry", std::to_string(*expiry));
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    co_return ReadLeaderboardRecordList(ReadObject(answer));
}

// Declared in api_group.h for use beyond this client. It does not throw on an unreadable body, so
// an empty list can also mean that the text was no JSON object.
ApiGroupUserList ReadGroupUserList(const std::string& body) {
    const Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) {
        return {};
    }
    return {ReadArray<ApiGroupUser>(json, "group_users",
                                    [](const Json& item) {
                                        return ApiGroupUser{
                                            ReadUser(JsonFields::Object(item, "user")),
                                            Number(item, "state")};
                                    }),
            Text(json, "cursor")};
}

// Passes on the address but no session, so authorization on the socket is a separate matter from
// this client's requests.
SocketPtr Client::NewSocket() const {
    return Socket::Create(_scheme, _host, _port);
}

// The result carries a cacheableCursor, which can be stored and passed in again on a later call;
// an empty one is left out.
Runtime::Task<ApiNotificationList>
Client::ListNotificationsAsync(SessionPtr session, int limit, std::string cacheableCursor,
                               Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/notification";
    request.AddQuery("limit", std::to_string(limit));
    if (!cacheableCursor.empty()) {
        request.AddQuery("cacheable_cursor", cacheableCursor);
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    const Json json = ReadObject(answer);
    co_return ApiNotificationList{
        ReadArray<ApiNotification>(json, "notifications", JsonFields::ReadNotification),
        Text(json, "cacheable_cursor")};
}

// The ids go into the query, one "ids" key for each, because this request has no body.
Runtime::Task<> Client::DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids,
                                                 Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/notification";
    for (const std::string& id : ids) {
        request.AddQuery("ids", id);
    }
    co_await SendAsync(kDelete, request.PathAndQuery(), authorization, {}, token);
}

// Empty texts and absent options are left out and so do not filter. Because members and open are
// optional, a member count of 0 and open = false are still sent: asking for closed groups differs
// from not asking.
Runtime::Task<ApiGroupList> Client::ListGroupsAsync(SessionPtr session, std::string name,
                                                    std::string cursor, int limit,
                                                    std::string langTag, std::optional<int> members,
                                                    std::optional<bool> open,
                                                    Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/group";
    if (!name.empty()) {
        request.AddQuery("name", name);
    }
    if (!cursor.empty()) {
        request.AddQuery("cursor", cursor);
    }
    request.AddQuery("limit", std::to_string(limit));
    if (!langTag.empty()) {
        request.AddQuery("lang_tag", langTag);
    }
    if (members) {
        request.AddQuery("members", std::to_string(*members));
    }
    if (open) {
        request.AddQuery("open", *open ? "true" : "false");
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    const Json json = ReadObject(answer);
    co_return ApiGroupList{ReadArray<ApiGroup>(json, "groups", ReadGroup), Text(json, "cursor")};
}

Runtime::Task<ApiGroupUserList> Client::ListGroupUsersAsync(SessionPtr session, std::string groupId,
                                                            std::optional<int> state, int limit,
                                                            std::string cursor,
                                                            Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    const WebRequest request =
        MembershipListing("/v2/group/" + Segment(groupId) + "/user", limit, state, cursor);
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    // Called for its exception alone, the result being dropped. ReadGroupUserList would turn an
    // unreadable answer into an empty list, and the caller could not tell that from a group
    // without members.
    ReadObject(answer);
    co_return ReadGroupUserList(answer);
}

// The reverse of ListGroupUsersAsync: the groups of one user, each with that user's membership
// state. Here ReadObject's result is used directly, so an unreadable answer throws without an
// extra step.
Runtime::Task<ApiUserGroupList> Client::ListUserGroupsAsync(SessionPtr session, std::string userId,
                                                            std::optional<int> state, int limit,
                                                            std::string cursor,
                                                            Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    const WebRequest request =
        MembershipListing("/v2/user/" + Segment(userId) + "/group", limit, state, cursor);
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    const Json json = ReadObject(answer);
    co_return ApiUserGroupList{
        ReadArray<ApiUserGroup>(json, "user_groups",
                                [](const Json& item) {
                                    return ApiUserGroup{
                                        ReadGroup(JsonFields::Object(item, "group")),
                                        Number(item, "state")};
                                }),
        Text(json, "cursor")};
}

// The name, description, open flag and member limit are always sent, while an empty avatar url or
// language tag is left out. Returns the group as the server stored it, with its new id.
Runtime::Task<ApiGroup> Client::CreateGroupAsync(SessionPtr session, std::string name,
                                                 std::string description, std::string avatarUrl,
                                                 std::string langTag, bool open, int maxCount,
                                                 Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    Json body = {
        {"name", name}, {"description", description}, {"open", open}, {"max_count", maxCount}};
    if (!avatarUrl.empty()) {
        body["avatar_url"] = avatarUrl;
    }
    if (!langTag.empty()) {
        body["lang_tag"] = langTag;
    }
    const std::string answer =
        co_await SendAsync(kPost, "/v2/group", authorization, body.dump(), token);
    co_return ReadGroup(ReadObject(answer));
}

Runtime::Task<> Client::UpdateGroupAsync(SessionPtr session, std::string groupId,
                                         ApiGroupUpdate update, Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    // These two are sent with each update. ApiGroupUpdate sets open to true by default, so a
    // caller changing just the description of a closed group must set open to false, or the update
    // asks to open it.
    Json body = {{"name", update.name}, {"open", update.open}};
    for (const auto& [key, value] : {std::pair{"description", &update.description},
                                     {"avatar_url", &update.avatarUrl},
                                     {"lang_tag", &update.langTag}}) {
        // *value is the optional and **value its text. An optional holding an empty string is sent
        // as "", which differs from leaving the field as it is.
        if (*value) {
            body[key] = **value;
        }
    }
    co_await SendAsync(kPut, "/v2/group/" + Segment(groupId), authorization, body.dump(), token);
}

Runtime::Task<> Client::DeleteGroupAsync(SessionPtr session, std::string groupId,
                                         Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    co_await SendAsync(kDelete, "/v2/group/" + Segment(groupId), authorization, {}, token);
}

Runtime::Task<> Client::JoinGroupAsync(SessionPtr session, std::string groupId,
                                       Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    co_await SendAsync(kPost, "/v2/group/" + Segment(groupId) + "/join", authorization, {}, token);
}

Runtime::Task<> Client::LeaveGroupAsync(SessionPtr session, std::string groupId,
                                        Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    co_await SendAsync(kPost, "/v2/group/" + Segment(groupId) + "/leave", authorization, {}, token);
}

// One path for the operations on a group's members: operation "add" on group "g1" with users a and
// b gives "/v2/group/g1/add?user_ids=a&user_ids=b".
Runtime::Task<> Client::GroupUsersAsync(SessionPtr session, std::string groupId,
                                        std::string operation, std::vector<std::string> ids,
                                        Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/group/" + Segment(groupId) + "/" + Segment(operation);
    for (const std::string& id : ids) {
        request.AddQuery("user_ids", id);
    }
    co_await SendAsync(kPost, request.PathAndQuery(), authorization, {}, token);
}

// The owner is part of the path here rather than a filter in the query, as it is in
// ListLeaderboardRecordsAsync; the answer has the same form.
Runtime::Task<ApiLeaderboardRecordList> Client::ListLeaderboardRecordsAroundOwnerAsync(
    SessionPtr session, std::string leaderboardId, std::string ownerId,
    std::optional<std::int64_t> expiry, int limit, std::string cursor,
    Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/leaderboard/" + Segment(leaderboardId) + "/owner/" + Segment(ownerId);
    request.AddQuery("limit", std::to_string(limit));
    if (expiry) {
        request.AddQuery("expiry", std::to_string(*expiry));
    }
    if (!cursor.empty()) {
        request.AddQuery("cursor", cursor);
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    co_return ReadLeaderboardRecordList(ReadObject(answer));
}

// A score of 1500 is sent as "1500", since a JSON number read as a double loses precision beyond
// 2^53. The operator stays a plain number, and metadata goes as text, not as a nested object.
// Returns the record from the server's answer, which need not equal the score submitted.
Runtime::Task<ApiLeaderboardRecord>
Client::WriteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId,
                                    std::int64_t score, std::int64_t subscore, std::string metadata,
                                    int op, Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    // The protocol carries 64-bit numbers as JSON strings.
    Json body = {
        {"score", std::to_string(score)}, {"subscore", std::to_string(subscore)}, {"operator", op}};
    if (!metadata.empty()) {
        body["metadata"] = metadata;
    }
    const std::string answer = co_await SendAsync(
        kPost, "/v2/leaderboard/" + Segment(leaderboardId), authorization, body.dump(), token);
    co_return ReadLeaderboardRecord(ReadObject(answer));
}

// No owner is named in the request, so the bearer token alone says whose record goes.
Runtime::Task<> Client::DeleteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId,
                                                     Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    co_await SendAsync(kDelete, "/v2/leaderboard/" + Segment(leaderboardId), authorization, {},
                       token);
}

Runtime::Task<ApiRpc> Client::RpcAsync(SessionPtr session, std::string id,
                                       std::optional<std::string> payload,
                                       Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    const std::string path = "/v2/rpc/" + Segment(id);
    // Two statements: a co_await inside a conditional expression is miscompiled here.
    std::string answer;
    // Presence decides the method, not content: an empty but present payload is still a POST.
    if (payload) {
        // Wraps the payload as one JSON string, so {"a":1} is sent as "{\"a\":1}", quotes
        // included. Sending the text unwrapped would give the server an object instead of a
        // string.
        std::string body = Json(*payload).dump();
        answer = co_await SendAsync(kPost, path, authorization, std::move(body), token);
    } else {
        answer = co_await SendAsync(kGet, path, authorization, {}, token);
    }
    const Json json = ReadObject(answer);
    // An answer without an id gets the id that was asked for, so the result names its procedure
    // either way.
    co_return ApiRpc{json.contains("id") ? Text(json, "id") : id, Text(json, "payload")};
}

// The direction is sent with each request, false included. Of the three cursors in the answer, the
// next and previous ones lead to the neighbouring pages, and the cacheable one is returned for the
// caller to keep.
Runtime::Task<ApiChannelMessageList>
Client::ListChannelMessagesAsync(SessionPtr session, std::string channelId, int limit, bool forward,
                                 std::string cursor, Runtime::CancellationToken token) {
    const std::string authorization = Bearer(session);
    WebRequest request;
    request.path = "/v2/channel/" + Segment(channelId);
    request.AddQuery("limit", std::to_string(limit));
    request.AddQuery("forward", forward ? "true" : "false");
    if (!cursor.empty()) {
        request.AddQuery("cursor", cursor);
    }
    const std::string answer =
        co_await SendAsync(kGet, request.PathAndQuery(), authorization, {}, token);
    const Json json = ReadObject(answer);
    co_return ApiChannelMessageList{
        ReadArray<ApiChannelMessage>(json, "messages", JsonFields::ReadChannelMessage),
        Text(json, "next_cursor"), Text(json, "prev_cursor"), Text(json, "cacheable_cursor")};
}

}  // namespace Nakama
