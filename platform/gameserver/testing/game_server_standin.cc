#include "platform/gameserver/testing/game_server_standin.h"

#include <chrono>
#include <random>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/runtime/base64.h"
#include "platform/runtime/guid.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

int GrpcStatusOf(int status) {
    switch (status) {
    case 400:
        return 3;
    case 401:
        return 16;
    case 403:
        return 7;
    case 404:
        return 5;
    case 409:
        return 6;
    default:
        return status >= 500 ? 13 : 2;
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string DecodeComponent(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0
                   && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string RandomHex(std::size_t bytes) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto value = static_cast<unsigned>(random() & 0xFF);
        text += kDigits[value >> 4];
        text += kDigits[value & 15];
    }
    return text;
}

}  // namespace

// Signs and checks the server's web tokens (HS256), with one secret for auth tokens and another
// for refresh tokens, so that neither passes for the other.
struct GameServerStandin::Tokens {
    std::string authSecret = RandomHex(32);
    std::string refreshSecret = RandomHex(32);

    static std::string Sign(const std::string& secret, const std::string& content) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest,
             &length);
        return Runtime::Base64::EncodeUrl(std::span<const std::uint8_t>(digest, length));
    }

    static std::string Url64(std::string_view text) {
        return Runtime::Base64::EncodeUrl(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    static std::string Make(const std::string& secret, const Json& claims) {
        const std::string content =
            Url64(R"({"alg":"HS256","typ":"JWT"})") + "." + Url64(claims.dump());
        return content + "." + Sign(secret, content);
    }

    // The claims of a token signed with `secret`, or none.
    static std::optional<Json> Check(const std::string& secret, const std::string& token) {
        const std::size_t last = token.rfind('.');
        const std::size_t first = token.find('.');
        if (last == std::string::npos || first == last) {
            return std::nullopt;
        }
        const std::string content = token.substr(0, last);
        if (Sign(secret, content) != token.substr(last + 1)) {
            return std::nullopt;
        }
        try {
            const std::vector<std::uint8_t> payload = Runtime::Base64::DecodeUrl(
                std::string_view(token).substr(first + 1, last - first - 1));
            Json claims = Json::parse(payload.begin(), payload.end(), nullptr, false);
            if (!claims.is_object()) {
                return std::nullopt;
            }
            return claims;
        } catch (...) {
            return std::nullopt;
        }
    }
};

std::optional<std::string>
GameServerStandin::LoggedRequest::QueryValue(const std::string& key) const {
    for (const auto& [name, value] : query) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

GameServerStandin::Answer ErrorAnswer(int status, const std::string& message) {
    return {status, Json{{"code", GrpcStatusOf(status)}, {"message", message}}.dump()};
}

GameServerStandin::GameServerStandin(std::string serverKey)
    : _serverKey(std::move(serverKey))
    , _tokens(std::make_unique<Tokens>()) {
    AddAccountRoutes();
    AddStorageRoutes();
    AddPublisherRoutes();
    AddLeaderboardRoutes();
    AddSocialRoutes();
    AddRealtime();
    _server.Handle([this](const Net::Testing::LoopbackHttpServer::Request& request) {
        return Serve(request);
    });
}

GameServerStandin::~GameServerStandin() = default;

int GameServerStandin::Port() const {
    const std::string url = _server.Url("");
    return std::stoi(url.substr(url.rfind(':') + 1));
}

std::string GameServerStandin::Url() const {
    return _server.Url("");
}

void GameServerStandin::AddRoute(std::string method, std::string path, RouteHandler handler) {
    _routes.push_back({{std::move(method), std::move(path)}, std::move(handler)});
}

Net::Testing::LoopbackHttpServer::Response
GameServerStandin::Serve(const Net::Testing::LoopbackHttpServer::Request& request) {
    LoggedRequest logged;
    logged.method = request.method;
    const std::size_t mark = request.target.find('?');
    logged.path = DecodeComponent(request.target.substr(0, mark));
    logged.target = request.target;
    if (mark != std::string::npos) {
        std::string_view query = std::string_view(request.target).substr(mark + 1);
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            const std::size_t equals = pair.find('=');
            logged.query.emplace_back(DecodeComponent(pair.substr(0, equals)),
                                      equals == std::string_view::npos
                                          ? std::string()
                                          : DecodeComponent(pair.substr(equals + 1)));
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        }
    }
    logged.headers = request.headers;
    logged.body = request.body;

    std::lock_guard lock(_mutex);
    _log.push_back(logged);
    if (auto scripted = _scripted.find({logged.method, logged.path});
        scripted != _scripted.end() && !scripted->second.empty()) {
        Answer answer = scripted->second.front();
        scripted->second.pop_front();
        return {answer.status, answer.body, false, answer.headers};
    }
    for (const auto& [key, handler] : _routes) {
        const auto& [method, path] = key;
        const bool matches =
            path.back() == '/' ? logged.path.rfind(path, 0) == 0 : logged.path == path;
        if (method == logged.method && matches) {
            const Answer answer = handler(*this, logged);
            return {answer.status, answer.body, false, answer.headers};
        }
    }
    const Answer notFound = ErrorAnswer(404, "Not Found");
    return {notFound.status, notFound.body};
}

std::string GameServerStandin::AddUser(User user) {
    std::lock_guard lock(_mutex);
    return AddUserLocked(std::move(user)).id;
}

const GameServerStandin::User& GameServerStandin::AddUserLocked(User user) {
    if (user.id.empty()) {
        user.id = Runtime::Guid::NewGuid().ToString();
    }
    if (user.username.empty()) {
        user.username = "player" + user.id.substr(0, 8);
    }
    return _users.emplace_back(std::move(user));
}

std::optional<GameServerStandin::User> GameServerStandin::FindUser(const std::string& id) const {
    std::lock_guard lock(_mutex);
    for (const User& user : _users) {
        if (user.id == id) {
            return user;
        }
    }
    return std::nullopt;
}

void GameServerStandin::SetBanned(const std::string& id, bool banned) {
    std::lock_guard lock(_mutex);
    for (User& user : _users) {
        if (user.id == id) {
            user.banned = banned;
        }
    }
}

void GameServerStandin::DeleteUser(const std::string& id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_users, [&](const User& user) { return user.id == id; });
}

std::size_t GameServerStandin::UserCount() const {
    std::lock_guard lock(_mutex);
    return _users.size();
}

std::vector<GameServerStandin::User> GameServerStandin::Users() const {
    std::lock_guard lock(_mutex);
    return _users;
}

void GameServerStandin::AddGoogleToken(std::string userToken, std::string googleId) {
    std::lock_guard lock(_mutex);
    _googleTokens[std::move(userToken)] = std::move(googleId);
}

void GameServerStandin::AddGameCenterPlayer(std::string playerId, std::string signature) {
    std::lock_guard lock(_mutex);
    _gameCenterPlayers[std::move(playerId)] = std::move(signature);
}

void GameServerStandin::SetTokenLifetimes(std::int64_t authSeconds, std::int64_t refreshSeconds) {
    std::lock_guard lock(_mutex);
    _authLifetime = authSeconds;
    _refreshLifetime = refreshSeconds;
}

void GameServerStandin::AdvanceClock(std::int64_t seconds) {
    std::lock_guard lock(_mutex);
    _clockOffset += seconds;
}

void GameServerStandin::SetUserNotFoundText(std::string text) {
    std::lock_guard lock(_mutex);
    _userNotFoundText = std::move(text);
}

std::pair<std::string, std::string> GameServerStandin::IssueTokens(const std::string& userId) {
    std::lock_guard lock(_mutex);
    for (const User& user : _users) {
        if (user.id == userId) {
            const Json session = Json::parse(NewSession(user, false));
            return {session["token"].get<std::string>(),
                    session["refresh_token"].get<std::string>()};
        }
    }
    return {};
}

void GameServerStandin::ScriptNext(const std::string& method, const std::string& path,
                                   Answer answer) {
    std::lock_guard lock(_mutex);
    _scripted[{method, path}].push_back(std::move(answer));
}

std::vector<GameServerStandin::LoggedRequest> GameServerStandin::Requests() const {
    std::lock_guard lock(_mutex);
    return _log;
}

std::vector<GameServerStandin::LoggedRequest> GameServerStandin::RequestsButAccountReads() const {
    std::vector<LoggedRequest> requests = Requests();
    std::erase_if(requests, [](const LoggedRequest& request) {
        return request.method == "GET" && request.path == "/v2/account";
    });
    return requests;
}

int GameServerStandin::CountRequests(const std::string& method, const std::string& path) const {
    std::lock_guard lock(_mutex);
    int count = 0;
    for (const LoggedRequest& request : _log) {
        count += request.method == method && request.path == path ? 1 : 0;
    }
    return count;
}

void GameServerStandin::ClearRequests() {
    std::lock_guard lock(_mutex);
    _log.clear();
}

std::int64_t GameServerStandin::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count()
           + _clockOffset;
}

std::optional<std::string> GameServerStandin::TokenUser(const std::string& token,
                                                        bool refresh) const {
    const std::optional<Json> claims =
        Tokens::Check(refresh ? _tokens->refreshSecret : _tokens->authSecret, token);
    if (!claims || _revoked.contains(token)) {
        return std::nullopt;
    }
    auto exp = claims->find("exp");
    auto uid = claims->find("uid");
    if (exp == claims->end() || !exp->is_number_integer() || exp->get<std::int64_t>() <= Now()
        || uid == claims->end() || !uid->is_string()) {
        return std::nullopt;
    }
    return uid->get<std::string>();
}

std::string GameServerStandin::NewSession(const User& user, bool created) {
    const std::int64_t now = Now();
    const std::string tid = RandomHex(8);
    Json session = {
        {"token", Tokens::Make(_tokens->authSecret, {{"tid", tid},
                                                     {"uid", user.id},
                                                     {"usn", user.username},
                                                     {"iat", now},
                                                     {"exp", now + _authLifetime}})},
        {"refresh_token", Tokens::Make(_tokens->refreshSecret, {{"tid", tid},
                                                                {"uid", user.id},
                                                                {"usn", user.username},
                                                                {"iat", now},
                                                                {"exp", now + _refreshLifetime}})},
    };
    if (created) {
        session["created"] = true;
    }
    return session.dump();
}

}  // namespace Nakama::Testing
