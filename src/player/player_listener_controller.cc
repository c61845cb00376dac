/*
 * Switches the sound manager's listener off when this component is enabled and on again when it is
 * disabled, and turns its own object to a fixed direction on every update.
 */
#include "player/player_listener_controller.h"

#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/audio_listener.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

namespace {

void EnableSoundManagerListener(bool enabled) {
    const auto sound = Tarn::SoundTarnger::SoundTarnger::Instance();
    // Without a sound manager, or when it has no listener, the switch does nothing.
    if (sound && sound->Listener()) {
        sound->Listener()->SetEnabled(enabled);
    }
}

}  // namespace

void PlayerListenerController::OnEnable() {
    EnableSoundManagerListener(false);
}

void PlayerListenerController::OnDisable() {
    EnableSoundManagerListener(true);
}

void PlayerListenerController::Update() {
    // Repeated on each update because the hero's turning would otherwise carry the listener with
    // it.
    Transform().SetForward(_worldOrientation);
}

RUNTIME_RECORD_CONVERSIONS(PlayerListenerController)

void RegisterPlayerListenerControllerComponentTypes() {
    Engine::ComponentTypes::Register<PlayerListenerController>();
}

}  // namespace Game
