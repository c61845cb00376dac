#include "meta_screens/fast_travel/enter_teleport_view.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void EnterTeleportView::Awake() {
    if (_btnClose) {
        _closed = _btnClose->OnClick.Subscribe([this] { Hide(); });
    }
    if (_btnConfirm) {
        _confirmed = _btnConfirm->OnClick.Subscribe([this] { EnterRequested.Raise(); });
    }
    Hide();
}

void EnterTeleportView::Show(const Engine::Vector3& position, int fastTravelPrice) {
    Hide();
    _priceText = "x" + std::to_string(fastTravelPrice);
    if (_txtPrice) {
        _txtPrice->SetText(_priceText);
    }
    if (_viewRoot) {
        _viewRoot->Transform().SetPosition(position);
    }
    SceneObject()->SetActive(true);
    if (_canvas) {
        Engine::UI::UiTweens::Fade(*_canvas, 1, 0.2f)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_canvas.Get());
    }
}

bool EnterTeleportView::IsShown() const {
    return SceneObject()->ActiveInHierarchy();
}

void EnterTeleportView::Hide() {
    if (_canvas) {
        Engine::Tweens::Kill(_canvas.Get());
        _canvas->SetAlpha(0);
    }
    SceneObject()->SetActive(false);
}

void EnterTeleportView::OnDestroy() {
    if (_canvas) {
        Engine::Tweens::Kill(_canvas.Get());
    }
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(EnterTeleportView)
ENGINE_COMPONENT_TYPE(EnterTeleportView)

}  // namespace Game
