#pragma once

// A free slot's cooldown as the quick skip sees it: the time left until the mission may be
// taken, on the game clock as every other race time, and the elapsed share of the whole
// cooldown (a cooldown of no length reads as ended).

#include <cstdint>
#include <string>

#include "buildings/skip_time_parameters.h"
#include "platform/runtime/date_time.h"

namespace Game::Regatta {

class RegattaSkipTimeParameters final : public IQuickSkipParameters {
public:
    static constexpr const char* Placement = "regatta_mission_skip_timer";

    RegattaSkipTimeParameters(std::int64_t totalSeconds, Runtime::DateTime endTime)
        : _totalSeconds(totalSeconds)
        , _endTime(endTime) {}

    std::string GetPlacement() const override { return Placement; }

    float GetProgress() const override;
    Runtime::TimeSpan GetTimeLeft() const override;

private:
    std::int64_t _totalSeconds;
    Runtime::DateTime _endTime;
};

}  // namespace Game::Regatta
