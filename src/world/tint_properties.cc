/*
 * Looks up each shader property id on first use and keeps it in a function-local static.
 */
#include "world/tint_properties.h"

#include "platform/engine/shader.h"

namespace Game::TintProperties {

int ColorToLerpId() {
    static const int id = Engine::Shader::PropertyToID("_ColorToLerp");
    return id;
}

int LerpValueId() {
    static const int id = Engine::Shader::PropertyToID("_LerpValue");
    return id;
}

}  // namespace Game::TintProperties
