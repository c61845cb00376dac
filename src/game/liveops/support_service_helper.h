#pragma once

// The game's side of customer support: the service's configuration (the deployed endpoint, the
// application's identifier and its access token), and the flow behind the support button: the
// publisher's support page gives a ticket id, which is sent to the endpoint with the player's
// advertising id and the player save. Without a deployed endpoint the service stays off, so a
// build without one still starts.

#include <optional>
#include <string>

#include "liveops/support/support_service.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Game {

class SupportServiceHelper {
public:
    SupportServiceHelper() = delete;

    // The application's token for the support endpoint (not a player secret).
    static constexpr const char* kAppToken = "qb7f2d9c41e84a6b93d05c1e7a2f8b6d";

    static void Configure(Loomwork::SupportServiceConfig& config);

    // The endpoint of this deployment; none leaves the service off.
    static void SetEndpoint(std::optional<std::string> endpoint);

    // Fire and forget, under the global token; failures are logged.
    static void OpenSupportPage();
    // Nothing more when the player opened no ticket.
    static Runtime::Task<> OpenSupportPageAsync(Runtime::CancellationToken token);
    static void SendFeedback(const std::string& id);
    // Nothing when the settings switch support off; a failed send is logged and gives none.
    static Runtime::Task<std::optional<Loomwork::SendFeedbackResponse>>
    SendFeedbackAsync(const std::string& id, Runtime::CancellationToken token);

    // The send the last ticket started, if any (the runner waits for it and shows its id).
    static std::optional<Runtime::Task<std::optional<Loomwork::SendFeedbackResponse>>>
    LastFeedback();

    // The player save's file when the save lives in an existing file; none otherwise.
    static std::optional<std::string> GetGameSavePath();
};

}  // namespace Game
