/*
 * Copies agent positions into one fixed member array each frame, publishes them as global shader
 * state, and registers both component types with the engine.
 */
#include "world/view/grass.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "world/view/world_view_component_types.h"

namespace Game {

void Grass::Update() {
    static const int numberOfGrassAgentsId = Engine::Shader::PropertyToID("_NumberOfGrassAgents");
    static const int positionsId = Engine::Shader::PropertyToID("_Positions");
    const std::vector<GrassAgent*>& agents = GrassAgent::GetInstances();
    // With 70 agents the count is 64: the last six in the registry's order are left out and the
    // fixed array is not overrun.
    const int count = std::min(static_cast<int>(agents.size()), ArraySize);
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 position =
            agents[static_cast<std::size_t>(i)]->Transform().Position();
        _positions[static_cast<std::size_t>(i)] = {position.x, position.y + 1, position.z, 0};
    }
    // The count goes out even at zero, so the shader does not keep using the agents of an earlier
    // frame.
    Engine::Graphics::SetGlobalInt(numberOfGrassAgentsId, count);
    if (count > 0) {
        Engine::Graphics::SetGlobalVectorArray(positionsId, _positions);
    }
}

void RegisterGrassComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Grass>();
    ComponentTypes::Register<GrassAgent>();
}

}  // namespace Game
