#pragma once

// The HUD's button that switches the level between building and breaking pieces: a press flips
// the construction controller's deconstruction mode (its ModeChanged tells the pieces' trigger
// and the emitters) and shows the icon of the new mode. The game session shows the button only
// on levels whose controller offers the deconstruction mode.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Game {

class ConstructionModeButton final : public Engine::Behaviour {
public:
    // Flips the controller's mode, when the level has one, and shows the icon of the mode then.
    void SwitchMode();

    // The deconstruction icon in deconstruction mode, the construction icon otherwise.
    void SwitchIcon(bool deconstructionMode);

    void SetParts(Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::SceneObject> icon,
                  Engine::Ref<Engine::SceneObject> constructionIcon,
                  Engine::Ref<Engine::SceneObject> deconstructionIcon);

    // The deconstruction icon is the one shown.
    [[nodiscard]] bool ShowsDeconstruction() const;

    template <class Self = ConstructionModeButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_icon", &Self::_icon),
                          Field("_constructionIcon", &Self::_constructionIcon),
                          Field("_detructionIcon", &Self::_detructionIcon)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _icon;
    Engine::Ref<Engine::SceneObject> _constructionIcon;
    Engine::Ref<Engine::SceneObject> _detructionIcon;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(ConstructionModeButton, "Game.ConstructionModeButton");

// The conversions of ConstructionModeButton's fields compile once, in construction_mode_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionModeButton);

}  // namespace Game
