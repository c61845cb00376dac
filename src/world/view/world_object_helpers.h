#pragma once

// Small components world objects are assembled from: a bobbing motion, a facing reset, a random
// pick of one look variant, and a switch that hides home-related objects without the home
// feature.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The local position rises and falls by `_amplitude` about the one it was made with, at
// `_speed` radians per second of level time.
class ObjectLevitation final : public Engine::Behaviour {
public:
    template <class Self = ObjectLevitation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_amplitude", &Self::_amplitude), Field("_speed", &Self::_speed)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    float _amplitude = 1;
    float _speed = 1;
    Engine::Vector3 _initialPosition;
};

// Faces the world's forward axis whenever it is enabled, undoing its parent's turn.
class ObjectAligner final : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

// Shows exactly one of its look variants.
class RandomObjectSelector final : public Engine::Behaviour {
public:
    int Index() const { return _index; }

    // Shows the variant at `index` and hides the others; an index outside hides them all.
    void SetIndex(int index);

    // A uniform pick among the variants; nothing without any.
    void Initialize();

    void SetObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _objects = std::move(objects);
    }

    template <class Self = RandomObjectSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_objects", &Self::_objects), Field("_index", &Self::_index)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    int _index = 0;
};

// Hides its object when the settings switch the home feature off.
class UseHomeHandler final : public Engine::Behaviour {
public:
    void SetBase(Engine::Ref<Engine::SceneObject> base) { _useHomeHandlerBase = std::move(base); }

    template <class Self = UseHomeHandler>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_useHomeHandlerBase", &Self::_useHomeHandlerBase)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _useHomeHandlerBase;
};

RUNTIME_TYPE_NAME(ObjectLevitation, "Game.ObjectLevitation");
RUNTIME_TYPE_NAME(ObjectAligner, "Game.ObjectAligner");
RUNTIME_TYPE_NAME(RandomObjectSelector, "Game.RandomObjectSelector");
RUNTIME_TYPE_NAME(UseHomeHandler, "Game.UseHomeHandler");

// The conversions of these components' fields compile once, in world_object_helpers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectLevitation);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RandomObjectSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UseHomeHandler);

}  // namespace Game
