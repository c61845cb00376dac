/*
 * Runs the sign-in flow around the two platform hooks, with two ways of treating failure. RunAsync
 * awaits the platform's start-up, then the restore, then perhaps an interactive sign-in, and sets
 * the ready flag last; AuthenticateAsync is the on-demand entry and relies on that flag. Both
 * reach the player through AuthenticateInternalAsync, whose flag decides whether a failure is
 * thrown on or becomes an empty account.
 */
#include "host/framework/game_social_service_mobile.h"

#include <exception>

#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

// The default for a platform without a start-up of its own: a finished task, so RunAsync goes
// straight on.
Runtime::Task<> GameSocialService_Mobile::RunImplAsync(const GameSocialServiceConfig&,
                                                       Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

// The configuration is taken by value because RunImplAsync gets a reference to it; the copy lives
// in the coroutine frame for as long as that task is awaited.
Runtime::Task<> GameSocialService_Mobile::RunAsync(GameSocialServiceConfig config,
                                                   Runtime::CancellationToken cancellation) {
    _enabled = config.Enabled;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    const bool authenticateOnStart = config.AuthenticateOnStart;
    Runtime::Task<> platformRun = RunImplAsync(config, cancellation);
    co_await platformRun;
    if (_enabled) {
        _account = co_await RestoreLastSessionAsync(cancellation);
        if (_account == nullptr && authenticateOnStart) {
            _account = co_await AuthenticateInternalAsync(false, cancellation);
        }
    }
    // Set after the last await, so an exception from RunImplAsync leaves it false. A disabled
    // service becomes ready too, which is why AuthenticateAsync then answers "Service disabled."
    // and not "Service is not ready.".
    _isReady = true;
}

Runtime::Task<std::shared_ptr<IGameSocialAccount>>
GameSocialService_Mobile::RestoreLastSessionAsync(Runtime::CancellationToken cancellation) {
    const std::string name = SocialPlatformName();
    if (_logger) {
        Loggers::LogInfo(*_logger, "Trying to restore last session in " + name + "...");
    }
    std::shared_ptr<IGameSocialAccount> account;
    // Keeps the exception so that the three outcomes are logged in one place. It is not thrown
    // again: a cancellation during the restore also ends as an empty account.
    std::exception_ptr failure;
    try {
        account = co_await RestoreLastSessionImplAsync(cancellation);
    } catch (...) {
        failure = std::current_exception();
    }
    if (_logger) {
        if (failure) {
            Loggers::LogError(*_logger, "Failed to authenticate to " + name + ".", failure);
        } else if (account) {
            Loggers::LogInfo(*_logger, "Successfully authenticated to " + name
                                           + ". Account Id = " + account->Id());
        } else {
            Loggers::LogInfo(*_logger, "User has no active session in " + name + ".");
        }
    }
    co_return account;
}

Runtime::Task<std::shared_ptr<IGameSocialAccount>>
GameSocialService_Mobile::AuthenticateInternalAsync(bool throwExceptions,
                                                    Runtime::CancellationToken cancellation) {
    const std::string name = SocialPlatformName();
    if (_logger) {
        Loggers::LogInfo(*_logger, "Authenticating to " + name + "...");
    }
    std::shared_ptr<IGameSocialAccount> account;
    std::exception_ptr failure;
    try {
        account = co_await AuthenticateImplAsync(cancellation);
        // An empty account becomes an exception, so a player who cancels takes the same path as a
        // failed sign-in: logged, then thrown on or returned as null.
        if (account == nullptr) {
            throw Runtime::AuthenticationException("No account or canceled by user.");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (_logger) {
            Loggers::LogError(*_logger, "Failed to authenticate to " + name + ".", failure);
        }
        if (throwExceptions) {
            std::rethrow_exception(failure);
        }
        co_return nullptr;
    }
    if (_logger) {
        Loggers::LogInfo(*_logger, "Successfully authenticated to " + name
                                       + ". Account Id = " + account->Id());
    }
    co_return account;
}

Runtime::Task<>
GameSocialService_Mobile::AuthenticateAsync(Runtime::CancellationToken cancellation) {
    // Readiness is tested first because _enabled is still false before RunAsync begins; the other
    // order would report a service that has not started as disabled.
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
    if (!_enabled) {
        throw Runtime::InvalidOperationException("Service disabled.");
    }
    if (IsAuthenticated()) {
        co_return;
    }
    // With true a failure leaves by exception, so the assignment happens only with a real account.
    _account = co_await AuthenticateInternalAsync(true, cancellation);
}

}  // namespace Loomwork
