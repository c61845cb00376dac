#pragma once

// Recolours a framework button for an active and an inactive state: setting IsButtonActive
// applies that state's skin, every time (also when the flag does not change). ApplySkin paints
// the frame, side and face images that are set, and every text and icon. Nothing is painted when
// the module loads: the owner sets the state.

#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"
#include "ui/widgets/button_skin.h"
#include "ui/widgets/loom_button_module.h"

namespace Loomwork::UI {

class ButtonStateModule : public LoomButtonModule {
public:
    ButtonStateModule() : LoomButtonModule(Runtime::TypeOf<ButtonStateModule>()) {}

    bool IsButtonActive() const { return _isActive; }

    void SetIsButtonActive(bool active) {
        _isActive = active;
        ApplySkin(active ? _activeState : _inactiveState);
    }

    void ApplySkin(const ButtonSkin& skin);

    // Scene configuration.
    struct Parts {
        Engine::Ref<BaseSpriteImage> stroke;
        Engine::Ref<BaseSpriteImage> side;
        Engine::Ref<BaseSpriteImage> top;
        std::vector<Engine::Ref<Engine::UI::UIText>> texts;
        std::vector<Engine::Ref<Engine::UI::Image>> icons;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetStates(ButtonSkin activeState, ButtonSkin inactiveState) {
        _activeState = activeState;
        _inactiveState = inactiveState;
    }

private:
    Parts _parts;
    ButtonSkin _activeState;
    ButtonSkin _inactiveState;
    bool _isActive = true;
};

RUNTIME_TYPE_NAME(ButtonStateModule, "Loomwork.UI.ButtonStateModule")

}  // namespace Loomwork::UI
