/*
 * Runs a three-state machine over one additive scene: Load and Unload are accepted only in Ready,
 * and the engine's completion events lead back to it. Replacing a scene chains the two, with
 * StartLoad as the callback of Unload. The completion handlers hold the shared Data weakly, so
 * they find nothing to do once the loader is gone.
 */
#include "game/play/scene_level_loader.h"

#include <utility>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Game {

void SceneLevelLoader::Load(const std::string& sceneName, LoadedCallback callback) {
    Load(sceneName, true, std::move(callback));
}

void SceneLevelLoader::Load(const std::string& sceneName, bool /*loadAsync*/,
                            LoadedCallback callback) {
    if (_data->state != State::Ready) {
        throw Runtime::InvalidOperationException(
            "Failed load scene '" + sceneName + "' because another async operation not completed.");
    }
    // Reached only in Ready: asking again for a scene that is still loading throws above instead
    // of returning quietly.
    if (_data->scene.IsLoaded() && _data->scene.Name() == sceneName) {
        return;
    }
    if (_data->scene.IsLoaded()) {
        // StartLoad is static and takes the data, so this handler needs no pointer to the loader
        // itself.
        Unload([weak = std::weak_ptr<Data>(_data), sceneName, callback = std::move(callback)] {
            if (const auto data = weak.lock()) {
                StartLoad(data, sceneName, callback);
            }
        });
        return;
    }
    StartLoad(_data, sceneName, std::move(callback));
}

void SceneLevelLoader::StartLoad(const std::shared_ptr<Data>& data, const std::string& sceneName,
                                 LoadedCallback callback) {
    // Set before the engine is asked, so a second Load or Unload is refused from here on.
    data->state = State::Loading;
    auto operation =
        Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    operation->Completed().Add(
        [weak = std::weak_ptr<Data>(data), sceneName, callback = std::move(callback)] {
            const auto data = weak.lock();
            if (!data) {
                return;
            }
            data->scene = Engine::SceneManager::GetSceneByName(sceneName);
            if (data->autoSetActiveScene) {
                Engine::SceneManager::SetActiveScene(data->scene);
            }
            // Emptied first, so a scene whose roots have no GameSession leaves no session from an
            // earlier one.
            data->session = {};
            for (const auto& root : data->scene.GetRootSceneObjects()) {
                if (auto session = root->GetComponent<GameSession>()) {
                    data->session = session;
                    break;
                }
            }
            // Ready comes before the callback, which may therefore start the next Load or Unload
            // itself.
            data->state = State::Ready;
            if (callback) {
                callback(data->scene);
            }
        });
}

void SceneLevelLoader::Unload(std::function<void()> callback) {
    if (_data->state != State::Ready) {
        throw Runtime::InvalidOperationException(
            "Failed unload scene because another async operation not completed.");
    }
    if (!_data->scene.IsLoaded()) {
        if (callback) {
            callback();
        }
        return;
    }
    // The session is dropped at the start of the unload, not at its end, so CurrentSession is
    // empty while the scene goes away.
    _data->session = {};
    _data->state = State::Unloading;
    auto operation = Engine::SceneManager::UnloadSceneAsync(_data->scene);
    if (!operation) {
        // Without this step back the loader would stay in Unloading and refuse later calls.
        _data->state = State::Ready;
        throw Runtime::InvalidOperationException("The scene '" + _data->scene.Name()
                                                 + "' cannot be unloaded.");
    }
    operation->Completed().Add([weak = std::weak_ptr<Data>(_data), callback = std::move(callback)] {
        if (const auto data = weak.lock()) {
            data->state = State::Ready;
            if (callback) {
                callback();
            }
        }
    });
}

}  // namespace Game
