#pragma once

// Shader property names as numbers: materials keep their values by these ids, and callers look
// an id up once. The table is type information, not state: ids stay valid across process resets.

#include <string_view>

namespace Engine {

class Shader {
public:
    // The same id for the same name, for the life of the process.
    static int PropertyToID(std::string_view name);
};

}  // namespace Engine
