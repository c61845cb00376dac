/*
 * Copies the console's templates into the scene and finds the parts the controls need in them.
 * InstantiateConsolePrefab makes the copy, ConsolePrefabCopy owns it during the lookups, and a
 * lookup that fails ends in ThrowMissingConsolePrefabPart, whose exception unwinds through the
 * holder and so removes the copy.
 */
#include "devconsole/console_prefabs.h"

#include <string>

#include "devconsole/console_toggle.h"
#include "devconsole/console_widget.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

Engine::Ref<Engine::SceneObject> InstantiateConsolePrefab(std::string_view name) {
    // A console is built in hosts that read no other UI data: the types its templates name, the
    // UI's and the kit's own, are registered with the first copy (registering again is harmless).
    static const bool registered = [] {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<ConsoleToggleColors>();
        Engine::ComponentTypes::Register<ToolbarToggleColors>();
        RegisterConsoleWidgetTypes();
        return true;
    }();
    static_cast<void>(registered);
    return Engine::Prefab::Load("Halden.DevConsole/" + std::string(name))->Instantiate();
}

ConsolePrefabCopy::~ConsolePrefabCopy() {
    // Release leaves an empty reference behind, so a copy that was handed over is not destroyed
    // here.
    if (_root.IsSet()) {
        Engine::Object::Destroy(_root.Get());
    }
}

Engine::SceneObject& ConsolePrefabPart(Engine::SceneObject& root, std::string_view path) {
    if (path.empty()) {
        return root;
    }
    Engine::Transform* part = root.Transform().Find(path);
    if (part == nullptr) {
        ThrowMissingConsolePrefabPart(root, path, "object");
    }
    return *part->SceneObject();
}

void ThrowMissingConsolePrefabPart(const Engine::SceneObject& root, std::string_view path,
                                   std::string_view what) {
    // The copy's own name stands for the template's, as in "The console's template 'EmptyPage' has
    // no object at 'Content'." An empty path means the root, and the " at" part is then left out.
    std::string message =
        "The console's template '" + root.Name() + "' has no " + std::string(what);
    if (!path.empty()) {
        message += " at '" + std::string(path) + "'";
    }
    throw Runtime::InvalidDataException(message + ".");
}

}  // namespace Halden::DevConsole
