#pragma once

// A stand-in of the platform's game-services plug-in: activation as the social provider, silent
// and interactive sign-in answered through a status callback, the signed-in player's id and
// display name, and a one-time server access code.
//
// Nothing signs in on this machine: every answer is scripted. Answers arrive at the next pump of
// the main-thread context, as a platform's would, in the order the requests were made. A
// request with no scripted answer is answered with Canceled (no session, nobody at the dialog);
// a code request with none gets an empty code. A scripted "no answer" leaves the request open
// for good, like a dialog the player never closes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/enum_traits.h"

namespace Sdk {

enum class SignInStatus : std::int32_t {
    Success = 0,
    InternalError = 1,
    Canceled = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(SignInStatus);

enum class SignInKind {
    Silent,
    Interactive,
};

class GameServicesSignIn {
public:
    GameServicesSignIn() = delete;

    using StatusCallback = std::function<void(SignInStatus)>;
    using CodeCallback = std::function<void(std::string)>;

    // Makes the plug-in the platform's social provider.
    static void Activate();
    static int ActivationCount();

    static void SignIn(SignInKind kind, StatusCallback callback);

    // The player of the last successful sign-in; empty before one.
    static const std::string& UserId();
    static const std::string& UserDisplayName();

    static void RequestServerSideAccess(bool forceRefreshToken, CodeCallback callback);

    // The sign-in requests made so far, silent and interactive.
    static int SignInCount(SignInKind kind);

    // Scripting: the next unanswered request of `kind` gets `status` (none: no answer ever);
    // a success signs in the player set with SetPlayer.
    static void ScriptSignIn(SignInKind kind, std::optional<SignInStatus> status);
    static void SetPlayer(std::string id, std::string displayName);
    // The next code request gets `code` (none: no answer ever).
    static void ScriptServerAuthCode(std::optional<std::string> code);
};

}  // namespace Sdk
