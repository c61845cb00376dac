#pragma once

// The hero-facing trigger zones: PlayerTrigger reports each entry and exit of the hero;
// PlayerActionTrigger and PlayerBoatActionTrigger fire once in their life, for the hero on foot
// and for the hero's boat, on contact or when a script triggers them.
//
// The hero and the boat belong to a later area; zones see them through the world layer's
// abstract components (PlayerCharacterTarget, PlayerBoatTarget), which those derive from.

#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/behaviour_trigger.h"

namespace Game {

// The hero as trigger zones track it: a component on the hero's object (the hero's template
// carries one), so zones of this layer find the hero without knowing its class.
class PlayerCharacterTarget : public TrackableBehaviour {};

RUNTIME_TYPE_NAME(PlayerCharacterTarget, "Game.PlayerCharacterTarget");

// The hero's zones share one compiled base, in player_triggers.cc.
extern template class BehaviourTrigger<PlayerCharacterTarget>;

// The hero's boat as trigger zones and the intro's script see it.
class PlayerBoatTarget : public TrackableBehaviour {
public:
    Runtime::Event<> PlayerGotOnBoat;

    // The top speed it steers at.
    virtual float Speed() const = 0;
    // Stands still until steered again.
    virtual void Stop() = 0;
};

RUNTIME_TYPE_NAME(PlayerBoatTarget, "Game.PlayerBoatTarget");

class PlayerTrigger : public BehaviourTrigger<PlayerCharacterTarget> {
public:
    // True when the hero entered, false when it left.
    Runtime::Event<bool> Triggered;

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;
};

RUNTIME_TYPE_NAME(PlayerTrigger, "Game.PlayerTrigger");

// Fires once with what came in: the hero or its boat.
template <class Target>
class ActionTrigger : public BehaviourTrigger<Target> {
public:
    Runtime::Event<Target&> Triggered;

    // Fires as a contact would, for scripts.
    void Trigger(Target& target) {
        if (!_triggered) {
            _triggered = true;
            Triggered.Raise(target);
        }
    }

    bool WasTriggered() const { return _triggered; }

protected:
    void OnBeginInteraction(Target& target) override {
        BehaviourTrigger<Target>::OnBeginInteraction(target);
        Trigger(target);
    }

private:
    // Never cleared, also not by disabling and enabling the zone.
    bool _triggered = false;
};

class PlayerActionTrigger : public ActionTrigger<PlayerCharacterTarget> {};

RUNTIME_TYPE_NAME(PlayerActionTrigger, "Game.PlayerActionTrigger");

class PlayerBoatActionTrigger : public ActionTrigger<PlayerBoatTarget> {};

RUNTIME_TYPE_NAME(PlayerBoatActionTrigger, "Game.PlayerBoatActionTrigger");

}  // namespace Game
