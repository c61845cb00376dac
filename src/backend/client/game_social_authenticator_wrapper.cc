/*
 * Turns the platform service's current account into what the game server's Google and Game Center
 * calls take. Both wrappers fetch the account through their service source, narrow it to their own
 * kind by a dynamic cast, and give null when that fails. Callers take the account from
 * GetServiceAccount, pass it through Validate, then hand it to AuthenticateAsync or LinkAsync.
 * Google's proof is a token requested during the call, while Game Center's is already in the
 * account.
 */
#include "backend/client/game_social_authenticator_wrapper.h"

#include "host/app_host/service_singleton.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

namespace {

class RegisteredService : public Halden::Ioc::ServiceSingleton<IGameSocialService> {};

// Gives the id of whatever account is current, with no check of its kind, so an id can be present
// where GetServiceAccount gives null. No value means no service or no account; an account's own
// empty id is passed on as it is.
std::optional<std::string> AccountId(const std::shared_ptr<IGameSocialService>& service) {
    if (!service) {
        return std::nullopt;
    }
    std::shared_ptr<IGameSocialAccount> account = service->Account();
    if (!account) {
        return std::nullopt;
    }
    return account->Id();
}

}  // namespace

GameSocialServiceSource RegisteredGameSocialService() {
    // The lookup runs on each call of the returned function, not when it is made.
    return [] {
        return RegisteredService::Instance();
    };
}

std::shared_ptr<IGameSocialAccount> GooglePlayGamesAuthenticatorWrapper::GetServiceAccount() const {
    std::shared_ptr<IGameSocialService> service = _service();
    // The cast of a null account is null as well, so no service, no account and an account of
    // another kind all look the same to the caller.
    auto account =
        service ? std::dynamic_pointer_cast<IGooglePlayGamesAccount>(service->Account()) : nullptr;
    return account;
}

std::optional<std::string> GooglePlayGamesAuthenticatorWrapper::GetServiceAccountId() const {
    return AccountId(_service());
}

std::optional<std::string> GooglePlayGamesAuthenticatorWrapper::GetPlatformAccountId(
    const std::optional<::Nakama::ApiAccount>& account) const {
    if (!account) {
        return std::nullopt;
    }
    return account->user.googleId;
}

// Nothing can be checked yet: the token that Google sign-in needs is requested later, and a
// missing one raises in RequestUserTokenAsync.
bool GooglePlayGamesAuthenticatorWrapper::Validate(const IGameSocialAccount&, std::string&) const {
    return true;
}

Runtime::Task<std::string> GooglePlayGamesAuthenticatorWrapper::RequestUserTokenAsync(
    std::shared_ptr<IGameSocialAccount> account, Runtime::CancellationToken token) {
    // A null account and one of another kind both end in the same exception as an empty token.
    auto google = std::dynamic_pointer_cast<IGooglePlayGamesAccount>(account);
    if (!google) {
        throw Runtime::InvalidOperationException("User token is null or empty.");
    }
    std::string userToken = co_await google->RequestUserTokenAsync(token);
    if (userToken.empty()) {
        throw Runtime::InvalidOperationException("User token is null or empty.");
    }
    co_return userToken;
}

Runtime::Task<::Nakama::SessionPtr> GooglePlayGamesAuthenticatorWrapper::AuthenticateAsync(
    std::shared_ptr<::Nakama::IClient> client, std::shared_ptr<IGameSocialAccount> account,
    bool create, Runtime::CancellationToken token) {
    // Each sign-in and each link requests its own token instead of keeping one. If the request
    // fails, the exception leaves before the client is called.
    std::string userToken = co_await RequestUserTokenAsync(account, token);
    co_return co_await client->AuthenticateGoogleAsync(std::move(userToken), create, token);
}

Runtime::Task<> GooglePlayGamesAuthenticatorWrapper::LinkAsync(
    std::shared_ptr<::Nakama::IClient> client, ::Nakama::SessionPtr session,
    std::shared_ptr<IGameSocialAccount> account, Runtime::CancellationToken token) {
    std::string userToken = co_await RequestUserTokenAsync(account, token);
    co_await client->LinkGoogleAsync(std::move(session), std::move(userToken), token);
}

std::shared_ptr<IGameSocialAccount> GameCenterAuthenticatorWrapper::GetServiceAccount() const {
    std::shared_ptr<IGameSocialService> service = _service();
    return service ? std::dynamic_pointer_cast<IGameCenterAccount>(service->Account()) : nullptr;
}

std::optional<std::string> GameCenterAuthenticatorWrapper::GetServiceAccountId() const {
    return AccountId(_service());
}

std::optional<std::string> GameCenterAuthenticatorWrapper::GetPlatformAccountId(
    const std::optional<::Nakama::ApiAccount>& account) const {
    if (!account) {
        return std::nullopt;
    }
    return account->user.gameCenterId;
}

bool GameCenterAuthenticatorWrapper::Validate(const IGameSocialAccount& account,
                                              std::string& message) const {
    // The pointer form of the cast gives null instead of throwing, so an account of another kind
    // is reported as having no user id. The chain stops at the first gap: with signature and salt
    // both empty, the message names the signature alone. On success `message` is left unchanged.
    const auto* gameCenter = dynamic_cast<const IGameCenterAccount*>(&account);
    if (gameCenter == nullptr || gameCenter->Id().empty()) {
        message = "GameSocialService account has no user Id.";
    } else if (gameCenter->Signature().empty()) {
        message = "GameSocialService account has no Signature.";
    } else if (gameCenter->Salt().empty()) {
        message = "GameSocialService account has no Salt.";
    } else if (gameCenter->PublicKeyUrl().empty()) {
        message = "GameSocialService account has no PublicKeyUrl.";
    } else if (gameCenter->Timestamp().empty()) {
        message = "GameSocialService account has no Timestamp.";
    } else {
        return true;
    }
    return false;
}

::Nakama::GameCenterIdentity
GameCenterAuthenticatorWrapper::Identity(const IGameCenterAccount& account) const {
    // Values go in by position, and the order differs from that of the checks in Validate: the key
    // URL and salt come before the signature.
    return {_bundleId,      account.Id(),        account.PublicKeyUrl(),
            account.Salt(), account.Signature(), account.Timestamp()};
}

Runtime::Task<::Nakama::SessionPtr>
GameCenterAuthenticatorWrapper::AuthenticateAsync(std::shared_ptr<::Nakama::IClient> client,
                                                  std::shared_ptr<IGameSocialAccount> account,
                                                  bool create, Runtime::CancellationToken token) {
    // Needs a non-null account that passed Validate; the reference cast throws std::bad_cast for
    // another kind. The reference stays valid across the await because this coroutine holds its
    // own shared pointer to the account.
    const auto& gameCenter = dynamic_cast<const IGameCenterAccount&>(*account);
    co_return co_await client->AuthenticateGameCenterAsync(Identity(gameCenter), create, token);
}

Runtime::Task<> GameCenterAuthenticatorWrapper::LinkAsync(
    std::shared_ptr<::Nakama::IClient> client, ::Nakama::SessionPtr session,
    std::shared_ptr<IGameSocialAccount> account, Runtime::CancellationToken token) {
    // The same precondition as in AuthenticateAsync holds here.
    const auto& gameCenter = dynamic_cast<const IGameCenterAccount&>(*account);
    co_await client->LinkGameCenterAsync(std::move(session), Identity(gameCenter), token);
}

}  // namespace Loomwork::Nakama
