#pragma once

// The fish models of a catch: one object per resource type, of which Select shows the one of the
// caught type and hides the others.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

struct FishSetElement {
    ResourceType _resourceType = ResourceType::None;
    Engine::Ref<Engine::SceneObject> _gameObject;

    template <class Self = FishSetElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_gameObject", &Self::_gameObject)};
    }
};

class FishSet final : public Engine::Behaviour {
public:
    void SetElements(std::vector<FishSetElement> elements) { _elements = std::move(elements); }

    // Every element's object is active exactly when its type is `type`.
    void Select(ResourceType type);

    template <class Self = FishSet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_elements", &Self::_elements)};
    }

private:
    std::vector<FishSetElement> _elements;
};

RUNTIME_TYPE_NAME(FishSet, "Game.FishSet");

// The conversions of FishSet's fields compile once, in fish_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishSet);

}  // namespace Game
