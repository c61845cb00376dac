#include "host/app_host/engine_load_scene_action_extensions.h"

#include <memory>

#include "host/app_host/engine_load_scene_action.h"
#include "platform/engine/scene_manager.h"

namespace Halden {

IAppHostBuilder& EngineLoadSceneActionExtensions::LoadScene(IAppHostBuilder& appHostBuilder,
                                                            std::string sceneName, bool force) {
    if (!_ableToLoadScenes.has_value()) {
        _ableToLoadScenes = Engine::SceneManager::SceneCount() == 1;
    }
    if (force || *_ableToLoadScenes) {
        appHostBuilder.AddConfigureAction(
            std::make_shared<EngineLoadSceneAction>(std::move(sceneName)));
    }
    return appHostBuilder;
}

}  // namespace Halden
