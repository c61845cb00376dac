#pragma once

// Shaders as built-in assets, found by name (Shader::Find). The stand-in's shader is its name:
// the game registers the names its materials use; a name nobody registered is not found.
//
// Shader property names as numbers: materials keep their values by these ids, and callers look
// an id up once. The table is type information, not state: ids stay valid across process resets.

#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Shader final : public ScriptableObject {
public:
    Shader() = default;

    // The same id for the same name, for the life of the process.
    static int PropertyToID(std::string_view name);

    // The registered shader of that name, or none.
    static Ref<Shader> Find(const std::string& name);

    // Makes a name-only shader asset of that name a built-in resource.
    static void Register(const std::string& name);
};

RUNTIME_TYPE_NAME(Shader, "Engine.Shader")

}  // namespace Engine
