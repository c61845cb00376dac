#include "platform/engine/end_user_consent.h"

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

ConsentRecord& State() {
    static ConsentRecord record;
    return record;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State() = ConsentRecord{}; });

ConsentRecord EndUserConsent::GetConsentRecord() {
    return State();
}

void EndUserConsent::SetConsentRecord(const ConsentRecord& record) {
    State() = record;
}

}  // namespace Engine
