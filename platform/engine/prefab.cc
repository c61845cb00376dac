/*
 * Turns prefab names into shared, read-only templates and places copies of them in the active
 * scene. A name is looked up in a process-wide map first; on a miss it is checked, mapped to a
 * path in the data folder and read, and the result is kept for later calls. Registered templates
 * go into the same map, which is why they win over a file of that name.
 */
#include "platform/engine/prefab.h"

#include <map>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

// std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>>& LoadedPrefabs() {
    static std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> loaded;
    return loaded;
}

RUNTIME_PROCESS_RESET(Engine, [] { LoadedPrefabs().clear(); });

// Plain file names, optionally in folders ("AppSplash/DefaultAppSplash").
bool IsPrefabName(std::string_view name) {
    // Tests each part between slashes by itself: "AppSplash/DefaultAppSplash" is tested as
    // "AppSplash", then "DefaultAppSplash". For the last part `end` is npos, and substr cuts the
    // oversized length at the end of the name.
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('/', start);
        if (!FileSystem::IsPlainFileName(name.substr(start, end - start))) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

std::string PrefabPath(std::string_view name) {
    return ApplicationPaths::DataPath() + "/prefabs/" + std::string(name) + ".json";
}

}  // namespace

std::shared_ptr<const Prefab> Prefab::Load(std::string_view name) {
    if (auto it = LoadedPrefabs().find(name); it != LoadedPrefabs().end()) {
        return it->second;
    }
    if (!IsPrefabName(name)) {
        throw Runtime::ArgumentException("'" + std::string(name) + "' is no prefab name.", "name");
    }
    // Reading and the root count check come before the map entry, so a failed load leaves nothing
    // behind and the next call tries again.
    auto prefab = std::make_shared<const Prefab>(SceneFile::Read(PrefabPath(name)));
    LoadedPrefabs().emplace(std::string(name), prefab);
    return prefab;
}

std::shared_ptr<const Prefab> Prefab::Find(std::string_view name) {
    // The map is asked first, so a registered name needs neither a file nor a valid file name. A
    // file that exists but is bad still throws, from Load.
    if (LoadedPrefabs().contains(name)
        || (IsPrefabName(name) && FileSystem::FileExists(PrefabPath(name)))) {
        return Load(name);
    }
    return nullptr;
}

void Prefab::Register(std::string name, std::shared_ptr<const Prefab> prefab) {
    // Replaces an earlier entry; holders of the old shared pointer keep the old template alive.
    LoadedPrefabs().insert_or_assign(std::move(name), std::move(prefab));
}

Prefab::Prefab(std::shared_ptr<const SceneFile> file) : _file(std::move(file)) {
    // `file` must not be null. Instantiate relies on the single root checked here when it takes
    // the front of the created objects.
    if (_file->RootCount() != 1) {
        throw Runtime::InvalidDataException(_file->Name() + ": a prefab has one root object, not "
                                            + std::to_string(_file->RootCount()));
    }
}

Ref<SceneObject> Prefab::Instantiate(Transform* parent) const {
    return _file->Instantiate(SceneManager::GetActiveScene(), parent).front();
}

}  // namespace Engine
