#pragma once

// A test scene's list of tile objects, kept as scene data; nothing reads it at run time.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class RoundPositions final : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<Engine::SceneObject>>& Tiles() const { return _tiles; }

    template <class Self = RoundPositions>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_tiles", &Self::_tiles)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _tiles;
};

RUNTIME_TYPE_NAME(RoundPositions, "Game.RoundPositions")

}  // namespace Game
