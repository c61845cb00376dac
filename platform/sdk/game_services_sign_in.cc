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

struct State {
    int activations = 0;
    int signIns[2] = {0, 0};
    std::deque<std::optional<SignInStatus>> scriptedSignIns[2];
    std::deque<std::optional<std::string>> scriptedCodes;
    Player player;
    Player signedIn;
};

State& GetState() {
    static State state;
    return state;
}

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

RUNTIME_PROCESS_RESET(Engine, [] { GetState() = State(); });

void GameServicesSignIn::Activate() {
    ++GetState().activations;
}

int GameServicesSignIn::ActivationCount() {
    return GetState().activations;
}

void GameServicesSignIn::SignIn(SignInKind kind, StatusCallback callback) {
    State& state = GetState();
    const auto index = static_cast<std::size_t>(kind);
    ++state.signIns[index];
    std::optional<SignInStatus> answer =
        NextAnswer(state.scriptedSignIns[index], SignInStatus::Canceled);
    if (!answer) {
        return;
    }
    Runtime::MainThreadContext::Post([status = *answer, callback = std::move(callback)] {
        if (status == SignInStatus::Success) {
            GetState().signedIn = GetState().player;
        }
        callback(status);
    });
}

const std::string& GameServicesSignIn::UserId() {
    return GetState().signedIn.id;
}

const std::string& GameServicesSignIn::UserDisplayName() {
    return GetState().signedIn.displayName;
}

void GameServicesSignIn::RequestServerSideAccess(bool, CodeCallback callback) {
    std::optional<std::string> answer = NextAnswer(GetState().scriptedCodes, std::string());
    if (!answer) {
        return;
    }
    Runtime::MainThreadContext::Post(
        [code = std::move(*answer), callback = std::move(callback)] { callback(code); });
}

int GameServicesSignIn::SignInCount(SignInKind kind) {
    return GetState().signIns[static_cast<std::size_t>(kind)];
}

void GameServicesSignIn::ScriptSignIn(SignInKind kind, std::optional<SignInStatus> status) {
    GetState().scriptedSignIns[static_cast<std::size_t>(kind)].push_back(status);
}

void GameServicesSignIn::SetPlayer(std::string id, std::string displayName) {
    GetState().player = {std::move(id), std::move(displayName)};
}

void GameServicesSignIn::ScriptServerAuthCode(std::optional<std::string> code) {
    GetState().scriptedCodes.push_back(std::move(code));
}

RUNTIME_ENUM_MEMBERS(SignInStatus, Success, InternalError, Canceled)

}  // namespace Sdk
