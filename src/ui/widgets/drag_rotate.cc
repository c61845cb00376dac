/*
 * Turns drag events into steps that go first to the model and then to the listeners of Rotated,
 * who get them even when no model is set.
 */
#include "ui/widgets/drag_rotate.h"

#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

void DragRotate::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // With speed 10, a move of 20 pixels in a frame of 0.02 s gives -(20 * 10 * 0.02) = -4.
    const float step = -(eventData.delta.x * _rotationSpeed * Engine::Time::DeltaTime());
    if (_model) {
        _model->Transform().Rotate(Engine::Vector3::Up(), step);
    }
    Rotated.Raise(step);
}

void DragRotate::OnEndDrag(const Engine::UI::PointerEventData& /*eventData*/) {
    Rotated.Raise(0);
}

RUNTIME_RECORD_CONVERSIONS(DragRotate)

}  // namespace Loomwork::UI
