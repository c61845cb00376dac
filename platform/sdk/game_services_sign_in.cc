/*
 * Answers sign-in and access-code requests from queues that are filled in advance, keeping all
 * state in one function-local record. A request takes its answer from the queue at once, but the
 * callback is posted to the main-thread context and runs only when that is pumped. Scripts must
 * therefore be queued before the request they are meant for.
 */
#include "platform/sdk/game_services_sign_in.h"

#include <deque>
#include <utility>

#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Sdk {

namespace {

struct Player {
    std::string id;
    std::string displayName;
};

struct SignInRecord {
    int activations = 0;
    int signIns[2] = {0, 0};
    // One queue per SignInKind, indexed by the enum's value. An entry without a value means "never
    // answer", which differs from an empty queue, where the default answer applies.
    std::deque<std::optional<SignInStatus>> scriptedSignIns[2];
    std::deque<std::optional<std::string>> scriptedCodes;
    // `player` is the candidate set by SetPlayer; `signedIn` is what the id and name getters show,
    // and it changes only when a successful answer is delivered.
    Player player;
    Player signedIn;
};

SignInRecord& SignInState() {
    static SignInRecord state;
    return state;
}

// Takes the front entry, or gives `unscripted` when the queue is empty. With one valueless entry
// queued, the first call returns nullopt and the second returns `unscripted`.
template <class T>
std::optional<T> NextAnswer(std::deque<std::optional<T>>& script, T unscripted) {
    if (script.empty()) {
        return unscripted;
    }
    std::optional<T> answer = std::move(script.front());
    script.pop_front();
    return answer;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { SignInState() = SignInRecord(); });

void GameServicesSignIn::Activate() {
    ++SignInState().activations;
}

int GameServicesSignIn::ActivationCount() {
    return SignInState().activations;
}

void GameServicesSignIn::SignIn(SignInKind kind, StatusCallback callback) {
    SignInRecord& state = SignInState();
    const auto index = static_cast<std::size_t>(kind);
    // Counted before the answer is looked up, so a request that is left open counts too.
    ++state.signIns[index];
    std::optional<SignInStatus> answer =
        NextAnswer(state.scriptedSignIns[index], SignInStatus::Canceled);
    if (!answer) {
        return;
    }
    Runtime::MainThreadContext::Post([status = *answer, callback = std::move(callback)] {
        if (status == SignInStatus::Success) {
            // The player is copied at delivery, so a SetPlayer call between the request and the
            // pump still takes effect. It happens before the callback so that the callback can
            // already read the new UserId. Other statuses leave an earlier sign-in untouched.
            SignInState().signedIn = SignInState().player;
        }
        callback(status);
    });
}

const std::string& GameServicesSignIn::UserId() {
    // The reference points into the static record, so its text changes with a later sign-in or
    // reset; copy it to keep it.
    return SignInState().signedIn.id;
}

const std::string& GameServicesSignIn::UserDisplayName() {
    return SignInState().signedIn.displayName;
}

void GameServicesSignIn::RequestServerSideAccess(bool, CodeCallback callback) {
    std::optional<std::string> answer = NextAnswer(SignInState().scriptedCodes, std::string());
    if (!answer) {
        return;
    }
    Runtime::MainThreadContext::Post(
        [code = std::move(*answer), callback = std::move(callback)] { callback(code); });
}

int GameServicesSignIn::SignInCount(SignInKind kind) {
    return SignInState().signIns[static_cast<std::size_t>(kind)];
}

void GameServicesSignIn::ScriptSignIn(SignInKind kind, std::optional<SignInStatus> status) {
    SignInState().scriptedSignIns[static_cast<std::size_t>(kind)].push_back(status);
}

void GameServicesSignIn::SetPlayer(std::string id, std::string displayName) {
    SignInState().player = {std::move(id), std::move(displayName)};
}

void GameServicesSignIn::ScriptServerAuthCode(std::optional<std::string> code) {
    SignInState().scriptedCodes.push_back(std::move(code));
}

RUNTIME_ENUM_MEMBERS(SignInStatus, Success, InternalError, Canceled)

}  // namespace Sdk
