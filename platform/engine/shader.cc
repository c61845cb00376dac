/*
 * Numbers shader property names and finds or registers shaders as built-in resources by name.
 */
#include "platform/engine/shader.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/resources.h"

namespace Engine {

int Shader::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // Ids count up from 1 in order of first request; for a known name try_emplace drops the new
    // number and keeps the old id.
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

Ref<Shader> Shader::Find(const std::string& name) {
    return Resources::Load<Shader>(name);
}

void Shader::Register(const std::string& name) {
    Resources::Register(name, [name] {
        auto shader = CreateInstance<Shader>();
        shader->SetName(name);
        return shader;
    });
}

}  // namespace Engine
