/*
 * Counts the emitters that stay broken and switches scene objects once all of them do. OnEnable
 * counts those already broken and subscribes to the rest, OnStayBroken adds each later one, and
 * both end in CheckCompletion, which compares the count with the size of the list. Disabling drops
 * the subscriptions, so each enabling counts afresh from the emitters' own status.
 */
#include "production/dismantlable_resource_emitter_group.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

namespace {

const GameSettings::DismantlableResourceSettings& Settings() {
    return GameSettings::Get().GetDismantlableResourceSettings();
}

}  // namespace

bool DismantlableResourceEmitterGroup::IsDisabled() const {
    if (!Settings().Enabled()) {
        return true;
    }
    return _receiver && _receiver->IsFull();
}

void DismantlableResourceEmitterGroup::OnEnable() {
    if (IsDisabled()) {
        SceneObject()->SetActive(false);
        return;
    }
    _collected = 0;
    for (const Engine::Ref<BaseResourceEmitter>& emitter : _emitters) {
        if (!emitter) {
            continue;
        }
        // An emitter that is already broken is counted now instead of being waited for. One that
        // can grow back is neither counted nor watched, so it keeps the group from completing.
        if (emitter->HasDontReviveStatus()) {
            ++_collected;
        } else if (emitter->DontRevive()) {
            // The map owns the subscription; erasing the entry ends it.
            _stayBroken[emitter.Get()] = emitter->DontReviveStatisActivated.Subscribe(
                this, &DismantlableResourceEmitterGroup::OnStayBroken);
            emitter->SetDropResourceEveryPart(Settings().DropResourceEveryPart());
        }
    }
    CheckCompletion();
}

void DismantlableResourceEmitterGroup::OnDisable() {
    _stayBroken.clear();
}

void DismantlableResourceEmitterGroup::OnStayBroken(BaseResourceEmitter& emitter) {
    // Ended before the count goes up, so each emitter adds at most one.
    _stayBroken.erase(&emitter);
    ++_collected;
    CheckCompletion();
}

void DismantlableResourceEmitterGroup::CheckCompletion() {
    const bool done = _collected == static_cast<int>(_emitters.size());
    // The empty optional equals neither true nor false, so the first check always goes on and puts
    // the objects in their starting state. With two emitters, 0 of 2 sets that state, 1 of 2
    // returns here and 2 of 2 completes.
    if (_isCompleted == done) {
        return;
    }
    // Stored before the event so that listeners already see IsCompleted as true.
    _isCompleted = done;
    for (const Engine::Ref<Engine::SceneObject>& object : _objectsToEnable) {
        if (object) {
            object->SetActive(done);
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& object : _objectsToDisable) {
        if (object) {
            object->SetActive(!done);
        }
    }
    if (done) {
        Completed.Raise(*this);
        SceneObject()->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(DismantlableResourceEmitterGroup)

void RegisterDismantlableResourceEmitterGroupComponentTypes() {
    Engine::ComponentTypes::Register<DismantlableResourceEmitterGroup>();
}

}  // namespace Game
