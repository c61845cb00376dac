#pragma once

// Grass that bends around movers: every frame the positions of the live grass agents (the hero
// and other movers), at most ArraySize of them, one unit above each, go to the grass shader's
// globals "_NumberOfGrassAgents" and "_Positions".

#include <array>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/type_info.h"
#include "world/instance_registries.h"

namespace Game {

// Marks an object that bends the grass while it is enabled.
class GrassAgent final : public MultiInstanceBehaviour<GrassAgent> {};

class Grass final : public Engine::Behaviour {
public:
    static constexpr int ArraySize = 64;

protected:
    void Update() override;

private:
    // Entries at and beyond the count keep older values, as the shader reads only the count.
    std::array<Engine::Vector4, ArraySize> _positions{};
};

RUNTIME_TYPE_NAME(GrassAgent, "Game.GrassAgent");
RUNTIME_TYPE_NAME(Grass, "Game.Grass");

}  // namespace Game
