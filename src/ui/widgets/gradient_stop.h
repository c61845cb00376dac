#pragma once

// One stop of a gradient: a colour at a position along it, 0 at the start edge and 1 at the end.
// Gradient images hold their stops as one shared list and notice a new list, not a change made
// inside the current one.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"

namespace Loomwork::UI {

struct GradientStop {
    Engine::Color color;
    float location = 0;

    template <class Self = GradientStop>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("color", &Self::color),
                          Runtime::Field("location", &Self::location)};
    }
};

using GradientStops = std::shared_ptr<std::vector<GradientStop>>;

}  // namespace Loomwork::UI
