#pragma once

// References in scene and prefab files: a handle field (Ref<T>) is stored as the id of an object
// or component of the same file (null for none); a handle to an asset, as its path among the
// built-in resources ("Meshes/Rock"), except in a capture of a live tree, where the asset is
// kept by id as any other object outside the tree. While a file is read, ReferenceScope makes
// the file's ids known; outside one, handles to objects read and write as null.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"

namespace Engine {

class ReferenceScope {
public:
    // The objects and components of a file by id; scopes nest.
    explicit ReferenceScope(const std::map<int, std::shared_ptr<Object>>& ids);

    // While a live tree is written: an object outside `ids` is added to it under the next free
    // id, so that a copy made from what is written still points at that object.
    struct AddOutside {};

    ReferenceScope(std::map<int, std::shared_ptr<Object>>& ids, AddOutside);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

    // The object of that id in the current scope, or null.
    static std::shared_ptr<Object> Find(int id);
    // The id of an object in the current scope, or 0.
    static int IdOf(const Object* object);

private:
    const std::map<int, std::shared_ptr<Object>>& _ids;
    std::map<int, std::shared_ptr<Object>>* _addTo = nullptr;
    ReferenceScope* _outer;
};

// The parts of reading a handle that do not depend on its type, compiled once rather than in
// every reader of a handle field.
namespace Detail {

// Reads an id and returns the file's object of that id; fails when there is none.
[[nodiscard]] std::shared_ptr<Object> ReadFileObject(Runtime::DataReader& reader, int& id);
[[noreturn]] void FailNotOfType(const Runtime::DataReader& reader, int id,
                                std::string_view typeName);
[[noreturn]] void FailNoAsset(const Runtime::DataReader& reader, const std::string& path);

}  // namespace Detail

}  // namespace Engine

template <class T>
struct Runtime::DataConverter<Engine::Ref<T>> {
    // Objects and components of the file are named by id, anything else is an asset by path.
    static constexpr bool kInFile =
        std::is_base_of_v<Engine::Component, T> || std::is_same_v<Engine::SceneObject, T>;

    static void Write(DataWriter& writer, const Engine::Ref<T>& value) {
        if (!value) {
            writer.WriteNull();
        } else if (const int id = Engine::ReferenceScope::IdOf(value.Get()); id != 0) {
            writer.WriteInt32(id);
        } else if constexpr (kInFile) {
            writer.WriteNull();
        } else {
            writer.WriteString(value->Name());
        }
    }

    static void Read(DataReader& reader, Engine::Ref<T>& value) {
        if (reader.IsNull()) {
            value = {};
            return;
        }
        if constexpr (kInFile) {
            ReadFromFile(reader, value);
        } else if (reader.Type() != Runtime::DataType::String) {
            ReadFromFile(reader, value);
        } else {
            // Only a handle to an asset loads by path: a component's or object's handle never
            // compiles the asset loader, which would instantiate T's whole record for every
            // handle field of every component.
            const std::string path(reader.ReadString());
            value = Engine::Resources::Load<T>(path);
            if (!value) {
                Engine::Detail::FailNoAsset(reader, path);
            }
        }
    }

private:
    static void ReadFromFile(DataReader& reader, Engine::Ref<T>& value) {
        int id = 0;
        auto typed = std::dynamic_pointer_cast<T>(Engine::Detail::ReadFileObject(reader, id));
        if (typed == nullptr) {
            Engine::Detail::FailNotOfType(reader, id, Runtime::TypeOf<T>()->FullName());
        }
        value = Engine::Ref<T>(std::move(typed));
    }
};
