#pragma once

// The saved state of one story mission: whether it is completed, whether its start was reported
// to analytics, and the two progress numbers its condition keeps (left out of the document while
// they hold no value).

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Game {

class MissionData {
public:
    bool Completed() const { return _completed; }

    void SetCompleted(bool value) { _completed = value; }

    bool Tracked() const { return _tracked; }

    void SetTracked(bool value) { _tracked = value; }

    const std::optional<std::int32_t>& State() const { return _state; }

    void SetState(std::optional<std::int32_t> value) { _state = value; }

    const std::optional<std::int32_t>& AdditionalState() const { return _additionalState; }

    void SetAdditionalState(std::optional<std::int32_t> value) { _additionalState = value; }

    bool operator==(const MissionData&) const = default;

    template <class Self = MissionData>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("c", &Self::_completed),
            Field("tr", &Self::_tracked),
            Field("s1", &Self::_state, kIgnoreNull),
            Field("s2", &Self::_additionalState, kIgnoreNull),
        };
    }

private:
    bool _completed = false;
    bool _tracked = false;
    std::optional<std::int32_t> _state;
    std::optional<std::int32_t> _additionalState;
};

}  // namespace Game
