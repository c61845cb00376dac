#pragma once

// The saved production timer of a resource mine, with the mine's production multiplier.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/resource_type.h"
#include "save/time_container.h"

namespace Game {

class ResourceMineContainer : public TimeContainer {
public:
    ResourceMineContainer() = default;

    explicit ResourceMineContainer(const TimeContainer& timer) : TimeContainer(timer) {}

    float Multiplier() const { return _multiplier; }

    void SetMultiplier(float value) { _multiplier = value; }

    // Credits the mine's output for the time that passed to `storage` of the current save: the
    // multiplier times every whole interval elapsed, truncated, in one call that the free place
    // caps; the remainder stays on the timer. Nothing happens without an interval, a multiplier
    // or free place, so a full storage lets the time accumulate. The count is worked out in
    // double and saturated to the largest int, so a long absence with a short interval never
    // wraps.
    void ProcessMineResources(const std::string& storage, ResourceType resourceType,
                              const std::string& placement);

    bool operator==(const ResourceMineContainer&) const = default;

    template <class Self = ResourceMineContainer>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TimeContainer, Self>(),
                              std::tuple{Runtime::Field("m", &Self::_multiplier),
                                         Runtime::Alias("_multiplier", &Self::_multiplier)});
    }

private:
    float _multiplier = 0;
};

}  // namespace Game
