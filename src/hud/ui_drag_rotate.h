#pragma once

// Small components that screens place in their templates: UIDragRotate turns a model about its
// own vertical axis while the player drags over a UI area (against the drag, faster with the
// speed, in game time) and reports each drag's start and horizontal step, 0 at its end;
// ResourceIconImage shows the icon of a fixed resource type.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;
}

namespace Sunmeadow {

class UIDragRotate final : public Engine::Behaviour,
                           public Engine::UI::IBeginDragHandler,
                           public Engine::UI::IDragHandler,
                           public Engine::UI::IEndDragHandler {
public:
    Runtime::Event<> DragStarted;
    Runtime::Event<float> OnDragEvent;

    // The model to turn (its object).
    void UpdateTarget(Engine::Ref<Engine::SceneObject> target) {
        _modelTransform = std::move(target);
    }

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    template <class Self = UIDragRotate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_modelTransform", &Self::_modelTransform),
                          Field("_rotationSpeed", &Self::_rotationSpeed)};
    }

private:
    Engine::Ref<Engine::SceneObject> _modelTransform;
    float _rotationSpeed = 10;
};

class ResourceIconImage final : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<Engine::UI::Image> icon, Game::ResourceType type) {
        _icon = std::move(icon);
        _resourceType = type;
    }

    template <class Self = ResourceIconImage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_resourceType", &Self::_resourceType)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Game::ResourceType _resourceType = Game::ResourceType::None;
};

RUNTIME_TYPE_NAME(UIDragRotate, "Sunmeadow.UIDragRotate")
RUNTIME_TYPE_NAME(ResourceIconImage, "Sunmeadow.ResourceIconImage")

// The conversions of the components' fields compile once, in ui_drag_rotate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIDragRotate);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIDragRotate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceIconImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceIconImage);

}  // namespace Sunmeadow
