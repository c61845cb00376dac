#pragma once

// The scenes of the application and the loaded ones.
//
// The application's scenes are registered by name with the content that fills them when loaded.
// Loading is asynchronous: a load finishes at the end of a frame, after the number of frames its
// scene takes; the new scene's objects are created then. A single load unloads every other loaded
// scene (their objects are destroyed) and makes the new scene active; an additive load adds it.
//
// The process starts with one empty, unnamed scene loaded and active. Objects kept across loads
// live in the engine's own "DontDestroyOnLoad" scene, which is never counted among the loaded
// scenes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/async_operation.h"
#include "platform/engine/scene.h"
#include "platform/runtime/event.h"

namespace Engine {

class SceneObject;

enum class LoadSceneMode {
    Single = 0,
    Additive = 1,
};

// Whether a loaded scene gets a physics world of its own; the stand-in has one world for all
// scenes, so the mode is kept but changes nothing.
enum class LocalPhysicsMode {
    None = 0,
    Physics2D = 1,
    Physics3D = 2,
};

struct LoadSceneParameters {
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    LocalPhysicsMode localPhysicsMode = LocalPhysicsMode::None;
};

class SceneManager {
public:
    // Fills a scene being loaded; objects are created in it with SceneObject::Create(name, scene).
    using SceneContent = std::function<void(Scene scene)>;

    // Makes a scene loadable under `name`. `loadFrames` (at least 1) is how many frames a load of
    // it takes. Registering a name again replaces its content.
    static void AddSceneToApplication(std::string name, SceneContent content = {},
                                      int loadFrames = 1);

    // Loaded scenes (the engine's own scene for kept objects excluded).
    static int SceneCount();
    static Scene GetSceneAt(int index);

    // The first loaded scene with that name, or a handle that reads as not loaded.
    static Scene GetSceneByName(std::string_view name);

    // The engine's own scene of the objects kept across loads.
    static Scene KeptObjectsScene();

    static Scene GetActiveScene();
    // Refused (false) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);

    // Starts loading an application scene. A name that was never registered loads the scene file
    // "scenes/<name>.json" of the application data folder (scene_file.h) when there is one, and
    // fails with an argument error otherwise.
    static std::shared_ptr<AsyncOperation>
    LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          const LoadSceneParameters& parameters);

    // Starts loading a scene that is none of the application's (downloadable content): `content`
    // fills it as an application scene's content does. The new scene is the last open scene
    // (GetOpenSceneAt) when this returns.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, SceneContent content,
                                                          const LoadSceneParameters& parameters);

    // The scenes open now: the loaded ones (as GetSceneAt counts them), then those being loaded in
    // the order their loads began. A scene being loaded has its handle already and reads as not
    // loaded until its load is done.
    static int OpenSceneCount();
    static Scene GetOpenSceneAt(int index);

    // Raised when a load has filled its scene (its objects awake and enabled), before the load's
    // operation completes.
    static Runtime::Event<Scene, LoadSceneMode>& SceneLoaded();

    // Removes a loaded scene at once and destroys its objects at the end of the frame (each
    // object tree is disabled before it is destroyed). Refused (false) for a scene that is not
    // loaded and for the last loaded scene.
    static bool UnloadScene(Scene scene);

    // The same unload, as an operation that completes at the end of the frame once the scene's
    // objects are destroyed; null when the unload is refused.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // Whether a load or unload started earlier has yet to complete.
    [[nodiscard]] static bool HasPendingOperations();

    // Moves a root object (and its tree) into another loaded scene, as its last root; it then
    // unloads with that scene. An object with a parent or a scene that is not loaded is an
    // argument error.
    static void MoveGameObjectToScene(SceneObject& object, Scene scene);

    // Takes every object apart at once, without callbacks, so that none outlives a process
    // reset even where handles point in a circle. Only the reset calls this.
    static void DropAllObjects();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class Object;
    friend class SceneLoop;

    static void AddRoot(int sceneHandle, std::shared_ptr<SceneObject> object);
    static std::shared_ptr<SceneObject> RemoveRoot(int sceneHandle, const SceneObject* object);
    // The root list of a scene that has not been removed, in root order.
    static std::vector<std::shared_ptr<SceneObject>>& Roots(int sceneHandle);
    static int DontDestroyOnLoadHandle();

    // Activates the loads whose frames are over (called at the end of each frame).
    static void AdvanceLoads();

    // Completes the unload operations started before this frame's destroys (called after them).
    static void CompleteUnloads();

    // Destroys every object of every scene, kept objects included (the application quits).
    static void DestroyAllObjects();
};

}  // namespace Engine
