// The stand-in's sessions and account: sign-ins, refresh, logout, links and the account record.

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/gameserver/testing/game_server_standin_json.h"
#include "platform/runtime/base64.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

// Parsing runs with exceptions off, so broken JSON comes back as a discarded value. That, and
// valid JSON that is not an object, becomes a null Json, which Text reads as having no fields.
Json ReadBody(const GameServerStandin::LoggedRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? body : Json();
}

// A null body, a missing field and a field that is not a string all give the empty string, so
// callers test for empty alone and need no type checks of their own.
std::string Text(const Json& body, const char* name) {
    if (!body.is_object()) {
        return {};
    }
    auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

GameServerStandin::Answer Banned() {
    return ErrorAnswer(403, "User account banned.");
}

GameServerStandin::Answer AuthTokenInvalid() {
    return ErrorAnswer(401, "Auth token invalid");
}

// The identity a sign-in or link names.
struct Identity {
    // One of "device", "custom", "google" or "gamecenter". ReadIdentity returns no other kind,
    // which is why the last else in Authenticate and Link can stand for gamecenter.
    std::string kind;
    // The id from the body for device and custom, the player id for gamecenter, and for google the
    // id its token maps to, not the token.
    std::string value;
};

}  // namespace

// Stands outside the unnamed namespace because the group routes use it too. The id and username
// are written even when empty; the other fields appear only when set.
Json UserRecord(const GameServerStandin::User& user) {
    Json record = {{"id", user.id}, {"username", user.username}};
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"display_name", &user.displayName},
          {"avatar_url", &user.avatarUrl},
          {"lang_tag", &user.langTag},
          {"location", &user.location},
          {"timezone", &user.timezone},
          {"create_time", &user.createTime},
          {"google_id", &user.googleId},
          {"gamecenter_id", &user.gameCenterId},
          {"metadata", &user.metadata}}) {
        if (!value->empty()) {
            record[name] = *value;
        }
    }
    return record;
}

// The two paths that end in a slash carry the identity kind after it. Authenticate and Link cut
// that prefix off by the length of the same literal, so a changed path must change in both places.
void GameServerStandin::AddAccountRoutes() {
    AddRoute("POST", "/v2/account/authenticate/",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.Authenticate(request);
             });
    AddRoute("POST", "/v2/account/session/refresh",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.Refresh(request);
             });
    AddRoute("POST", "/v2/session/logout",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.Logout(request);
             });
    AddRoute("POST", "/v2/account/link/",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.Link(request);
             });
    AddRoute("GET", "/v2/account", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.GetAccount(request);
    });
    AddRoute("PUT", "/v2/account", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.UpdateAccount(request);
    });
    AddRoute("GET", "/v2/user", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.GetUsers(request);
    });
}

// Basic credentials are "user:password"; the key is the user and the password is empty, hence the
// added colon. A key of "abc" must arrive as "Basic YWJjOg==".
bool GameServerStandin::HasServerKey(const LoggedRequest& request) const {
    auto header = request.headers.find("authorization");
    return header != request.headers.end()
           && header->second == "Basic " + Runtime::Base64::Encode(_serverKey + ":");
}

// Gives either a pointer to the stored user, through which Link and UpdateAccount write their
// changes, or the error answer the route should return as it is.
std::variant<GameServerStandin::User*, GameServerStandin::Answer>
GameServerStandin::BearerUser(const LoggedRequest& request) {
    auto header = request.headers.find("authorization");
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "Bearer ", whose seven characters are cut off below.
    if (header == request.headers.end() || header->second.rfind("Bearer ", 0) != 0) {
        return ErrorAnswer(401, "Auth token required");
    }
    const std::string token = header->second.substr(7);
    const std::optional<std::string> userId = TokenUser(token, false);
    if (!userId) {
        return AuthTokenInvalid();
    }
    for (User& user : _users) {
        if (user.id == *userId) {
            // Checked on each request and not only at sign-in, so a ban also stops a player whose
            // session token is still accepted.
            if (user.banned) {
                return Banned();
            }
            return &user;
        }
    }
    return ErrorAnswer(404, _userNotFoundText);
}

// Returns the first user holding the identity, or null when nobody does or the kind is unknown.
// The identity must not be empty: an empty one would match the first user without a custom, google
// or gamecenter id.
GameServerStandin::User* GameServerStandin::FindByIdentity(const std::string& kind,
                                                           const std::string& identity) {
    for (User& user : _users) {
        const bool found =
            (kind == "device" && std::ranges::find(user.devices, identity) != user.devices.end())
            || (kind == "custom" && user.customId == identity)
            || (kind == "google" && user.googleId == identity)
            || (kind == "gamecenter" && user.gameCenterId == identity);
        if (found) {
            return &user;
        }
    }
    return nullptr;
}

namespace {

// The identity of a sign-in or link body, checked as the server checks it; an error answer when
// it does not pass.
std::variant<Identity, GameServerStandin::Answer>
ReadIdentity(const std::string& kind, const Json& body,
             const std::map<std::string, std::string>& google,
             const std::map<std::string, std::string>& gameCenter) {
    if (kind == "device") {
        const std::string id = Text(body, "id");
        // The limits count bytes, not characters. Lengths 10 and 128 pass, 9 and 129 fail, and a
        // missing id has length 0 and so fails here too.
        if (id.size() < 10 || id.size() > 128) {
            return ErrorAnswer(400, "Device ID invalid, must be 10-128 bytes.");
        }
        return Identity{kind, id};
    }
    if (kind == "custom") {
        const std::string id = Text(body, "id");
        if (id.size() < 6 || id.size() > 128) {
            return ErrorAnswer(400, "Custom ID invalid, must be 6-128 bytes.");
        }
        return Identity{kind, id};
    }
    if (kind == "google") {
        auto found = google.find(Text(body, "token"));
        if (found == google.end()) {
            return ErrorAnswer(401, "Could not authenticate Google profile.");
        }
        return Identity{kind, found->second};
    }
    if (kind == "gamecenter") {
        const std::string player = Text(body, "player_id");
        // All the fields are checked before the player is looked up, so an incomplete body gets
        // 400 and only a complete one can get 401. The timestamp has to be a JSON string, since
        // Text reads a number as empty.
        for (const char* field : {"bundle_id", "player_id", "public_key_url", "salt", "signature",
                                  "timestamp_seconds"}) {
            if (Text(body, field).empty()) {
                return ErrorAnswer(400, "GameCenter access credentials are required.");
            }
        }
        auto found = gameCenter.find(player);
        if (found == gameCenter.end() || found->second != Text(body, "signature")) {
            return ErrorAnswer(401, "Could not authenticate GameCenter profile.");
        }
        return Identity{kind, player};
    }
    // Reached by a path with an unsupported kind after its prefix.
    return ErrorAnswer(404, "Not Found");
}

}  // namespace

// Checks the server key, then the identity, and only then looks for its user. An unknown identity
// gets a new user unless the query forbids it.
GameServerStandin::Answer GameServerStandin::Authenticate(const LoggedRequest& request) {
    if (!HasServerKey(request)) {
        return ErrorAnswer(401, "Server key invalid");
    }
    // "/v2/account/authenticate/device" leaves "device".
    const std::string kind = request.path.substr(std::string("/v2/account/authenticate/").size());
    auto identity = ReadIdentity(kind, ReadBody(request), _googleTokens, _gameCenterPlayers);
    if (auto* error = std::get_if<Answer>(&identity)) {
        return *error;
    }
    const Identity& named = std::get<Identity>(identity);
    // Only the exact text "false" turns creation off; a missing parameter or any other value
    // leaves it on.
    const bool create = request.QueryValue("create").value_or("true") != "false";
    if (User* user = FindByIdentity(named.kind, named.value)) {
        if (user->banned) {
            return Banned();
        }
        // The flag tells NewSession whether this call created the account: false here, true for
        // the new user below.
        return {200, NewSession(*user, false)};
    }
    if (!create) {
        return ErrorAnswer(404, _userNotFoundText);
    }
    // A new user starts with just the identity that signed in; others are added later through
    // Link.
    User user;
    if (named.kind == "device") {
        user.devices.push_back(named.value);
    } else if (named.kind == "custom") {
        user.customId = named.value;
    } else if (named.kind == "google") {
        user.googleId = named.value;
    } else {
        user.gameCenterId = named.value;
    }
    return {200, NewSession(AddUserLocked(std::move(user)), true)};
}

// Authorised by the server key and the refresh token in the body, so it needs no bearer token and
// still works when the session token is no longer accepted.
GameServerStandin::Answer GameServerStandin::Refresh(const LoggedRequest& request) {
    if (!HasServerKey(request)) {
        return ErrorAnswer(401, "Server key invalid");
    }
    const std::string token = Text(ReadBody(request), "token");
    if (token.empty()) {
        return ErrorAnswer(400, "Refresh token is required.");
    }
    const std::optional<std::string> userId = TokenUser(token, true);
    if (!userId) {
        return ErrorAnswer(401, "Refresh token invalid or expired.");
    }
    // The user is looked up again because the token yields only an id: the account may have been
    // banned since, or may not be there, which ends in 404.
    for (const User& user : _users) {
        if (user.id == *userId) {
            if (user.banned) {
                return Banned();
            }
            return {200, NewSession(user, false)};
        }
    }
    return ErrorAnswer(404, _userNotFoundText);
}

// Revokes the tokens named in the body. The bearer token only proves who is calling and is not
// revoked unless the body names it as well.
GameServerStandin::Answer GameServerStandin::Logout(const LoggedRequest& request) {
    auto user = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&user)) {
        return *error;
    }
    const Json body = ReadBody(request);
    for (const char* field : {"token", "refresh_token"}) {
        // Absent fields read as empty and are skipped, so a body with one token or none is still
        // answered with 200.
        if (!Text(body, field).empty()) {
            _revoked.insert(Text(body, field));
        }
    }
    return {200, "{}"};
}

GameServerStandin::Answer GameServerStandin::Link(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    User* user = std::get<User*>(signedIn);
    const std::string kind = request.path.substr(std::string("/v2/account/link/").size());
    auto identity = ReadIdentity(kind, ReadBody(request), _googleTokens, _gameCenterPlayers);
    if (auto* error = std::get_if<Answer>(&identity)) {
        return *error;
    }
    const Identity& named = std::get<Identity>(identity);
    // Linking an identity the caller already holds succeeds without adding it twice; one held by
    // another user is refused and stays with its holder.
    if (User* holder = FindByIdentity(named.kind, named.value)) {
        return holder == user ? Answer{200, "{}"} : ErrorAnswer(409, "ID is already in use.");
    }
    // A user can hold several devices, so these are appended, while a new custom, google or
    // gamecenter id replaces the earlier one.
    if (named.kind == "device") {
        user->devices.push_back(named.value);
    } else if (named.kind == "custom") {
        user->customId = named.value;
    } else if (named.kind == "google") {
        user->googleId = named.value;
    } else {
        user->gameCenterId = named.value;
    }
    return {200, "{}"};
}

GameServerStandin::Answer GameServerStandin::GetAccount(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const User& user = *std::get<User*>(signedIn);
    const Json record = UserRecord(user);
    Json account = {{"user", record}};
    // The custom id and the devices belong beside the "user" record, not inside it, so GetUsers,
    // which returns bare records, does not show them to other players.
    if (!user.customId.empty()) {
        account["custom_id"] = user.customId;
    }
    if (!user.devices.empty()) {
        Json devices = Json::array();
        for (const std::string& device : user.devices) {
            devices.push_back({{"id", device}});
        }
        account["devices"] = devices;
    }
    return {200, account.dump()};
}

GameServerStandin::Answer GameServerStandin::UpdateAccount(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    User& user = *std::get<User*>(signedIn);
    const Json body = ReadBody(request);
    if (!body.is_object()) {
        return ErrorAnswer(400, "Invalid request body.");
    }
    // Members left out keep their values, as the protocol's optional fields do.
    for (const auto& [name, value] :
         {std::pair<const char*, std::string*>{"username", &user.username},
          {"display_name", &user.displayName},
          {"avatar_url", &user.avatarUrl},
          {"lang_tag", &user.langTag},
          {"location", &user.location},
          {"timezone", &user.timezone}}) {
        // Presence decides, not the value: a field sent as null or as a number is written as the
        // empty string, and UserRecord then leaves it out, except for the username.
        if (body.contains(name)) {
            *value = Text(body, name);
        }
    }
    return {200, "{}"};
}

GameServerStandin::Answer GameServerStandin::GetUsers(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    Json users = Json::array();
    for (const User& user : _users) {
        // Walks all query pairs because "ids" and "usernames" may repeat. The outer loop runs over
        // users, so one named by both id and username is still listed once, in stored order.
        const bool named = std::ranges::any_of(request.query, [&](const auto& pair) {
            return (pair.first == "ids" && pair.second == user.id)
                   || (pair.first == "usernames" && pair.second == user.username);
        });
        if (named) {
            users.push_back(UserRecord(user));
        }
    }
    // With no match the "users" field is left out entirely, so clients must accept its absence.
    return {200, users.empty() ? "{}" : Json{{"users", users}}.dump()};
}

}  // namespace Nakama::Testing
