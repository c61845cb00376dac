#pragma once

// Where the connection keeps the session's tokens and the authenticators their ids ("deviceId",
// "customId"). ConnectionDataStub keeps them in memory only: a connection on it can never reopen
// a session after a restart.

#include <map>
#include <optional>
#include <string>

namespace Loomwork::Nakama {

class IConnectionData {
public:
    virtual ~IConnectionData() = default;

    // Absent or empty when there is no session.
    virtual const std::optional<std::string>& AuthToken() const = 0;
    virtual void SetAuthToken(std::optional<std::string> token) = 0;
    virtual const std::optional<std::string>& RefreshToken() const = 0;
    virtual void SetRefreshToken(std::optional<std::string> token) = 0;

    // The text under `key`, which may itself be absent; `defaultValue` when the key is not stored.
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 std::optional<std::string> defaultValue) const = 0;
    virtual void SetString(const std::string& key, std::optional<std::string> value) = 0;

    // Makes the values durable when something changed since the last save, or always on `force`.
    virtual void Save(bool force) = 0;
};

class ConnectionDataStub final : public IConnectionData {
public:
    const std::optional<std::string>& AuthToken() const override { return _authToken; }

    void SetAuthToken(std::optional<std::string> token) override { _authToken = std::move(token); }

    const std::optional<std::string>& RefreshToken() const override { return _refreshToken; }

    void SetRefreshToken(std::optional<std::string> token) override {
        _refreshToken = std::move(token);
    }

    const std::map<std::string, std::optional<std::string>>& Values() const { return _values; }

    std::optional<std::string> GetString(const std::string& key,
                                         std::optional<std::string> defaultValue) const override;
    void SetString(const std::string& key, std::optional<std::string> value) override;

    void Save(bool) override {}

private:
    std::optional<std::string> _authToken;
    std::optional<std::string> _refreshToken;
    std::map<std::string, std::optional<std::string>> _values;
};

}  // namespace Loomwork::Nakama
