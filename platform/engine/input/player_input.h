#pragma once

// The player's input component: the control scheme in use ("Touch", "Gamepad", "Mouse") and the
// devices paired with the player, described by name ("Gamepad", "VirtualMouse"). While it is
// enabled it follows the player's hands: a control of a device that belongs to another scheme,
// pressed or moved off zero, switches to that scheme with that device alone (a gamepad control
// to "Gamepad", a touch to "Touch", the mouse or the keyboard to "Mouse"); the virtual mouse,
// which the game moves itself, switches nothing. Every change of the scheme or the devices
// raises ControlsChanged. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {

class PlayerInput final : public Behaviour {
public:
    const std::string& CurrentControlScheme() const { return _scheme; }

    const std::vector<std::string>& Devices() const { return _devices; }

    void SwitchCurrentControlScheme(std::string scheme, std::vector<std::string> devices);

    // Pairs one more device with the player, within the scheme in use: no change is raised, as
    // the scheme's own users pair their devices while they hear of the change. Nothing for a
    // device paired already.
    void PairDevice(std::string device);

    Runtime::Event<PlayerInput&> ControlsChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnControlActuated(std::string_view control);

    std::string _scheme;
    std::vector<std::string> _devices;
    Runtime::ScopedSubscription _actuated;
};

RUNTIME_TYPE_NAME(PlayerInput, "Engine.Input.PlayerInput")

}  // namespace Engine::Input
