#pragma once

// Loading of the scenes that ship with the application (as opposed to downloadable ones), with a
// callback or as a task.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/async_operation.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/task.h"

namespace Loomwork {

class SceneManagerUtils {
public:
    SceneManagerUtils() = delete;

    struct BuiltInSceneLoad {
        std::shared_ptr<Engine::AsyncOperation> operation;
        // The scene the load fills: the last of the open scenes once the load has started.
        Engine::Scene scene;
    };

    using Callback = std::function<void(Engine::Scene)>;

    static BuiltInSceneLoad LoadBuiltInScene(std::string_view name,
                                             const Engine::LoadSceneParameters& parameters);
    // `callback`, when given, hears the scene once the operation completes, whatever the
    // engine made of it.
    static std::shared_ptr<Engine::AsyncOperation>
    LoadBuiltInScene(std::string_view name, const Engine::LoadSceneParameters& parameters,
                     Callback callback);
    static std::shared_ptr<Engine::AsyncOperation>
    LoadBuiltInScene(std::string_view name, Engine::LoadSceneMode mode, Callback callback);

    // Completes with the loaded scene, or fails with "Failed to load scene '<name>'" when the
    // operation ends without one; tested once a turn of the main loop.
    static Runtime::Task<Engine::Scene>
    LoadBuiltInSceneAsync(std::string_view name, const Engine::LoadSceneParameters& parameters);
    static Runtime::Task<Engine::Scene> LoadBuiltInSceneAsync(std::string_view name,
                                                              Engine::LoadSceneMode mode);
};

}  // namespace Loomwork
