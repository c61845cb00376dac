#pragma once

// What the widgets ask of the HUD about its currencies: the definition (name and icon) at an
// index of its currency list. The HUD manager implements it and installs itself as the current
// one while it exists; without one installed the answer is none. The slot holds the HUD weakly,
// so a HUD gone without uninstalling reads as none too.

#include <memory>

#include "host/framework/currency_definition.h"
#include "platform/engine/ref.h"

namespace Loomwork::UI {

class ICurrencyDefinitions {
public:
    virtual ~ICurrencyDefinitions() = default;

    // None past the end of the list.
    virtual Engine::Ref<CurrencyDefinition> GetCurrencyDefinition(int index) const = 0;

    static std::shared_ptr<ICurrencyDefinitions> Current();
    static void Install(const std::shared_ptr<ICurrencyDefinitions>& definitions);
    // Clears the slot when `definitions` is the current one.
    static void Uninstall(const ICurrencyDefinitions* definitions);
};

}  // namespace Loomwork::UI
