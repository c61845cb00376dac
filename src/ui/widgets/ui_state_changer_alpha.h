#pragma once

// A state changer that fades a graphic: alpha 1 when available, the disabled alpha otherwise;
// red, green and blue stay as they are. Nothing happens without a graphic.

#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_state_changer.h"

namespace Loomwork::UI {

class UIStateChangerAlpha : public UIStateChanger {
public:
    void ChangeState(bool isAvailable) override;

    // Scene configuration.
    const Engine::Ref<Engine::UI::MaskableGraphic>& Graphic() const { return _graphic; }

    void SetGraphic(Engine::Ref<Engine::UI::MaskableGraphic> graphic) {
        _graphic = std::move(graphic);
    }

    float DisabledAlpha() const { return _disabledAlpha; }

    void SetDisabledAlpha(float alpha) { _disabledAlpha = alpha; }

private:
    Engine::Ref<Engine::UI::MaskableGraphic> _graphic;
    float _disabledAlpha = 0.3f;
};

RUNTIME_TYPE_NAME(UIStateChangerAlpha, "Loomwork.UI.UIStateChangerAlpha")

}  // namespace Loomwork::UI
