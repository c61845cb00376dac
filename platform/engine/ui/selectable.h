#pragma once

// The base of UI controls that the player presses: an interactable flag, a transition mode and
// the pressed state that pointer-down and pointer-up events of the primary button move.
//
// A control is interactable when its own flag is on and no enabled canvas group on its object or
// above it says otherwise. The event system (or a test acting as one) calls the pointer handlers;
// derived controls extend them and call these.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Selectable : public Behaviour {
public:
    // How the control shows its state; the stand-in records it and draws nothing.
    enum class Transition : std::int32_t {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
        Animation = 3,
    };

    bool Interactable() const { return _interactable; }

    void SetInteractable(bool value) { _interactable = value; }

    // The own flag, and every canvas group from this object up allows interaction.
    bool IsInteractable() const;

    enum Transition TransitionMode() const { return _transition; }

    void SetTransition(enum Transition transition) { _transition = transition; }

    // Held down by the primary button.
    bool IsPointerDown() const { return _isPointerDown; }

    virtual void OnPointerDown(const PointerEventData& eventData);
    virtual void OnPointerUp(const PointerEventData& eventData);

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    enum Transition _transition = Transition::ColorTint;
    bool _isPointerDown = false;
};

RUNTIME_TYPE_NAME(Selectable, "Engine.UI.Selectable")

}  // namespace Engine::UI
