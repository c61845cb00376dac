#pragma once

// Scene components for placing things: Aligner lines items up along an axis, centred on its
// object; Area is a box relative to its object in which random positions are drawn.

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

class Aligner final : public Engine::Behaviour {
public:
    // Without preset items, the start creates `multiplications` copies of the template as
    // children of this object and aligns them.
    Aligner(Engine::Ref<Engine::SceneObject> itemTemplate, int multiplications, float margin = 1,
            Engine::Vector3 axis = {1, 0, 0})
        : _itemTemplate(std::move(itemTemplate))
        , _multiplications(multiplications)
        , _margin(margin)
        , _axis(axis) {}

    // Items laid out in the scene keep their saved positions at the start.
    void SetItems(std::vector<Engine::Ref<Engine::SceneObject>> items) {
        _items = std::move(items);
    }

    const std::vector<Engine::Ref<Engine::SceneObject>>& Items() const { return _items; }

    // Item i of n goes to the local position axis * margin * (i - (n - 1) / 2).
    void Align();

protected:
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> _itemTemplate;
    int _multiplications;
    float _margin;
    Engine::Vector3 _axis;
    std::vector<Engine::Ref<Engine::SceneObject>> _items;
};

RUNTIME_TYPE_NAME(Aligner, "Tarn.Aligner")

class Area final : public Engine::Behaviour {
public:
    Area(Engine::Vector3 center, Engine::Vector3 size) : _center(center), _size(size) {}

    // A random point of the box relative to the object's position.
    Engine::Vector3 GetLocalPosition() const;

    // A random world point of the box, as cached when the component was created: the object's
    // rotation and scale, and later moves, are not looked at.
    Engine::Vector3 GetGlobalPosition() const;

protected:
    void Awake() override;

private:
    Engine::Vector3 _center;
    Engine::Vector3 _size;
    Engine::Vector3 _worldCenter;
    Engine::Vector3 _localMin;
    Engine::Vector3 _localMax;
    Engine::Vector3 _globalMin;
    Engine::Vector3 _globalMax;
};

RUNTIME_TYPE_NAME(Area, "Tarn.Area")

}  // namespace Tarn
