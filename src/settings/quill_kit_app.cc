/*
 * Connects the SDK's update callback to the game settings through one process-wide state, a
 * pending mark and an event. init hands the callback over, the callback sets the mark, and
 * ApplyRemoteConfig consumes it, so a call with no update pending returns before touching the
 * settings.
 */
#include "settings/quill_kit_app.h"

#include <memory>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"

namespace Game {

namespace {

struct QuillKitAppState {
    bool applyRemoteConfigRequired = false;
    std::unique_ptr<Runtime::Event<>> reapplied = std::make_unique<Runtime::Event<>>();
};

QuillKitAppState& Current() {
    static QuillKitAppState state;
    return state;
}

}  // namespace

// A reset replaces the event object and so drops its subscribers; a reference obtained from
// RemoteConfigReapplied must not be kept across it.
RUNTIME_PROCESS_RESET(Game, [] {
    QuillKitAppState& state = Current();
    state.applyRemoteConfigRequired = false;
    state.reapplied = std::make_unique<Runtime::Event<>>();
});

bool QuillKitApp::ApplyRemoteConfigRequired() {
    return Current().applyRemoteConfigRequired;
}

void QuillKitApp::init(std::string appKey) {
    QuillKitInternal::QuillKitConfig config;
    config.appKey = std::move(appKey);
    config.attributionConfigUpdate = true;
    config.remoteConfigUpdated = &QuillKitApp::OnRemoteConfigUpdated;
    config.disableAutoBanner = true;
    config.disableAutoBannerTimeouts = true;
    config.canvasSortingOrder = 2000;
    QuillKitInternal::QuillKit::init(std::move(config));
}

void QuillKitApp::OnRemoteConfigUpdated() {
    Current().applyRemoteConfigRequired = true;
    ApplyRemoteConfig();
}

void QuillKitApp::ApplyRemoteConfig() {
    QuillKitAppState& state = Current();
    if (!state.applyRemoteConfigRequired) {
        return;
    }
    // Cleared before the settings are fetched: if that throws, the update no longer counts as
    // pending.
    state.applyRemoteConfigRequired = false;
    Runtime::Console::Log("[DEBUG] Re-apply remote config...");
    GameSettings& settings = GameSettings::Get();
    // Overrides go on top of the freshly applied values, and the event comes last so that
    // listeners read the finished settings.
    GameSettingsRemoteConfig::Apply(settings, QuillKitInternal::QuillKit::gameConfig());
    GameSettingsRemoteConfig::ApplySectionOverrides(settings);
    settings.ResetFarmPassCache();
    state.reapplied->Raise();
}

Runtime::Event<>& QuillKitApp::RemoteConfigReapplied() {
    return *Current().reapplied;
}

}  // namespace Game
