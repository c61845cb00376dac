#pragma once

// The action settings name to offer the running live event's premium pass, for example on a
// locked emblem of the flag editor that the pass unlocks: it opens the event's main screen when
// that is not open and, once it shows, the premium pass's popup over it. Nothing without a
// running event or a premium product.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/scriptable_condition.h"

namespace Game {

class ShowGameEventSuperPremiumScreen final : public ScriptableAction {
public:
    void Execute() override;

    template <class Self = ShowGameEventSuperPremiumScreen>
    static constexpr auto Fields() {
        return std::tuple{};
    }
};

RUNTIME_TYPE_NAME(ShowGameEventSuperPremiumScreen, "Game.ShowGameEventSuperPremiumScreen");

// The fields' conversions compile once, in show_game_event_super_premium_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShowGameEventSuperPremiumScreen);

}  // namespace Game
