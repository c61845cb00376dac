#pragma once

// Loads one extra level scene beside the loaded ones and finds its session: a plain object, one
// operation at a time. The game manager does not use it. A loader destroyed during an operation
// lets it finish without calling back.

#include <functional>
#include <memory>
#include <string>

#include "game/play/game_session.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"

namespace Game {

class SceneLevelLoader {
public:
    enum class State {
        Ready = 0,
        Loading = 1,
        Unloading = 2,
    };

    using LoadedCallback = std::function<void(Engine::Scene)>;

    State CurrentState() const { return _data->state; }

    bool IsLoaded() const { return _data->scene.IsLoaded(); }

    const Engine::Ref<GameSession>& CurrentSession() const { return _data->session; }

    // Makes each loaded scene the active one.
    bool AutoSetActiveScene() const { return _data->autoSetActiveScene; }

    void SetAutoSetActiveScene(bool value) { _data->autoSetActiveScene = value; }

    // Not Ready: an invalid-operation error. The scene loaded already: nothing, and no callback.
    // Another scene loaded: it is unloaded first. Once loaded: the scene is kept, made active
    // when asked, its first root with a GameSession gives the session, and `callback` runs.
    // The engine loads over frames either way, so `loadAsync` changes nothing here.
    void Load(const std::string& sceneName, LoadedCallback callback);
    void Load(const std::string& sceneName, bool loadAsync, LoadedCallback callback);

    // Not Ready: an invalid-operation error. Without a loaded scene `callback` runs at once.
    void Unload(std::function<void()> callback);

private:
    struct Data {
        State state = State::Ready;
        Engine::Scene scene;
        Engine::Ref<GameSession> session;
        bool autoSetActiveScene = false;
    };

    static void StartLoad(const std::shared_ptr<Data>& data, const std::string& sceneName,
                          LoadedCallback callback);

    std::shared_ptr<Data> _data = std::make_shared<Data>();
};

}  // namespace Game
