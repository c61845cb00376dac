#pragma once

// Actions wired to emitters in the scenes: the base does nothing; the randomizer reset chooses
// the produce variant of its picker again.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/farm_resource_randomizer.h"

namespace Game {

class ResourceEmitterAction : public Engine::Behaviour {
public:
    virtual void Execute() {}
};

RUNTIME_TYPE_NAME(ResourceEmitterAction, "Game.ResourceEmitterAction")

class ResetRandomizerEmitterAction final : public ResourceEmitterAction {
public:
    void Execute() override {
        if (_randomizer) {
            _randomizer->ResetColorState();
        }
    }

    void SetRandomizer(Engine::Ref<FarmResourceRandomizerColorPicker> randomizer) {
        _randomizer = std::move(randomizer);
    }

    template <class Self = ResetRandomizerEmitterAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_randomizer", &Self::_randomizer)};
    }

private:
    Engine::Ref<FarmResourceRandomizerColorPicker> _randomizer;
};

RUNTIME_TYPE_NAME(ResetRandomizerEmitterAction, "Game.ResetRandomizerEmitterAction")

// The conversions of ResetRandomizerEmitterAction's fields compile once, in
// resource_emitter_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResetRandomizerEmitterAction);

}  // namespace Game
