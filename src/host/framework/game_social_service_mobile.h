#pragma once

// The sign-in service of the mobile platforms. At start it quietly restores the platform's last
// session and, when configured, opens the interactive sign-in; later the game may ask for the
// interactive sign-in at any time. The account is held in memory only (the platform keeps the
// session) and, once set, is never cleared by the service.
//
// Log lines name the platform (SocialPlatformName()). The restore and the start-up sign-in never
// fail the start: they log and leave the account empty. Main thread only.

#include <memory>
#include <string>

#include "host/framework/game_social_service_config.h"
#include "host/framework/i_game_social_service.h"

namespace Loomwork {

class GameSocialService_Mobile : public IGameSocialService {
public:
    bool IsEnabled() const override { return _enabled && _isReady; }

    bool IsAuthenticated() const override { return _account != nullptr; }

    std::shared_ptr<IGameSocialAccount> Account() const override { return _account; }

    // Fails with "Service is not ready." before the start finished and "Service disabled." when
    // the configuration switched the service off; a failed sign-in reaches the caller, logged.
    Runtime::Task<> AuthenticateAsync(Runtime::CancellationToken cancellation) override;

    bool IsReady() const { return _isReady; }

    // The start: the platform's own start-up, then (when enabled) the restore of the last session
    // and the start-up sign-in. A failure of the platform's start-up fails the start and leaves
    // the service not ready.
    Runtime::Task<> RunAsync(GameSocialServiceConfig config,
                             Runtime::CancellationToken cancellation);

protected:
    virtual std::string SocialPlatformName() const = 0;

    virtual Runtime::Task<> RunImplAsync(const GameSocialServiceConfig& config,
                                         Runtime::CancellationToken cancellation);
    // The account of the restored session, or none.
    virtual Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    RestoreLastSessionImplAsync(Runtime::CancellationToken cancellation) = 0;
    // The account the player signed in with, or none.
    virtual Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    AuthenticateImplAsync(Runtime::CancellationToken cancellation) = 0;

private:
    Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    AuthenticateInternalAsync(bool throwExceptions, Runtime::CancellationToken cancellation);
    Runtime::Task<std::shared_ptr<IGameSocialAccount>>
    RestoreLastSessionAsync(Runtime::CancellationToken cancellation);

    std::shared_ptr<Loggers::ILogger> _logger;
    bool _enabled = false;
    std::shared_ptr<IGameSocialAccount> _account;
    bool _isReady = false;
};

}  // namespace Loomwork
