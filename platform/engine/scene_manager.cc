/*
 * Keeps the scenes in one process-wide state: a map from handle to scene data, which owns the root
 * objects, beside the ordered list of loaded handles, the registered contents and the running
 * operations. Starting a load queues it; AdvanceLoads counts it down once a frame, then unloads
 * the old scenes for a single load, adds the new one, fills it, raises SceneLoaded and completes
 * the operation. Unloading takes a scene off the list at once, while its entry stays as long as it
 * has roots. CompleteUnloads has to run after the frame's destroys.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct SceneData {
    std::string name;
    // Owns the root objects in order; children are owned by their parent's transform and do not
    // appear here.
    std::vector<std::shared_ptr<SceneObject>> roots;
    // Unloaded scenes stay until their last root has been destroyed.
    bool unloaded = false;
};

struct ApplicationScene {
    SceneManager::SceneContent content;
    int loadFrames;
};

struct PendingLoad {
    std::string name;
    // The scene the load fills, named from the start.
    int handle;
    LoadSceneMode mode;
    int totalFrames;
    // Counted down by AdvanceLoads, which finishes the load when this reaches 0.
    int framesLeft;
    std::shared_ptr<AsyncOperation> operation;
    // Set for a scene that is none of the application's.
    SceneManager::SceneContent content;
};

int NewSceneHandle() {
    // Handles are never reused, not even across resets, so a stale handle never names a new scene.
    static int next = 0;
    return ++next;
}

// Loaded scenes are in both `scenes` and `loaded`; the kept scene and unloaded scenes that still
// have roots are in `scenes` only.
struct ScenesState {
    std::map<int, SceneData> scenes;
    // Loaded scenes in the order they were loaded (the kept scene excluded).
    std::vector<int> loaded;
    int activeScene;
    int keptScene;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, ApplicationScene, std::less<>> application;
    std::vector<PendingLoad> loads;
    std::vector<std::shared_ptr<AsyncOperation>> unloads;

    // AddScene writes to `scenes` and `loaded` while the members are being initialized, so those
    // two must stay declared before `activeScene`. The kept scene takes only a handle and a map
    // entry, which keeps it out of `loaded`.
    ScenesState() : activeScene(AddScene("")), keptScene(NewSceneHandle()) {
        scenes[keptScene].name = "DontDestroyOnLoad";
    }

    // A load passes the handle it reserved when it started, so a Scene handed out earlier by
    // GetOpenSceneAt becomes the loaded one.
    int AddScene(std::string name, int handle = NewSceneHandle()) {
        scenes[handle].name = std::move(name);
        loaded.push_back(handle);
        return handle;
    }

    // Null both for a handle without an entry and for an unloaded scene still waiting for its
    // roots to go. The kept scene is found, so it reads as loaded although it is not in `loaded`.
    const SceneData* Find(int handle) const {
        auto it = scenes.find(handle);
        return it == scenes.end() || it->second.unloaded ? nullptr : &it->second;
    }

    // Leaves `activeScene` alone: the caller must point it at a loaded scene afterwards. A handle
    // without an entry makes at() throw.
    void Unload(int handle) {
        std::erase(loaded, handle);
        SceneData& scene = scenes.at(handle);
        scene.unloaded = true;
        // Without roots no later RemoveRoot call would erase the entry, so it goes here.
        if (scene.roots.empty()) {
            scenes.erase(handle);
            return;
        }
        // The copy keeps the walk valid and the roots alive even if the scene's own list changes
        // meanwhile; RemoveRoot may erase the whole entry with its last root.
        for (const auto& root : std::vector(scene.roots)) {
            Object::Destroy(root.get());
        }
    }
};

// "scenes/<name>.json" of the application data folder; empty for a name that is no file name.
std::string SceneFilePath(std::string_view name) {
    if (!FileSystem::IsPlainFileName(name)) {
        return {};
    }
    return ApplicationPaths::DataPath() + "/scenes/" + std::string(name) + ".json";
}

ScenesState& Scenes() {
    static ScenesState state;
    return state;
}

}  // namespace

// One empty unnamed scene, nothing registered, no loads running; objects are dropped without
// callbacks.
RUNTIME_PROCESS_RESET(Engine, [] {
    // Must come before the state is replaced, because the objects are reached through the old
    // state's root lists.
    SceneManager::DropAllObjects();
    Scenes() = ScenesState();
});

bool Scene::IsLoaded() const {
    return Scenes().Find(_handle) != nullptr;
}

// An unloaded scene gives the same empty name as the unnamed first scene, so only IsLoaded tells
// them apart.
std::string Scene::Name() const {
    const SceneData* scene = Scenes().Find(_handle);
    return scene ? scene->name : std::string();
}

int Scene::RootCount() const {
    const SceneData* scene = Scenes().Find(_handle);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
    std::vector<Ref<SceneObject>> roots;
    if (const SceneData* scene = Scenes().Find(_handle)) {
        for (const auto& root : scene->roots) {
            roots.emplace_back(root);
        }
    }
    return roots;
}

void SceneManager::AddSceneToApplication(std::string name, SceneContent content, int loadFrames) {
    // A count of 0 or less becomes 1, which keeps the progress division in AdvanceLoads away from
    // zero.
    Scenes().application[std::move(name)] = {std::move(content), std::max(loadFrames, 1)};
}

int SceneManager::SceneCount() {
    return static_cast<int>(Scenes().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Scenes().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        throw Runtime::ArgumentOutOfRangeException("index");
    }
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    ScenesState& state = Scenes();
    // Walks in load order, so of several loaded scenes with one name the earliest wins.
    for (int handle : state.loaded) {
        if (state.scenes.at(handle).name == name) {
            return Scene(handle);
        }
    }
    return {};
}

Scene SceneManager::KeptObjectsScene() {
    return Scene(Scenes().keptScene);
}

Scene SceneManager::GetActiveScene() {
    return Scene(Scenes().activeScene);
}

bool SceneManager::SetActiveScene(Scene scene) {
    ScenesState& state = Scenes();
    // Searches the loaded list instead of asking IsLoaded, which would also accept the kept scene.
    if (std::find(state.loaded.begin(), state.loaded.end(), scene.Handle()) == state.loaded.end()) {
        return false;
    }
    state.activeScene = scene.Handle();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    ScenesState& state = Scenes();
    auto it = state.application.find(name);
    if (it == state.application.end()) {
        // A scene file of the data folder is a scene of the application too.
        const std::string file = SceneFilePath(name);
        if (!file.empty() && std::filesystem::is_regular_file(file)) {
            // Registers the file under its name, so later loads skip the folder check. The file
            // itself is read again on each load, when the content runs, and an exception from it
            // is then logged by AdvanceLoads, not thrown here.
            AddSceneToApplication(std::string(name), [file](Scene scene) {
                SceneFile::Read(file)->Instantiate(scene, nullptr);
            });
            it = state.application.find(name);
        }
    }
    if (it == state.application.end()) {
        throw Runtime::ArgumentException(
            "Scene '" + std::string(name)
                + "' couldn't be loaded because it has not been added to the application.",
            "sceneName");
    }
    auto operation = std::make_shared<AsyncOperation>();
    int frames = it->second.loadFrames;
    // The frame count is fixed now, but the content stays empty and is looked up by name when the
    // load finishes, so content registered again in between is the one used.
    state.loads.push_back(
        {std::string(name), NewSceneHandle(), mode, frames, frames, operation, {}});
    return operation;
}

std::shared_ptr<AsyncOperation>
SceneManager::LoadSceneAsync(std::string_view name, const LoadSceneParameters& parameters) {
    return LoadSceneAsync(name, parameters.loadSceneMode);
}

std::shared_ptr<AsyncOperation>
SceneManager::LoadSceneAsync(std::string name, SceneContent content,
                             const LoadSceneParameters& parameters) {
    auto operation = std::make_shared<AsyncOperation>();
    // One frame in total and one left: the scene is filled by the next AdvanceLoads. The content
    // travels with the load, and the name is not registered.
    Scenes().loads.push_back({std::move(name), NewSceneHandle(), parameters.loadSceneMode, 1, 1,
                              operation, std::move(content)});
    return operation;
}

int SceneManager::OpenSceneCount() {
    const ScenesState& state = Scenes();
    return static_cast<int>(state.loaded.size() + state.loads.size());
}

Scene SceneManager::GetOpenSceneAt(int index) {
    const ScenesState& state = Scenes();
    if (index < 0 || index >= OpenSceneCount()) {
        throw Runtime::ArgumentOutOfRangeException("index");
    }
    const auto loaded = static_cast<int>(state.loaded.size());
    // Indexes past the loaded scenes continue into the loads: with 2 loaded and 1 loading, index 2
    // gives the handle of loads[0].
    return index < loaded ? Scene(state.loaded[static_cast<std::size_t>(index)])
                          : Scene(state.loads[static_cast<std::size_t>(index - loaded)].handle);
}

bool SceneManager::UnloadScene(Scene scene) {
    ScenesState& state = Scenes();
    auto it = std::find(state.loaded.begin(), state.loaded.end(), scene.Handle());
    // The kept scene is refused here too, since it is not in the loaded list.
    if (it == state.loaded.end() || state.loaded.size() == 1) {
        return false;
    }
    state.Unload(scene.Handle());
    if (state.activeScene == scene.Handle()) {
        // The list cannot be empty here, as the last scene was refused above. With loaded scenes
        // 1, 5, 6 and 5 active, unloading 5 makes 1 active.
        state.activeScene = state.loaded.front();
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    // The scene is already off the loaded list when this returns; only the completion waits for
    // CompleteUnloads.
    if (!UnloadScene(scene)) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    Scenes().unloads.push_back(operation);
    return operation;
}

bool SceneManager::HasPendingOperations() {
    const ScenesState& state = Scenes();
    return !state.loads.empty() || !state.unloads.empty();
}

void SceneManager::CompleteUnloads() {
    // Unloads started by the completion handlers complete next frame.
    auto unloads = std::move(Scenes().unloads);
    Scenes().unloads.clear();
    for (const auto& operation : unloads) {
        operation->Complete();
    }
}

void SceneManager::MoveGameObjectToScene(SceneObject& object, Scene scene) {
    if (object.Transform().Parent() != nullptr) {
        throw Runtime::ArgumentException(
            "Only root objects can be moved to another scene: '" + object.Name() + "'.", "object");
    }
    if (!scene.IsLoaded()) {
        throw Runtime::ArgumentException(
            "The scene to move '" + object.Name() + "' into is not loaded.", "scene");
    }
    // Moving into the scene it is already in does nothing, so the root keeps its place in the
    // order. Otherwise ownership passes from one list to the other, and the children follow
    // because they find their scene through their root.
    if (object._sceneHandle != scene.Handle()) {
        AddRoot(scene.Handle(), RemoveRoot(object._sceneHandle, &object));
    }
}

void SceneManager::AddRoot(int sceneHandle, std::shared_ptr<SceneObject> object) {
    // Set before the pointer is moved into the list, after which `object` is empty.
    object->_sceneHandle = sceneHandle;
    Scenes().scenes.at(sceneHandle).roots.push_back(std::move(object));
}

// Hands the list's ownership to the caller, or returns null when the scene entry or the root is
// not found. Taking the last root out of an unloaded scene erases its entry, so references into
// that scene end here.
std::shared_ptr<SceneObject> SceneManager::RemoveRoot(int sceneHandle, const SceneObject* object) {
    ScenesState& state = Scenes();
    auto sceneIt = state.scenes.find(sceneHandle);
    if (sceneIt == state.scenes.end()) {
        return nullptr;
    }
    auto& roots = sceneIt->second.roots;
    auto it = std::find_if(roots.begin(), roots.end(),
                           [object](const auto& root) { return root.get() == object; });
    if (it == roots.end()) {
        return nullptr;
    }
    auto removed = std::move(*it);
    roots.erase(it);
    if (roots.empty() && sceneIt->second.unloaded) {
        state.scenes.erase(sceneIt);
    }
    return removed;
}

std::vector<std::shared_ptr<SceneObject>>& SceneManager::Roots(int sceneHandle) {
    return Scenes().scenes.at(sceneHandle).roots;
}

int SceneManager::DontDestroyOnLoadHandle() {
    return Scenes().keptScene;
}

void SceneManager::AdvanceLoads() {
    ScenesState& state = Scenes();
    // Loads started by the content of a scene being loaded begin counting on the next frame.
    auto loads = std::move(state.loads);
    state.loads.clear();
    for (auto& load : loads) {
        --load.framesLeft;
        // A load of 3 frames reports 1/3, 2/3 and then 1.
        load.operation->_progress = static_cast<float>(load.totalFrames - load.framesLeft)
                                    / static_cast<float>(load.totalFrames);
        if (load.framesLeft > 0) {
            state.loads.push_back(std::move(load));
            continue;
        }
        if (load.mode == LoadSceneMode::Single) {
            // Copied because Unload erases from the list. This also unloads a scene that another
            // load finished earlier in the same pass.
            for (int handle : std::vector(state.loaded)) {
                state.Unload(handle);
            }
        }
        // Added before the content runs, because SceneObject::Create refuses a scene that is not
        // loaded.
        int handle = state.AddScene(load.name, load.handle);
        if (load.mode == LoadSceneMode::Single) {
            state.activeScene = handle;
            Time::MarkLevelLoaded();
        }
        // A copy: the content may register scenes itself.
        auto content = load.content ? load.content : state.application.at(load.name).content;
        if (content) {
            try {
                content(Scene(handle));
            } catch (...) {
                // Failing content does not stop the load: the scene stays loaded with what was
                // created so far, and the notice and completion still follow.
                Runtime::Console::LogException(std::current_exception());
            }
        }
        SceneManager::SceneLoaded().Raise(Scene(handle), load.mode);
        load.operation->Complete();
    }
}

Runtime::Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Runtime::Event<Scene, LoadSceneMode> sceneLoaded;
    return sceneLoaded;
}

// The handlers live outside ScenesState, so replacing the state would not remove them.
RUNTIME_PROCESS_RESET(Engine, [] { SceneManager::SceneLoaded().Clear(); });

// Drop leaves the root lists untouched, so walking them directly is valid.
void SceneManager::DropAllObjects() {
    for (const auto& [handle, scene] : Scenes().scenes) {
        for (const auto& root : scene.roots) {
            root->Drop();
        }
    }
}

void SceneManager::DestroyAllObjects() {
    // The map also holds the kept scene and unloaded scenes whose roots remain, so their objects
    // are included.
    for (const auto& [handle, scene] : Scenes().scenes) {
        for (const auto& root : scene.roots) {
            Object::Destroy(root.get());
        }
    }
}

}  // namespace Engine
