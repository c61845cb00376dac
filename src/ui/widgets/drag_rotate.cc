#include "ui/widgets/drag_rotate.h"

#include "platform/engine/time.h"
#include "platform/engine/vector3.h"

namespace Loomwork::UI {

void DragRotate::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_model) {
        _model->Transform().Rotate(Engine::Vector3::Up(), -(eventData.delta.x * _rotationSpeed
                                                            * Engine::Time::DeltaTime()));
    }
}

}  // namespace Loomwork::UI
