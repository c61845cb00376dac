/*
 * Keeps the publisher's services in one process-wide slot that SetServices replaces, Services
 * reads and the process reset empties.
 */
#include <utility>

#include "platform/gameserver/i_quillbay_services.h"
#include "platform/runtime/process_resets.h"

namespace Nakama {

namespace {

std::shared_ptr<IQuillbayServices>& Slot() {
    static std::shared_ptr<IQuillbayServices> services;
    return services;
}

RUNTIME_PROCESS_RESET(Runtime, [] { Slot().reset(); });

}  // namespace

// The reference is to the slot itself, so a later SetServices or reset shows through it.
const std::shared_ptr<IQuillbayServices>& QBSInject::Services() {
    return Slot();
}

void QBSInject::SetServices(std::shared_ptr<IQuillbayServices> services) {
    Slot() = std::move(services);
}

}  // namespace Nakama
