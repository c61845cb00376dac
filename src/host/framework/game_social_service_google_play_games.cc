/*
 * Adapts the callback-based sign-in plug-in to tasks that can be awaited. Each request shares an
 * empty optional with its callback, and WaitForAnswer polls it once a frame until it is filled.
 * Restoring a session and authenticating both run SignInAsync and differ only in the sign-in kind.
 * The account then uses the same waiting scheme to fetch a server-side code.
 */
#include "host/framework/game_social_service_google_play_games.h"

#include <optional>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"
#include "platform/sdk/game_services_sign_in.h"

namespace Loomwork {

namespace {

using Sdk::GameServicesSignIn;
using Sdk::SignInKind;
using Sdk::SignInStatus;

// Waits, a frame at a time, until the plug-in's callback has stored an answer.
template <class T>
Runtime::Task<T> WaitForAnswer(std::shared_ptr<std::optional<T>> answer,
                               Runtime::CancellationToken cancellation) {
    // An answer that is already there returns at once, without a look at the token. Otherwise
    // cancellation is checked after each frame and wins over an answer that arrived in that frame.
    // If no answer comes, only cancellation ends the loop.
    while (!answer->has_value()) {
        co_await Runtime::Yield();
        cancellation.ThrowIfCancellationRequested();
    }
    co_return std::move(**answer);
}

Runtime::Task<std::shared_ptr<IGameSocialAccount>>
SignInAsync(SignInKind kind, Runtime::CancellationToken cancellation) {
    // Shared with the callback so that an answer arriving after a cancelled wait still has a valid
    // place to go; cancelling ends the wait, not the plug-in's request.
    auto status = std::make_shared<std::optional<SignInStatus>>();
    GameServicesSignIn::SignIn(kind, [status](SignInStatus answer) { *status = answer; });
    const SignInStatus answer = co_await WaitForAnswer(status, cancellation);
    switch (answer) {
    case SignInStatus::Success:
        co_return std::make_shared<GooglePlayGamesAccount>(GameServicesSignIn::UserId(),
                                                           GameServicesSignIn::UserDisplayName());
    case SignInStatus::Canceled:
        // A cancelled sign-in is a normal outcome: the caller gets a null account, no exception,
        // and must check for it.
        co_return nullptr;
    case SignInStatus::InternalError:
        throw Runtime::AuthenticationException(
            "Failed to authenticate to Google Play Services. Status = "
            + Runtime::EnumName(answer));
    }
    // Reached only by a status outside the cases above.
    throw Runtime::NotImplementedException(Runtime::EnumName(answer));
}

}  // namespace

Runtime::Task<std::string>
GooglePlayGamesAccount::RequestUserTokenAsync(Runtime::CancellationToken cancellation) {
    auto code = std::make_shared<std::optional<std::string>>();
    GameServicesSignIn::RequestServerSideAccess(false,
                                                [code](std::string answer) { *code = answer; });
    std::string answer = co_await WaitForAnswer(code, cancellation);
    // The callback carries just a string, so an empty one is taken as the sign of failure.
    if (answer.empty()) {
        throw Runtime::InvalidOperationException(
            "Failed to request server side access token. Maybe web-client id is not specified in "
            "GPGS settings.");
    }
    co_return answer;
}

Runtime::Task<> GameSocialService_GooglePlayGames::RunImplAsync(const GameSocialServiceConfig&,
                                                                Runtime::CancellationToken) {
    // Activation is a plain call with nothing to await, so the task returned is already complete.
    GameServicesSignIn::Activate();
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<std::shared_ptr<IGameSocialAccount>>
GameSocialService_GooglePlayGames::RestoreLastSessionImplAsync(
    Runtime::CancellationToken cancellation) {
    return SignInAsync(SignInKind::Silent, cancellation);
}

Runtime::Task<std::shared_ptr<IGameSocialAccount>>
GameSocialService_GooglePlayGames::AuthenticateImplAsync(Runtime::CancellationToken cancellation) {
    return SignInAsync(SignInKind::Interactive, cancellation);
}

}  // namespace Loomwork
