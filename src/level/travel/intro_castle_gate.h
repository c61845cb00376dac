#pragma once

// The castle gate of an intro level: it leads on to the intro level of its index in the
// settings' intro sequence, and past the sequence's end to the home island. No cooldown, no spawn
// point, and never the way back out.

#include <string>
#include <tuple>

#include "level/travel/base_gate.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IntroCastleGate final : public Gate<IslandGate> {
public:
    std::string SkipPlacement() const override { return {}; }

    std::string SkipTicketPlacement() const override { return {}; }

    // Read from the settings on each call; kept so the answer can be a reference.
    const std::string& TargetLevel() const override;

    std::string TargetLevelPoint() const override { return {}; }

    bool IsExit() const override { return false; }

    TimeContainer* Container() const override { return nullptr; }

    void SetIndex(int index) { _index = index; }

    template <class Self = IntroCastleGate>
    static constexpr auto Fields() {
        return std::tuple_cat(Gate<IslandGate>::Fields<Self>(),
                              std::tuple{Runtime::Field("_index", &Self::_index)});
    }

private:
    int _index = 0;
    mutable std::string _targetLevel;
};

RUNTIME_TYPE_NAME(IntroCastleGate, "Game.IntroCastleGate")

// The conversions of IntroCastleGate's fields compile once, in intro_castle_gate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroCastleGate);

}  // namespace Game
