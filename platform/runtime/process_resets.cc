#include "platform/runtime/process_resets.h"

#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime/queued_continuations.h"

namespace Runtime {
namespace {

constexpr std::size_t kLayerCount = static_cast<std::size_t>(ResetLayer::Runtime) + 1;

std::array<std::vector<void (*)()>, kLayerCount>& Registered() {
    static std::array<std::vector<void (*)()>, kLayerCount> resets;
    return resets;
}

}  // namespace

bool ProcessResets::Register(ResetLayer layer, void (*reset)()) {
    Registered()[static_cast<std::size_t>(layer)].push_back(reset);
    return true;
}

void ResetProcessState() {
    for (std::vector<void (*)()>& layer : Registered()) {
        // Before each layer goes, the coroutines whose waits ended (before the reset, or by the
        // resets of the layers above) unwind, while the state their frames hold still exists.
        Detail::ResumeQueuedContinuations();
        // By index: state first touched during a reset may register its own reset here.
        for (std::size_t i = 0; i < layer.size(); ++i) {
            layer[i]();
        }
    }
}

}  // namespace Runtime
