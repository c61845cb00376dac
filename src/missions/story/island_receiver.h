#pragma once

// A resource receiver of the island as the missions see it: the world object that unlocks a
// product once the resources it asks for are delivered to it. The island's missions set lists
// the level's receivers through this narrow base, which an adapter component of this area
// implements over the production area's receivers (a test island through fakes).

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"

namespace Game {

class IslandReceiver : public Engine::Behaviour {
public:
    // The id of the receiver's storage, under which the save records its purchase and deliveries.
    virtual const std::string& Id() const = 0;

    // The product it unlocks.
    virtual const std::string& ProductId() const = 0;

    // Everything it asks for was delivered: the building is bought.
    virtual bool IsFull() const = 0;

    // The resources it asks for, whole.
    virtual std::vector<ResourceSet> Price() const = 0;

    // Locked by a parent object that is not bought yet (as of the last update).
    virtual bool IsLocked() const { return false; }

    virtual void UpdateLockedByParentState() {}

    // Bought a moment ago (its purchase still playing out).
    virtual bool JustPurchased() const { return false; }

    // Raised by the receiver when everything was delivered.
    Runtime::Event<> Full;

    // While set, the experience of buying this receiver goes to the running mission's tutorial
    // experience instead of the player's.
    bool IsLockedByTutorial() const { return _isLockedByTutorial; }

    void SetIsLockedByTutorial(bool value) {
        _isLockedByTutorial = value;
        OnLockedByTutorialChanged(value);
    }

protected:
    // A receiver standing for another area's object passes the lock on to it.
    virtual void OnLockedByTutorialChanged(bool value) { (void)value; }

private:
    bool _isLockedByTutorial = false;
};

RUNTIME_TYPE_NAME(IslandReceiver, "Game.IslandReceiver")

}  // namespace Game
