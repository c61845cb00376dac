#pragma once

// A template authored as data: the scene file "prefabs/<name>.json" of the application data
// folder (scene_file.h; the name may lead through folders: "AppSplash/DefaultAppSplash"), with
// exactly one root object. Each instantiation creates a copy whose
// references between its own objects and components point into the copy.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"

namespace Engine {

class SceneFile;
class SceneObject;
class Transform;

class Prefab {
public:
    // The prefab of that name, read on first use and kept (until a process reset). A missing or
    // bad file fails with an invalid-data error naming it.
    static std::shared_ptr<const Prefab> Load(std::string_view name);
    // The same, or null when there is no such file.
    static std::shared_ptr<const Prefab> Find(std::string_view name);
    // Makes `prefab` the one of that name (a template built by the code, or a test's), in place
    // of any file, until a process reset.
    static void Register(std::string name, std::shared_ptr<const Prefab> prefab);

    explicit Prefab(std::shared_ptr<const SceneFile> file);

    // A new copy: its root under `parent` keeping the authored local pose, or at the roots of the
    // active scene.
    Ref<SceneObject> Instantiate(Transform* parent = nullptr) const;

    // The template's file, whose one root is the copy's root.
    const SceneFile& File() const { return *_file; }

private:
    std::shared_ptr<const SceneFile> _file;
};

}  // namespace Engine
