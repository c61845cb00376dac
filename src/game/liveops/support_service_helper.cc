/*
 * Opens the publisher's support page and, when that yields an id, sends a feedback request for it
 * through the support service. Configure turns the service off unless SetEndpoint has supplied an
 * endpoint beforehand. A click runs from OpenSupportPage through OpenSupportPageAsync to
 * SendFeedbackAsync, and its failures end on the console. The endpoint and the latest send task
 * are process-wide and are emptied by the process reset.
 */
#include "game/liveops/support_service_helper.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "host/storage/file_provider_base.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_config.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using SendTask = Runtime::Task<std::optional<Loomwork::SendFeedbackResponse>>;

std::optional<std::string>& Endpoint() {
    static std::optional<std::string> endpoint;
    return endpoint;
}

std::optional<SendTask>& Last() {
    static std::optional<SendTask> last;
    return last;
}

RUNTIME_PROCESS_RESET(Game, [] {
    Endpoint().reset();
    Last().reset();
});

// Fire-and-forget routines end with their error on the console.
void Forget(const Runtime::Task<>& task) {
    Halden::Threading::TaskExtensions::Forget(task, Halden::Threading::ForgetOptions::LogFaulted);
}

// Turns the send into a plain task that Forget accepts. The response is dropped, but an exception
// still comes out of the co_await and reaches the console. `send` is taken by value, so the
// coroutine keeps its own handle to the task.
Runtime::Task<> Discard(Runtime::Task<std::optional<Loomwork::SendFeedbackResponse>> send) {
    (void)co_await send;
}

}  // namespace

void SupportServiceHelper::SetEndpoint(std::optional<std::string> endpoint) {
    Endpoint() = std::move(endpoint);
}

void SupportServiceHelper::Configure(Loomwork::SupportServiceConfig& config) {
    if (!Endpoint() || Endpoint()->empty()) {
        Runtime::Console::Log("No support endpoint is deployed; the support service stays off.");
        config.Enabled = false;
        return;
    }
    // `Enabled` is left as the caller set it.
    config.Endpoint = *Endpoint();
    config.AppToken = kAppToken;
}

void SupportServiceHelper::OpenSupportPage() {
    Runtime::Task<> open;
    // OpenSupportPageAsync is not a coroutine, so what it throws before returning a task arrives
    // here directly; Forget covers only failures inside the task.
    try {
        open =
            OpenSupportPageAsync(Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    } catch (...) {
        Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        return;
    }
    Forget(open);
}

Runtime::Task<> SupportServiceHelper::OpenSupportPageAsync(Runtime::CancellationToken token) {
    const std::string id = QuillKitInternal::QuillKit::OpenSupportPage("");
    // Without an id there is nothing to send, and Last keeps the task of an earlier send.
    if (id.empty()) {
        return Runtime::Task<>::CompletedTask();
    }
    // Stored as well as awaited, so that LastFeedback can give access to the response that Discard
    // drops.
    Last() = SendFeedbackAsync(id, token);
    return Discard(*Last());
}

std::optional<SendTask> SupportServiceHelper::LastFeedback() {
    return Last();
}

void SupportServiceHelper::SendFeedback(const std::string& id) {
    try {
        Forget(Discard(SendFeedbackAsync(
            id, Halden::Threading::EngineCancellationTokenSource::GlobalToken())));
    } catch (...) {
        Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
    }
}

Runtime::Task<std::optional<Loomwork::SendFeedbackResponse>>
SupportServiceHelper::SendFeedbackAsync(const std::string& id, Runtime::CancellationToken token) {
    using Result = std::optional<Loomwork::SendFeedbackResponse>;
    // Switched off in the settings, the call completes at once with no response and does not touch
    // the service.
    if (!GameSettings::Get().IsSupportServiceEnabled()) {
        return Runtime::Task<Result>::FromResult(std::nullopt);
    }
    Loomwork::SendFeedbackRequest request =
        Loomwork::SupportService::Instance()->SendFeedbackRequest();
    request.SetId(id)
        .SetIdfa(QuillKitInternal::QuillKit::runtimeInfo().idfa.value_or(""))
        .SetShowUploadIcon(true);
    // The save file is optional; the request is sent without it when no path is found.
    if (const std::optional<std::string> path = GetGameSavePath()) {
        request.SetGameSavePath(*path);
    }
    return request.TrySendAsync(token);
}

std::optional<std::string> SupportServiceHelper::GetGameSavePath() {
    // The cast gives null both for a provider that is not file based and for a null provider.
    const auto* file = dynamic_cast<const Halden::Storage::FileProviderBase*>(
        Loomwork::LoomGameSaveData::DataProvider().get());
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string path = file->GetAbsolutePath();
    // With an error code, a failing file system check returns false instead of throwing, so the
    // request simply goes without the save.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace Game
