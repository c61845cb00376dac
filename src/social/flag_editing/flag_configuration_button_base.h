#pragma once

// The base of every choice button of a flag editor: the derived button shows its choice and
// reports the player's pick through FlagPartWasSelected.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "social/flag_editing/havenloft_button_data.h"

namespace Game {

class FlagConfigurationButtonBase : public Engine::Behaviour {
public:
    Runtime::Event<const HavenloftButtonData&> FlagPartWasSelected;

    // Shows the choice and keeps `data`.
    virtual void Initialize(const HavenloftButtonData& data) = 0;

    const HavenloftButtonData& Data() const { return _data; }

protected:
    // For the derived buttons, when the player taps one.
    void NotifyFlagPartWasSelected(const HavenloftButtonData& data) {
        FlagPartWasSelected.Raise(data);
    }

    HavenloftButtonData _data;
};

RUNTIME_TYPE_NAME(FlagConfigurationButtonBase, "Game.FlagConfigurationButtonBase")

}  // namespace Game
