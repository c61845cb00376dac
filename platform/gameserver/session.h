#pragma once

// A session of the game server: the two tokens it issued and what the auth token says about the
// user. Tokens are signed web tokens; the client reads their payload only, the server checks
// them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nakama {

class Session;
using SessionPtr = std::shared_ptr<const Session>;

class Session {
public:
    // None when the auth token's payload does not read (or names no user).
    static SessionPtr Restore(const std::string& authToken, const std::string& refreshToken,
                              bool created = false);

    const std::string& AuthToken() const { return _authToken; }

    const std::string& RefreshToken() const { return _refreshToken; }

    const std::string& UserId() const { return _userId; }

    const std::string& Username() const { return _username; }

    // Whether this sign-in made the account.
    bool Created() const { return _created; }

    // Unix seconds; 0 when the token names no expiry.
    std::int64_t ExpireTime() const { return _expireTime; }

    // On the device's clock.
    bool IsExpired() const;

private:
    Session() = default;

    std::string _authToken;
    std::string _refreshToken;
    std::string _userId;
    std::string _username;
    std::int64_t _expireTime = 0;
    bool _created = false;
};

}  // namespace Nakama
