/*
 * Keeps the one shared pulse event, built on first use, and drops its handlers on each process
 * reset.
 */
#include "platform/engine/haptic_device.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

RUNTIME_PROCESS_RESET(Engine, [] { HapticDevice::Played().Clear(); });

Runtime::Event<const HapticPulse&>& HapticDevice::Played() {
    static Runtime::Event<const HapticPulse&> played;
    return played;
}

}  // namespace Engine
