#pragma once

// What trigger zones can track: a component that announces, with itself, when it is switched
// off, so that a zone it was inside ends the interaction instead of keeping it.

#include "platform/runtime/event.h"

namespace Game {

class ITriggerTarget {
public:
    // Raised with the target when it is switched off (also on its way to destruction).
    virtual Runtime::Event<ITriggerTarget&>& Disabled() = 0;

protected:
    ~ITriggerTarget() = default;
};

}  // namespace Game
