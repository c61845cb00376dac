/*
 * Adds scene-loading steps to a host builder, gated by a process-wide answer worked out once from
 * the number of loaded scenes.
 */
#include "host/app_host/engine_load_scene_action_extensions.h"

#include <memory>
#include <optional>

#include "host/app_host/engine_load_scene_action.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/process_resets.h"

namespace Halden {
namespace {

// Whether exactly one scene was loaded at the first call.
std::optional<bool>& AbleToLoadScenes() {
    static std::optional<bool> able;
    return able;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { AbleToLoadScenes().reset(); });

IAppHostBuilder& EngineLoadSceneActionExtensions::LoadScene(IAppHostBuilder& appHostBuilder,
                                                            std::string sceneName, bool force) {
    std::optional<bool>& able = AbleToLoadScenes();
    // This runs before `force` is looked at, so a forced call fixes the answer too. With two
    // scenes loaded at that point, later unforced calls add nothing until a process reset.
    if (!able.has_value()) {
        able = Engine::SceneManager::SceneCount() == 1;
    }
    if (force || *able) {
        appHostBuilder.AddConfigureAction(
            std::make_shared<EngineLoadSceneAction>(std::move(sceneName)));
    }
    return appHostBuilder;
}

}  // namespace Halden
