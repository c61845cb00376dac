#pragma once

// The component types that scene and prefab files name: each type registers under its type name
// (RUNTIME_TYPE_NAME, "Engine.BoxCollider"), with how to add it to an object and how to read its
// fields from a file through its one data-record declaration (data_record.h).
//
//     Engine::ComponentTypes::Register<Game::Gate>();
//
// Each library registers its types once at start-up (Physics::RegisterComponentTypes(), ...);
// registering again is harmless. The table is type information, not state: a process reset
// keeps it. Only components of registered types can be copied from a live object (SceneFile::
// Capture), since their fields are written through the same declaration.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class ComponentTypes {
public:
    struct Type {
        std::string name;
        std::function<Ref<Component>(SceneObject& object)> add;
        // Reads the fields of a file into the component; null for a type without fields.
        std::function<void(Component& component, const nlohmann::ordered_json& fields)> read;
        // Writes the component's fields as a file holds them; null for a type without fields.
        std::function<void(const Component& component, nlohmann::ordered_json& fields)> write;
    };

    template <std::derived_from<Component> T>
    static void Register() {
        Type type;
        type.name = Runtime::TypeOf<T>()->FullName();
        type.add = [](SceneObject& object) -> Ref<Component> {
            return object.AddComponent<T>();
        };
        if constexpr (Runtime::Record<T>) {
            type.read = [](Component& component, const nlohmann::ordered_json& fields) {
                ReadFields(fields, Runtime::RecordRef(static_cast<T&>(component)));
            };
            type.write = [](const Component& component, nlohmann::ordered_json& fields) {
                WriteFields(Runtime::ConstRecordRef(static_cast<const T&>(component)), fields);
            };
        }
        Add(typeid(T), std::move(type));
    }

    // The registered type of that name, or null.
    static const Type* Find(std::string_view name);
    // The registered type that the component is exactly (not a base of it), or null.
    static const Type* FindOf(const Component& component);

private:
    static void Add(std::type_index key, Type type);
    static void ReadFields(const nlohmann::ordered_json& fields, Runtime::RecordRef record);
    static void WriteFields(Runtime::ConstRecordRef record, nlohmann::ordered_json& fields);
};

}  // namespace Engine
