/*
 * Turns requests to apply remote configuration into configure actions on the host builder. The
 * merging rows all end in AddMerge, which wraps a stored closure, so the merge happens when the
 * host configures and not when the row is added. The platform row bypasses AddMerge and registers
 * the caller's function itself.
 */
#include "liveops/remote_config/remote_config_extensions.h"

#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "host/framework/loom_game_settings.h"

namespace Loomwork {

namespace {

constexpr const char* kActionName = "RemoteConfig";

}  // namespace

Halden::IAppHostBuilder& RemoteConfigExtensions::AddMerge(Halden::IAppHostBuilder& builder,
                                                          std::function<void()> merge) {
    return Halden::AppHostActionExtensions::AddConfigureAction(
        builder, kActionName,
        Halden::AppHostAction::Callback(
            "Loomwork.RemoteConfigExtensions.ApplyRemoteConfigImpl",
            [merge = std::move(merge)](Halden::IAppHost&) { merge(); }));
}

Halden::IAppHostBuilder&
RemoteConfigExtensions::ApplyRemoteGameSettings(Halden::IAppHostBuilder& builder,
                                                std::string json) {
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::NullableInstance();
    // The asset is looked up while the row is added; one that appears later does not bring this
    // row back.
    if (!settings || json.empty()) {
        return builder;
    }
    return AddMerge(builder, [settings, json = std::move(json)] {
        RemoteConfigUtils::ApplyRemoteConfig(settings.Get(), json);
    });
}

Halden::IAppHostBuilder&
RemoteConfigExtensions::ApplyRemoteGameSettings(Halden::IAppHostBuilder& builder,
                                                JsonFunc jsonFunc) {
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::NullableInstance();
    if (!settings) {
        return builder;
    }
    // Checked after the asset, so without the asset even an empty function is accepted and nothing
    // is thrown.
    RequireJsonFunc(jsonFunc);
    return AddMerge(builder, [settings, jsonFunc = std::move(jsonFunc)] {
        RemoteConfigUtils::ApplyRemoteConfig(settings.Get(), jsonFunc());
    });
}

Halden::IAppHostBuilder&
RemoteConfigExtensions::ApplyRemoteConfig(Halden::IAppHostBuilder& builder, Platforms platforms,
                                          void (*action)(Halden::IAppHost&)) {
    // Checked before the platform set, so a null action fails even for a set that would add
    // nothing.
    if (action == nullptr) {
        throw Runtime::ArgumentNullException("action");
    }
    // Player (6) contains the Android bit (2) and passes; Ios (4) and Editor (1) do not.
    if (Runtime::HasFlag(platforms, Platforms::Android)) {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, kActionName,
            Halden::AppHostAction::Callback("Loomwork.RemoteConfigExtensions.ApplyRemoteConfig",
                                            action));
    }
    return builder;
}

}  // namespace Loomwork
