#include "platform/engine/component_types.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/runtime/json_codec.h"

namespace Engine {

namespace {

std::map<std::string, ComponentTypes::Type, std::less<>>& Table() {
    static std::map<std::string, ComponentTypes::Type, std::less<>> table;
    return table;
}

}  // namespace

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) {
    auto it = Table().find(name);
    return it != Table().end() ? &it->second : nullptr;
}

void ComponentTypes::Add(std::string name, Type type) {
    Table().insert_or_assign(std::move(name), std::move(type));
}

void ComponentTypes::ReadFields(const nlohmann::ordered_json& fields, Runtime::RecordRef record) {
    Runtime::PopulateFromJson(fields, record);
}

}  // namespace Engine
