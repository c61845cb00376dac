#pragma once

// The condition settings name to ask whether a given live event is running: met while the
// game's controller holds that event as the active one (its content loaded), never while its
// looks are still on the way.

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/scriptable_condition.h"

namespace Game {

class EventInProgressCondition final : public ScriptableCondition {
public:
    EventInProgressCondition() = default;

    explicit EventInProgressCondition(std::string activeEventId)
        : _activeEventId(std::move(activeEventId)) {}

    bool IsMet() const override;

    template <class Self = EventInProgressCondition>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_activeEventId", &Self::_activeEventId)};
    }

private:
    std::string _activeEventId;
};

RUNTIME_TYPE_NAME(EventInProgressCondition, "Game.EventInProgressCondition");

// The fields' conversions compile once, in event_in_progress_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EventInProgressCondition);

}  // namespace Game
