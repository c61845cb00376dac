#pragma once

#include <functional>
#include <memory>

#include "framework/module/loomwork_config.h"
#include "framework/module/loomwork_module.h"
#include "host/app_host/engine_load_scene_action_extensions.h"
#include "host/app_host/i_app_host_builder.h"
#include "ui/screens/ui_screen_layout.h"

namespace Loomwork {

class LoomworkModuleExtensions {
public:
    LoomworkModuleExtensions() = delete;

    // Adds the framework module with the default configuration.
    static Halden::IAppHostBuilder& AddLoomwork(Halden::IAppHostBuilder& builder) {
        return AddLoomwork(builder, LoomworkConfig::CreateDefault());
    }

    // With the default configuration, changed by `configure` at once.
    static Halden::IAppHostBuilder&
    AddLoomwork(Halden::IAppHostBuilder& builder,
                const std::function<void(LoomworkConfig&)>& configure) {
        auto config = LoomworkConfig::CreateDefault();
        configure(*config);
        return AddLoomwork(builder, std::move(config));
    }

    // `config` and its UiScreen must be present.
    static Halden::IAppHostBuilder& AddLoomwork(Halden::IAppHostBuilder& builder,
                                                std::shared_ptr<LoomworkConfig> config) {
        return builder.AddModule(std::make_shared<LoomworkModule>(std::move(config)),
                                 Halden::AddModuleOptions::None);
    }

    // The host's scene-loading configure action for the scene of the screen type.
    template <class TScreen>
    static Halden::IAppHostBuilder& LoadScene(Halden::IAppHostBuilder& builder,
                                              bool force = false) {
        return Halden::EngineLoadSceneActionExtensions::LoadScene(
            builder, UI::UIScreenLayout::GetSceneName<TScreen>(), force);
    }
};

}  // namespace Loomwork
