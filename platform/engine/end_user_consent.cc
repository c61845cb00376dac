/*
 * Holds one consent record for the whole process; a process reset makes both statuses unspecified
 * again.
 */
#include "platform/engine/end_user_consent.h"

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

ConsentRecord& ConsentHeld() {
    static ConsentRecord record;
    return record;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ConsentHeld() = ConsentRecord{}; });

ConsentRecord EndUserConsent::GetConsentRecord() {
    return ConsentHeld();
}

// Replaces both statuses, so changing one means reading the record first.
void EndUserConsent::SetConsentRecord(const ConsentRecord& record) {
    ConsentHeld() = record;
}

}  // namespace Engine
