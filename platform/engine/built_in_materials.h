#pragma once

// Materials that the built-in content names and the stand-in makes from their names alone.

#include <initializer_list>
#include <string>

#include "platform/engine/material.h"
#include "platform/engine/resources.h"

namespace Engine {

// Registers a plain material under each name not registered yet.
inline void RegisterBuiltInMaterials(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!Resources::IsRegistered(name)) {
            Resources::Register(
                name, [name = std::string(name)] { return Material::Create(name).Shared(); });
        }
    }
}

}  // namespace Engine
