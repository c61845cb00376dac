#pragma once

// A marker under a main event screen: the resources the screen grants fly from it instead of from
// where the grant was made (the first marker found, inactive ones skipped).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventVfxSpawnPlaceOverride final : public Engine::Behaviour {
public:
    Engine::Vector3 GetSpawnPosition() const;

    template <class Self = GameEventVfxSpawnPlaceOverride>
    static constexpr auto Fields() {
        return std::tuple{};
    }
};

RUNTIME_TYPE_NAME(GameEventVfxSpawnPlaceOverride, "Game.GameEventVfxSpawnPlaceOverride");

// The marker's conversions compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventVfxSpawnPlaceOverride);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventVfxSpawnPlaceOverride);

}  // namespace Game
