#pragma once

// The component types that scene and prefab files name: each type registers under its type name
// (RUNTIME_TYPE_NAME, "Engine.BoxCollider"), with how to add it to an object and how to read its
// fields from a file through its one data-record declaration (data_record.h).
//
//     Engine::ComponentTypes::Register<Game::Gate>();
//
// Each library registers its types once at start-up (Physics::RegisterComponentTypes(), ...);
// registering again is harmless. The table is type information, not state: a process reset
// keeps it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class ComponentTypes {
public:
    struct Type {
        std::function<Ref<Component>(SceneObject& object)> add;
        // Reads the fields of a file into the component; null for a type without fields.
        std::function<void(Component& component, const nlohmann::ordered_json& fields)> read;
    };

    template <std::derived_from<Component> T>
    static void Register() {
        Type type;
        type.add = [](SceneObject& object) -> Ref<Component> {
            return object.AddComponent<T>();
        };
        if constexpr (Runtime::Record<T>) {
            type.read = [](Component& component, const nlohmann::ordered_json& fields) {
                ReadFields(fields, Runtime::RecordRef(static_cast<T&>(component)));
            };
        }
        Add(std::string(Runtime::TypeOf<T>()->FullName()), std::move(type));
    }

    // The registered type of that name, or null.
    static const Type* Find(std::string_view name);

private:
    static void Add(std::string name, Type type);
    static void ReadFields(const nlohmann::ordered_json& fields, Runtime::RecordRef record);
};

}  // namespace Engine
