#pragma once

// The game's set-up of the publisher services client: the server endpoint of the build, the
// keys and device identifiers, how the client connects at start, the authenticators and
// loggers, and the reports of account changes. Every endpoint is the loopback address until the
// game has servers of its own, so nothing the game sends leaves the machine; a run pointed at a
// game server overrides address and port.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "backend/client/i_nakama_client.h"
#include "backend/services/quillbay_services_client.h"
#include "host/framework/logger.h"
#include "host/framework/loom_game_settings.h"
#include "publisher/quill_kit_logger.h"

namespace Loomwork::Nakama {
class IAccount;
}  // namespace Loomwork::Nakama

namespace Game {

class NakamaClientHelper {
public:
    static constexpr const char* ProductionEndpoint = "http://127.0.0.1";
    static constexpr const char* StagingEndpoint = "http://127.0.0.1";
    static constexpr const char* DevelopmentEndpoint = "http://127.0.0.1";
    // The preference of the forced sign-in: 1 (or missing) until the first account.
    static constexpr const char* ForceLoginPreference = "lw_forceLoginToQBS";

    // The services client's configure callback; console lines at `consoleLevel` and above. The
    // server key is the build's setting, which the composition writes.
    // Fails with NotImplementedException for an unknown build configuration.
    static void Configure(Loomwork::Nakama::QuillbayServicesClientConfig& config,
                          Loomwork::Loggers::LogLevel consoleLevel);

    // The development endpoint in the editor, else the build configuration's.
    static std::string GetServerUrl();
    static std::string GetServerUrl(Loomwork::BuildConfiguration configuration, bool inEditor);

    // Login when cloud save needs it, when the remote offers need it or while the forced sign-in
    // is on; else the settings' mode.
    static Loomwork::Nakama::StartupConnectionMode GetStartupConnectionMode();
    static bool ShouldEnableService();

    // Always none: the device-id authenticator falls back to its own identifier.
    static std::optional<std::string> ResolveDeviceId() { return std::nullopt; }

    // The services client the host registered, none before the host runs.
    static std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> ServicesClient();

    // The services client's account user id; empty without client or account.
    static std::string UserId();

    static bool Hotfix_ShouldForceLoginToQBS();
    static void SetHotfix_ShouldForceLoginToQBS(bool value);

    // The forced sign-in ends with the first account; "nakama_token" reports the user id (or
    // "none") and the platform sign-in id (or "undefined"), and sets the user id (or "none") as
    // the crash reports' parameter of that name.
    static void LogAccountChanged(const std::shared_ptr<Loomwork::Nakama::IAccount>& account);
    // The account's locale follows the game's language.
    static void UpdateAccountData();
};

// The client's errors to the publisher SDK as "nakama_service", but for the offline noise of an
// unreachable network.
class QuillKitNakamaLogger final : public QuillKitInternal::QuillKitLogger {
public:
    explicit QuillKitNakamaLogger(Loomwork::Loggers::LogLevel level)
        : QuillKitLogger("nakama_service", level) {}

protected:
    bool IsMessageAllowed(Loomwork::Loggers::LogLevel level,
                          const std::string& message) const override;
};

}  // namespace Game
