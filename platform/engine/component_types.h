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

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/handle_release.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class ComponentTypes {
public:
    // Plain functions, not std::function: each of the many registered types would otherwise
    // compile four of those where it registers.
    struct Type {
        std::string name;
        Ref<Component> (*add)(SceneObject& object) = nullptr;
        // Reads the fields of a file into the component; null for a type without fields.
        void (*read)(Component& component, const nlohmann::ordered_json& fields) = nullptr;
        // Writes the component's fields as a file holds them; null for a type without fields.
        void (*write)(const Component& component, nlohmann::ordered_json& fields) = nullptr;
        // Empties the fields that hold handles; null for a type without fields.
        void (*dropReferences)(Component& component) = nullptr;
    };

    template <std::derived_from<Component> T>
    static void Register() {
        if constexpr (requires { EngineRegisterComponentType(ComponentTypeTag<T>{}); }) {
            EngineRegisterComponentType(ComponentTypeTag<T>{});
        } else {
            RegisterHere<T>();
        }
    }

    // Register's work, compiled where it is called: through ENGINE_COMPONENT_TYPE in the type's
    // own .cc, or in a list that registers a type declared without ENGINE_COMPONENT_TYPE_ELSEWHERE.
    template <std::derived_from<Component> T>
    static void RegisterHere() {
        Type type;
        type.name = Runtime::TypeOf<T>()->FullName();
        type.add = [](SceneObject& object) -> Ref<Component> {
            return object.AddComponent<T>();
        };
        if constexpr (Runtime::Record<T>) {
            type.read = [](Component& component, const nlohmann::ordered_json& fields) {
                ReadFields(fields, Runtime::RecordRef(static_cast<T&>(component)));
                // A type whose fields must agree with each other or with the file's other
                // objects checks them here, so that a bad file fails as it is read.
                if constexpr (requires(T & read) { read.CheckFields(); }) {
                    static_cast<T&>(component).CheckFields();
                }
            };
            type.write = [](const Component& component, nlohmann::ordered_json& fields) {
                WriteFields(Runtime::ConstRecordRef(static_cast<const T&>(component)), fields);
            };
            type.dropReferences = &Detail::ReleaseHandleFields<T>;
        }
        Add(typeid(T), std::move(type));
    }

    // Lets go of the handles in the declared fields of a component of a registered type
    // (handle_release.h).
    static void DropReferences(Component& component);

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

// Defines the registration and the handle release of a component type declared with
// ENGINE_COMPONENT_TYPE_ELSEWHERE (component.h), in its namespace.
#define ENGINE_COMPONENT_TYPE(T)                                                                   \
    ::Engine::Detail::HandleRelease EngineComponentHandleRelease(::Engine::ComponentTypeTag<T>) {  \
        return &::Engine::Detail::ReleaseHandleFields<T>;                                          \
    }                                                                                              \
    void EngineRegisterComponentType(::Engine::ComponentTypeTag<T>) {                              \
        ::Engine::ComponentTypes::RegisterHere<T>();                                               \
    }
