#include "ui/screens/addressable_screen_manager.h"

#include <exception>
#include <utility>

#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/task.h"
#include "platform/runtime/yield.h"

namespace Loomwork::UI {

namespace {

class Handle final : public IUIScreenHandle {
public:
    explicit Handle(Engine::Scene scene) : _scene(scene) {}

    Engine::Scene Scene() const override { return _scene; }

private:
    Engine::Scene _scene;
};

// The scene loaded last under `name`: the one this load made.
Engine::Scene LastLoaded(const std::string& name) {
    Engine::Scene found;
    for (int index = 0; index < Engine::SceneManager::SceneCount(); ++index) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(index);
        if (scene.Name() == name) {
            found = scene;
        }
    }
    return found;
}

Runtime::Task<> LoadAsync(std::string name, IUIScreenManager::LoadCallback callback) {
    std::shared_ptr<Engine::AsyncOperation> load;
    try {
        load = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        co_return;
    }
    while (!load->IsDone()) {
        co_await Runtime::Yield();
    }
    if (callback) {
        callback(std::make_shared<Handle>(LastLoaded(name)));
    }
}

}  // namespace

void AddressableScreenManager::Load(std::string name, LoadCallback callback) {
    (void)LoadAsync(std::move(name), std::move(callback));
}

void AddressableScreenManager::Unload(std::shared_ptr<IUIScreenHandle> handle,
                                      std::function<void()> callback) {
    if (handle) {
        Engine::SceneManager::UnloadScene(handle->Scene());
    }
    if (callback) {
        callback();
    }
}

}  // namespace Loomwork::UI
