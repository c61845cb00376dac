#pragma once

// Applies one fixed skin through a button's state module, when Apply is called.

#include <utility>

#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/button_skin.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/loom_button_module.h"

namespace Loomwork::UI {

class ButtonSkinModule : public LoomButtonModule {
public:
    ButtonSkinModule() : LoomButtonModule(Runtime::TypeOf<ButtonSkinModule>()) {}

    void Apply() { _stateModule->ApplySkin(_skin); }

    // Scene configuration.
    void SetSkin(Engine::Ref<ButtonStateModule> stateModule, ButtonSkin skin) {
        _stateModule = std::move(stateModule);
        _skin = skin;
    }

private:
    Engine::Ref<ButtonStateModule> _stateModule;
    ButtonSkin _skin;
};

RUNTIME_TYPE_NAME(ButtonSkinModule, "Loomwork.UI.ButtonSkinModule")

}  // namespace Loomwork::UI
