/*
 * A click runs SwitchMode, which negates Enabled and hands the result to SetEnabled. The concrete
 * buttons override both, so the mode is read from and written to CharacterHealth, while the base
 * keeps _enabled as the state last shown by the label.
 */
#include "cheats/god_mode_buttons.h"

#include "platform/engine/color.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "player/character_health.h"

namespace Game {

void GodModeButton::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    if (_textImage) {
        _textImage->SetColor(enabled ? Engine::Color::Green() : Engine::Color::Black());
    }
}

void GodModeButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe(this, &GodModeButton::SwitchMode);
    }
    // Both calls are virtual: the current mode is written back unchanged, and the label is tinted
    // only if it differs from _enabled.
    SetEnabled(Enabled());
}

bool PlayerGodModeButton::Enabled() const {
    return CharacterHealth::PlayerGodMode();
}

void PlayerGodModeButton::SetEnabled(bool enabled) {
    CharacterHealth::SetPlayerGodMode(enabled);
    GodModeButton::SetEnabled(enabled);
}

bool EnemyGodModeButton::Enabled() const {
    return CharacterHealth::EnemyGodMode();
}

void EnemyGodModeButton::SetEnabled(bool enabled) {
    CharacterHealth::SetEnemyGodMode(enabled);
    GodModeButton::SetEnabled(enabled);
}

}  // namespace Game
