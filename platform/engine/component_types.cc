/*
 * Keeps two tables: type records by name, and names by C++ type. Add fills both, so a live
 * component is resolved in two steps, from its typeid to the name and from there to the record. A
 * component whose type was never registered resolves to null.
 */
#include "platform/engine/component_types.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/runtime/json_codec.h"

namespace Engine {

namespace {

// The transparent std::less<> lets Find search by string_view without building a string.
std::map<std::string, ComponentTypes::Type, std::less<>>& TypeTable() {
    static std::map<std::string, ComponentTypes::Type, std::less<>> table;
    return table;
}

// The name of each registered C++ type, for copies of live components.
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> names;
    return names;
}

}  // namespace

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) {
    auto it = TypeTable().find(name);
    return it != TypeTable().end() ? &it->second : nullptr;
}

void ComponentTypes::DropReferences(Component& component) {
    const Type* type = FindOf(component);
    if (type != nullptr && type->dropReferences) {
        type->dropReferences(component);
    }
}

const ComponentTypes::Type* ComponentTypes::FindOf(const Component& component) {
    auto it = Names().find(typeid(component));
    return it != Names().end() ? Find(it->second) : nullptr;
}

void ComponentTypes::Add(std::type_index key, Type type) {
    Names().insert_or_assign(key, type.name);
    // Copied before the move: the name is both the key and a part of the value moved away.
    // Registering again assigns into the existing map node, so pointers from Find stay valid.
    std::string name = type.name;
    TypeTable().insert_or_assign(std::move(name), std::move(type));
}

void ComponentTypes::ReadFields(const nlohmann::ordered_json& fields, Runtime::RecordRef record) {
    Runtime::PopulateFromJson(fields, record);
}

void ComponentTypes::WriteFields(Runtime::ConstRecordRef record, nlohmann::ordered_json& fields) {
    fields = Runtime::ToJson(record);
}

}  // namespace Engine
