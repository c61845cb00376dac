#pragma once

// The saved production timer of a resource mine, with the mine's production multiplier.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "save/time_container.h"

namespace Game {

class ResourceMineContainer : public TimeContainer {
public:
    ResourceMineContainer() = default;

    explicit ResourceMineContainer(const TimeContainer& timer) : TimeContainer(timer) {}

    float Multiplier() const { return _multiplier; }

    void SetMultiplier(float value) { _multiplier = value; }

    bool operator==(const ResourceMineContainer&) const = default;

    static constexpr auto Fields() {
        return std::tuple_cat(TimeContainer::Fields(),
                              std::tuple{Runtime::Field("m", &ResourceMineContainer::_multiplier)});
    }

private:
    float _multiplier = 0;
};

}  // namespace Game
