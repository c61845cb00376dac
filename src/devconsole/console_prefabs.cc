#include "devconsole/console_prefabs.h"

#include <string>

#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

Engine::Ref<Engine::SceneObject> InstantiateConsolePrefab(std::string_view name,
                                                          Engine::Transform* parent) {
    // A console is built in hosts that read no other UI data: the types its templates name are
    // registered with the first copy (registering again is harmless).
    static const bool registered = (Engine::UI::RegisterComponentTypes(), true);
    static_cast<void>(registered);
    return Engine::Prefab::Load("Halden.DevConsole/" + std::string(name))->Instantiate(parent);
}

Engine::SceneObject& ConsolePrefabPart(Engine::SceneObject& root, std::string_view path) {
    if (path.empty()) {
        return root;
    }
    Engine::Transform* part = root.Transform().Find(path);
    if (part == nullptr) {
        ThrowMissingConsolePrefabPart(root, path);
    }
    return *part->SceneObject();
}

void ThrowMissingConsolePrefabPart(const Engine::SceneObject& root, std::string_view path) {
    throw Runtime::InvalidDataException("The console's template '" + root.Name()
                                        + "' has no part '" + std::string(path) + "'.");
}

}  // namespace Halden::DevConsole
