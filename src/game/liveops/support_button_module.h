#pragma once

// Makes a button the support button: while the module is enabled, a click opens the publisher's
// support page and sends the ticket it gives (SupportServiceHelper::OpenSupportPage).

#include "host/framework/component_module.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class SupportButtonModule final : public Loomwork::ComponentModule<Loomwork::UI::LoomButton> {
public:
    SupportButtonModule()
        : ComponentModule<Loomwork::UI::LoomButton>(Runtime::TypeOf<SupportButtonModule>()) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(SupportButtonModule, "Game.SupportButtonModule")

}  // namespace Game
