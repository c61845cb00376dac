#pragma once

// A set of emitters that never grow back (rubble around a building site). Once every one of
// them is listed as staying broken the group completes: it switches its objects (those to
// enable on, those to disable off), raises Completed and hides itself. A group whose emitters
// were all used up in an earlier visit completes as soon as it is enabled. With the feature off
// in the settings, or its receiver already bought, the group hides itself without counting.

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

// Declared only: the emitters' and the receivers' headers name the group in turn.
class BaseResourceEmitter;
class LimitedResourceReceiverBase;

class DismantlableResourceEmitterGroup final : public Engine::Behaviour {
public:
    Runtime::Event<DismantlableResourceEmitterGroup&> Completed;

    bool IsCompleted() const { return _isCompleted.value_or(false); }

    // Switched off by the settings, or its receiver is bought.
    bool IsDisabled() const;

    int CollectedCount() const { return _collected; }

    void SetParts(std::vector<Engine::Ref<BaseResourceEmitter>> emitters,
                  std::vector<Engine::Ref<Engine::SceneObject>> objectsToEnable,
                  std::vector<Engine::Ref<Engine::SceneObject>> objectsToDisable,
                  Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _emitters = std::move(emitters);
        _objectsToEnable = std::move(objectsToEnable);
        _objectsToDisable = std::move(objectsToDisable);
        _receiver = std::move(receiver);
    }

    template <class Self = DismantlableResourceEmitterGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_emitters", &Self::_emitters),
                          Field("_objectsToEnable", &Self::_objectsToEnable),
                          Field("_objectsToDisable", &Self::_objectsToDisable),
                          Field("_receiver", &Self::_receiver)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStayBroken(BaseResourceEmitter& emitter);
    void CheckCompletion();

    std::vector<Engine::Ref<BaseResourceEmitter>> _emitters;
    // The emitters that may stay broken, until they do.
    std::map<const BaseResourceEmitter*, Runtime::ScopedSubscription> _stayBroken;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToEnable;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;
    Engine::Ref<LimitedResourceReceiverBase> _receiver;

    int _collected = 0;
    // None before the first completion check.
    std::optional<bool> _isCompleted;
};

RUNTIME_TYPE_NAME(DismantlableResourceEmitterGroup, "Game.DismantlableResourceEmitterGroup")

// The conversions of DismantlableResourceEmitterGroup's fields compile once, in
// dismantlable_resource_emitter_group.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DismantlableResourceEmitterGroup);

}  // namespace Game
