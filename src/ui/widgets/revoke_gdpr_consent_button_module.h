#pragma once

// Turns a LoomButton into the button that revokes the player's privacy consent with the
// publisher SDK. Shown only where privacy rules apply (the SDK's answer when the module wakes;
// no answer counts as not applicable), together with an optional holder object. A click revokes
// the consent and hides the button for the rest of the screen's life.

#include <tuple>
#include <utility>

#include "host/framework/component_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class RevokeGdprConsentButtonModule final : public ComponentModule<LoomButton> {
public:
    RevokeGdprConsentButtonModule()
        : ComponentModule<LoomButton>(Runtime::TypeOf<RevokeGdprConsentButtonModule>()) {}

    const Engine::Ref<LoomButton>& Button() const { return MainComponent(); }

    // Scene configuration: shown and hidden with the button.
    void SetButtonHolder(Engine::Ref<Engine::SceneObject> holder) {
        _buttonHolder = std::move(holder);
    }

    template <class Self = RevokeGdprConsentButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mainComponent", &Self::_mainComponent),
                          Field("_buttonHolder", &Self::_buttonHolder)};
    }

protected:
    void Awake() override;

private:
    void SetVisible(bool visible);
    void OnClicked();

    Engine::Ref<Engine::SceneObject> _buttonHolder;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(RevokeGdprConsentButtonModule, "QuillKit.RevokeGdprConsentButtonModule")

}  // namespace Loomwork::UI
