#pragma once

// The console's built-in templates: the prefabs under "Halden.DevConsole/" (the view, the pages,
// the controls), which hold the nodes, sizes and colours; the kit makes a copy and finds the
// parts its logic drives by their paths in the copy.

#include <string_view>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

// A copy of the console's template `name` ("Pages/EmptyPage") at the roots of the active scene.
// A missing or bad template fails with an invalid-data error naming it.
[[nodiscard]] Engine::Ref<Engine::SceneObject> InstantiateConsolePrefab(std::string_view name);

// A fresh copy held while its parts are looked up: destroyed unless released, so that a template
// without a part leaves nothing behind.
class ConsolePrefabCopy {
public:
    explicit ConsolePrefabCopy(Engine::Ref<Engine::SceneObject> root) : _root(std::move(root)) {}

    ~ConsolePrefabCopy();
    ConsolePrefabCopy(const ConsolePrefabCopy&) = delete;
    ConsolePrefabCopy& operator=(const ConsolePrefabCopy&) = delete;

    Engine::SceneObject& operator*() const { return *_root; }

    Engine::SceneObject* operator->() const { return &*_root; }

    // The copy, now the caller's.
    Engine::Ref<Engine::SceneObject> Release() { return std::exchange(_root, {}); }

private:
    Engine::Ref<Engine::SceneObject> _root;
};

// The object at `path` under `root` ("" is the root itself); an invalid-data error naming the
// template and the path when it has none.
[[nodiscard]] Engine::SceneObject& ConsolePrefabPart(Engine::SceneObject& root,
                                                     std::string_view path);

// The error of a missing part: `what` is "object" or a component's type name.
[[noreturn]] void ThrowMissingConsolePrefabPart(const Engine::SceneObject& root,
                                                std::string_view path, std::string_view what);

// The component T of that object, with the same error when it has none.
template <class T>
[[nodiscard]] Engine::Ref<T> ConsolePrefabPart(Engine::SceneObject& root, std::string_view path) {
    Engine::SceneObject& part = ConsolePrefabPart(root, path);
    Engine::Ref<T> component = part.GetComponent<T>();
    if (!component) {
        ThrowMissingConsolePrefabPart(root, path, Runtime::TypeOf<T>()->FullName());
    }
    return component;
}

}  // namespace Halden::DevConsole
