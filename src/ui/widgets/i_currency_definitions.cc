/*
 * Keeps the current definitions in one weak slot, which the static functions share and a process
 * reset clears.
 */
#include "ui/widgets/i_currency_definitions.h"

#include "platform/runtime/process_resets.h"

namespace Loomwork::UI {

namespace {

std::weak_ptr<ICurrencyDefinitions>& Slot() {
    static std::weak_ptr<ICurrencyDefinitions> current;
    return current;
}

RUNTIME_PROCESS_RESET(Game, [] { Slot().reset(); });

}  // namespace

std::shared_ptr<ICurrencyDefinitions> ICurrencyDefinitions::Current() {
    return Slot().lock();
}

void ICurrencyDefinitions::Install(const std::shared_ptr<ICurrencyDefinitions>& definitions) {
    Slot() = definitions;
}

void ICurrencyDefinitions::Uninstall(const ICurrencyDefinitions* definitions) {
    // An old HUD that uninstalls after a new one was installed must not clear the new one's slot.
    if (Current().get() == definitions) {
        Slot().reset();
    }
}

}  // namespace Loomwork::UI
