/*
 * Holds one identifier string for the whole process, which a process reset sets back to the "n/a"
 * default.
 */
#include "platform/engine/device_identity.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

std::string& Identifier() {
    static std::string identifier = DeviceIdentity::NotAvailable;
    return identifier;
}

RUNTIME_PROCESS_RESET(Engine, [] { Identifier() = DeviceIdentity::NotAvailable; });

}  // namespace

const std::string& DeviceIdentity::UniqueIdentifier() {
    return Identifier();
}

// References handed out earlier by UniqueIdentifier see the new value too.
void DeviceIdentity::SetUniqueIdentifier(std::string identifier) {
    Identifier() = std::move(identifier);
}

}  // namespace Engine
