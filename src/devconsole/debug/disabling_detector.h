#pragma once

// Logs "Disabled " and its object's name each time the component stops running, in every
// build: a scene places it on an object whose switching off is to be traced.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class DisablingDetector final : public Engine::Behaviour {
public:
    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void OnDisable() override;
};

RUNTIME_TYPE_NAME(DisablingDetector, "Game.DisablingDetector")

}  // namespace Game
