#pragma once

// Turns a LoomButton into the language button: it shows the language in use (its native name
// and flag) and, once the player has picked a language in this run, its hint line. A press
// opens the language list; a language chosen there is shown at once.

#include <tuple>

#include "host/framework/component_module.h"
#include "platform/engine/ref.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class LanguageButtonModule final : public Loomwork::ComponentModule<Loomwork::UI::LoomButton> {
public:
    LanguageButtonModule()
        : Loomwork::ComponentModule<Loomwork::UI::LoomButton>(
            Runtime::TypeOf<LanguageButtonModule>()) {}

    // The culture's name and flag (the service's default culture without one) and the hint.
    void Show(const Runtime::CulturePtr& culture);

    template <class Self = LanguageButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mainComponent", &Self::_mainComponent),
                          Field("_icon", &Self::_icon), Field("_name", &Self::_name),
                          Field("_hint", &Self::_hint)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPressed();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _name;
    Engine::Ref<Engine::UI::UIText> _hint;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(LanguageButtonModule, "Game.LanguageButtonModule");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LanguageButtonModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LanguageButtonModule);

}  // namespace Game
