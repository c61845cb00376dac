#pragma once

// A mask that clips its children's graphics to its rectangle while enabled. The headless stand-in
// draws nothing, so only the switch is kept, for the code that turns it on and off.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class RectMask final : public Behaviour {
public:
    template <class Self = RectMask>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled)};
    }
};

RUNTIME_TYPE_NAME(RectMask, "Engine.UI.RectMask")

}  // namespace Engine::UI
