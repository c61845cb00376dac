/*
 * Fills the version lock's configuration and keeps one process-wide subscription beside it, which
 * asks the lock service to fetch again when the remote configuration is reapplied. The record is
 * handed over as a getter, not as a value, so each call of it reads the publisher's configuration
 * as it stands at that moment.
 */
#include "game/liveops/game_lock_service_helper.h"

#include <memory>
#include <optional>
#include <string>

#include "game/liveops/game_client_unit.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/engine_console_logger.h"
#include "liveops/game_lock/json_remote_data_provider.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_logger.h"
#include "settings/game_settings.h"
#include "settings/quill_kit_app.h"

namespace Game {
namespace {

// A function-local static is built at its first use, so Configure and the reset below reach the
// same object whatever the order of static initialization.
Runtime::ScopedSubscription& RemoteConfigSubscription() {
    static Runtime::ScopedSubscription subscription;
    return subscription;
}

RUNTIME_PROCESS_RESET(Game, [] { RemoteConfigSubscription().Reset(); });

}  // namespace

void GameLockServiceHelper::Configure(Loomwork::GameLockServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    config.Enabled = GameSettings::Get().IsGameVersionServiceEnabled();
    config.AutoShowLockScreen = true;
    config.RemoteDataProvider = std::make_shared<Loomwork::JsonRemoteDataProvider>(
        Loomwork::JsonRemoteDataProvider::Getter([]() -> std::optional<std::string> {
            return QuillKitInternal::QuillKit::gameConfig().GameLockData;
        }));
    config.ClientUnit = std::make_shared<GameClientUnit>();
    config.Loggers.push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers.push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("GameLockService", LogLevel::Error));
    // The subscription goes into the single held slot, so a repeated Configure replaces the
    // earlier handler instead of adding a second one.
    RemoteConfigSubscription() = QuillKitApp::RemoteConfigReapplied().Subscribe([] {
        Loomwork::GameLockService::Instance().FetchAgain(
            Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    });
}

}  // namespace Game
