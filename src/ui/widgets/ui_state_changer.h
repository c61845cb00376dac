#pragma once

// Shows whether something is available: a widget tells its changer "available" or not, and the
// changer fades a graphic or swaps a colour scheme. The base does nothing.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class UIStateChanger : public Engine::Behaviour {
public:
    virtual void ChangeState(bool isAvailable) { (void)isAvailable; }
};

RUNTIME_TYPE_NAME(UIStateChanger, "Loomwork.UI.UIStateChanger")

}  // namespace Loomwork::UI
