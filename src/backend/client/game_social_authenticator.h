#pragma once

// Signs in by the platform's game-services account, through the platform's wrapper (Google Play
// Games here); without a wrapper, an account or a valid account it gives no session.

#include <memory>

#include "backend/client/game_social_authenticator_wrapper.h"
#include "backend/client/i_nakama_authenticator.h"

namespace Loomwork::Nakama {

class GameSocialAuthenticator final : public INakamaAuthenticator {
public:
    // The Google Play Games wrapper over the registered sign-in service.
    GameSocialAuthenticator();

    // A platform's own wrapper, or none on a platform without game services.
    explicit GameSocialAuthenticator(std::shared_ptr<IGameSocialAuthenticatorWrapper> wrapper)
        : _wrapper(std::move(wrapper)) {}

    std::string_view Name() const override { return "GameSocialAuthenticator"; }

    const std::shared_ptr<IGameSocialAuthenticatorWrapper>& Wrapper() const { return _wrapper; }

    Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account, DataPtr data,
                                                  LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(ClientPtr client, SessionPtr session,
                              std::optional<::Nakama::ApiAccount> account, DataPtr data,
                              LoggerPtr logger, Runtime::CancellationToken token) override;

    Runtime::Task<SessionPtr> AuthenticateInternalAsync(ClientPtr client, DataPtr data,
                                                        LoggerPtr logger, bool create,
                                                        Runtime::CancellationToken token);

private:
    // The log texts are those of a re-authentication when `reauthentication` is set.
    Runtime::Task<SessionPtr> SignInAsync(ClientPtr client, LoggerPtr logger, bool create,
                                          bool reauthentication, Runtime::CancellationToken token);

    std::shared_ptr<IGameSocialAuthenticatorWrapper> _wrapper;
};

// Signs in by custom id, with the platform account's id as that id: the older way, which the
// migration authenticator still finds. It stores nothing.
class EngineSocialAuthenticator1 final : public INakamaAuthenticator {
public:
    EngineSocialAuthenticator1() : _service(RegisteredGameSocialService()) {}

    explicit EngineSocialAuthenticator1(GameSocialServiceSource service)
        : _service(std::move(service)) {}

    std::string_view Name() const override { return "EngineSocialAuthenticator1"; }

    Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account, DataPtr data,
                                                  LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(ClientPtr client, SessionPtr session,
                              std::optional<::Nakama::ApiAccount> account, DataPtr data,
                              LoggerPtr logger, Runtime::CancellationToken token) override;

    Runtime::Task<SessionPtr> AuthenticateInternalAsync(ClientPtr client, DataPtr data,
                                                        LoggerPtr logger, bool create,
                                                        Runtime::CancellationToken token);

    // The signed-in platform account's id; empty when not signed in or without one.
    std::string GetUserId() const;

private:
    Runtime::Task<SessionPtr> SignInAsync(ClientPtr client, LoggerPtr logger, bool create,
                                          bool reauthentication, Runtime::CancellationToken token);

    GameSocialServiceSource _service;
};

// The game's first authenticator: finds players by their platform account, also those signed in
// the older way (platform id as custom id), so that the link after the sign-in moves them onto
// the platform account; a player the server does not know gets a new account.
class GameSocialMigrationAuthenticator final : public INakamaAuthenticator {
public:
    GameSocialMigrationAuthenticator()
        : GameSocialMigrationAuthenticator(std::make_shared<GameSocialAuthenticator>(),
                                           std::make_shared<EngineSocialAuthenticator1>()) {}

    GameSocialMigrationAuthenticator(std::shared_ptr<GameSocialAuthenticator> gameSocial,
                                     std::shared_ptr<EngineSocialAuthenticator1> engineSocial)
        : _gameSocialAuthenticator(std::move(gameSocial))
        , _engineSocialAuthenticator(std::move(engineSocial)) {}

    std::string_view Name() const override { return "GameSocialMigrationAuthenticator"; }

    Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account, DataPtr data,
                                                  LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(ClientPtr client, SessionPtr session,
                              std::optional<::Nakama::ApiAccount> account, DataPtr data,
                              LoggerPtr logger, Runtime::CancellationToken token) override;

private:
    std::shared_ptr<GameSocialAuthenticator> _gameSocialAuthenticator;
    std::shared_ptr<EngineSocialAuthenticator1> _engineSocialAuthenticator;
};

}  // namespace Loomwork::Nakama
