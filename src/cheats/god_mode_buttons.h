#pragma once

// A test scene's invulnerability switches: each button flips its side's god mode of
// CharacterHealth and tints its label green while the mode is on, black once switched off. A
// mode already on when the button wakes turns the label green; one that is off leaves the
// label in its designed colour. The modes live for the process; the buttons only mirror them.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Game {

class GodModeButton : public Engine::Behaviour {
public:
    [[nodiscard]] virtual bool Enabled() const { return _enabled; }

    // Stores the state and tints the label; the same state again does nothing.
    virtual void SetEnabled(bool enabled);

    void SwitchMode() { SetEnabled(!Enabled()); }

    template <class Self = GodModeButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_textImage", &Self::_textImage),
                          Field("_enabled", &Self::_enabled)};
    }

protected:
    void Awake() override;

    // Scene data: protected so that the concrete buttons' field lists reach it.
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _textImage;
    bool _enabled = false;

private:
    Runtime::ScopedSubscription _click;
};

class PlayerGodModeButton final : public GodModeButton {
public:
    [[nodiscard]] bool Enabled() const override;
    void SetEnabled(bool enabled) override;
};

class EnemyGodModeButton final : public GodModeButton {
public:
    [[nodiscard]] bool Enabled() const override;
    void SetEnabled(bool enabled) override;
};

RUNTIME_TYPE_NAME(PlayerGodModeButton, "Game.PlayerGodModeButton")
RUNTIME_TYPE_NAME(EnemyGodModeButton, "Game.EnemyGodModeButton")

}  // namespace Game
