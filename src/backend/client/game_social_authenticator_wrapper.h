#pragma once

// The platform's game-services account behind GameSocialAuthenticator: Google Play Games on
// Android (a one-time server token), Game Center on the other mobile platform (its identity
// proof). Each reads the platform sign-in service's current account.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/framework/i_game_social_service.h"
#include "platform/gameserver/api_account.h"
#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

// The sign-in service as registered with the host; tests give their own.
using GameSocialServiceSource = std::function<std::shared_ptr<IGameSocialService>()>;

// The registered service (ServiceSingleton<IGameSocialService>, required).
GameSocialServiceSource RegisteredGameSocialService();

class IGameSocialAuthenticatorWrapper {
public:
    virtual ~IGameSocialAuthenticatorWrapper() = default;

    // The current account when it is of this platform's kind.
    virtual std::shared_ptr<IGameSocialAccount> GetServiceAccount() const = 0;
    virtual std::optional<std::string> GetServiceAccountId() const = 0;
    virtual std::optional<std::string>
    GetPlatformAccountId(const std::optional<::Nakama::ApiAccount>& account) const = 0;
    // Whether the account carries what signing in needs; else `message` says what is missing.
    virtual bool Validate(const IGameSocialAccount& account, std::string& message) const = 0;
    virtual Runtime::Task<::Nakama::SessionPtr>
    AuthenticateAsync(std::shared_ptr<::Nakama::IClient> client,
                      std::shared_ptr<IGameSocialAccount> account, bool create,
                      Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LinkAsync(std::shared_ptr<::Nakama::IClient> client,
                                      ::Nakama::SessionPtr session,
                                      std::shared_ptr<IGameSocialAccount> account,
                                      Runtime::CancellationToken token) = 0;
};

class GooglePlayGamesAuthenticatorWrapper final : public IGameSocialAuthenticatorWrapper {
public:
    explicit GooglePlayGamesAuthenticatorWrapper(GameSocialServiceSource service)
        : _service(std::move(service)) {}

    std::shared_ptr<IGameSocialAccount> GetServiceAccount() const override;
    std::optional<std::string> GetServiceAccountId() const override;
    std::optional<std::string>
    GetPlatformAccountId(const std::optional<::Nakama::ApiAccount>& account) const override;
    bool Validate(const IGameSocialAccount& account, std::string& message) const override;
    Runtime::Task<::Nakama::SessionPtr>
    AuthenticateAsync(std::shared_ptr<::Nakama::IClient> client,
                      std::shared_ptr<IGameSocialAccount> account, bool create,
                      Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(std::shared_ptr<::Nakama::IClient> client,
                              ::Nakama::SessionPtr session,
                              std::shared_ptr<IGameSocialAccount> account,
                              Runtime::CancellationToken token) override;

    // Fails with "User token is null or empty." when the platform gives none.
    static Runtime::Task<std::string>
    RequestUserTokenAsync(std::shared_ptr<IGameSocialAccount> account,
                          Runtime::CancellationToken token);

private:
    GameSocialServiceSource _service;
};

class GameCenterAuthenticatorWrapper final : public IGameSocialAuthenticatorWrapper {
public:
    GameCenterAuthenticatorWrapper(GameSocialServiceSource service, std::string bundleId)
        : _service(std::move(service))
        , _bundleId(std::move(bundleId)) {}

    std::shared_ptr<IGameSocialAccount> GetServiceAccount() const override;
    std::optional<std::string> GetServiceAccountId() const override;
    std::optional<std::string>
    GetPlatformAccountId(const std::optional<::Nakama::ApiAccount>& account) const override;
    // The first missing value in the order id, signature, salt, public key URL, timestamp.
    bool Validate(const IGameSocialAccount& account, std::string& message) const override;
    Runtime::Task<::Nakama::SessionPtr>
    AuthenticateAsync(std::shared_ptr<::Nakama::IClient> client,
                      std::shared_ptr<IGameSocialAccount> account, bool create,
                      Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(std::shared_ptr<::Nakama::IClient> client,
                              ::Nakama::SessionPtr session,
                              std::shared_ptr<IGameSocialAccount> account,
                              Runtime::CancellationToken token) override;

private:
    ::Nakama::GameCenterIdentity Identity(const IGameCenterAccount& account) const;

    GameSocialServiceSource _service;
    std::string _bundleId;
};

}  // namespace Loomwork::Nakama
