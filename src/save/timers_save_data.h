#pragma once

// The generic timer store of world objects: one saved timer per key the caller chooses (for
// example "settlement_lighthouse").

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "save/time_container.h"

namespace Game {

class TimersSaveData {
public:
    Runtime::OrderedMap<std::string, TimeContainer>& Containers() { return containers; }

    template <class Self = TimersSaveData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("containers", &Self::containers)};
    }

private:
    Runtime::OrderedMap<std::string, TimeContainer> containers;
};

}  // namespace Game
