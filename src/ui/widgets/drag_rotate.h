#pragma once

// Turns a 3D model about its own vertical axis while the player drags across the element: by
// minus the drag's horizontal movement in pixels times the rotation speed times the frame's
// (scaled) delta time, in degrees, so a drag to the right turns it clockwise seen from above.
// Each step is raised in Rotated, and a zero step as the drag ends.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class DragRotate : public Engine::Behaviour,
                   public Engine::UI::IDragHandler,
                   public Engine::UI::IEndDragHandler {
public:
    // The rotation step in degrees; 0 as the drag ends.
    Runtime::Event<float> Rotated;

    // Scene configuration.
    void SetModel(Engine::Ref<Engine::SceneObject> model) { _model = std::move(model); }

    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    template <class Self = DragRotate>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_model", &Self::_model),
                          Runtime::Field("_rotationSpeed", &Self::_rotationSpeed)};
    }

private:
    Engine::Ref<Engine::SceneObject> _model;
    float _rotationSpeed = 10;
};

RUNTIME_TYPE_NAME(DragRotate, "Loomwork.UI.DragRotate")

// The conversions of DragRotate's fields compile once, in drag_rotate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DragRotate);

}  // namespace Loomwork::UI
