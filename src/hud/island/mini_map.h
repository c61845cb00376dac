#pragma once

// A map picture that moves under a fixed marker as the hero walks: once the hero has been
// spawned, each frame the picture sits at -scale times the hero's offset from the location's
// anchor (x across, z up).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class MiniMap final : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<Engine::UI::RectTransform> map, float mapScale) {
        _map = std::move(map);
        _mapScale = mapScale;
    }

    template <class Self = MiniMap>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_map", &Self::_map), Field("_mapScale", &Self::_mapScale)};
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine WaitForHero();

    Engine::Ref<Engine::UI::RectTransform> _map;
    float _mapScale = 10;
    Engine::Ref<Engine::SceneObject> _playerTransform;
    Engine::Ref<Engine::SceneObject> _locationAnchor;
};

RUNTIME_TYPE_NAME(MiniMap, "Game.MiniMap")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MiniMap);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MiniMap);

}  // namespace Game
