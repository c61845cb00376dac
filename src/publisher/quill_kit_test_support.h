#pragma once

// For tests: the publisher SDK over its native stand-in (platform/sdk/quill_kit_native.h), started
// on main-thread pumps, and what the stand-in received.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/quill_kit_config.h"

namespace QuillKitInternal::Testing {

// Installs the stand-in (its first remote configuration "{}" unless the test scripted one),
// starts the SDK with `config` and pumps the main thread until it is Done.
void StartQuillKit(QuillKitConfig config = {});

// Runs `times` pumps of the main thread's queue.
void Pump(int times = 1);

// A new remote configuration from the native side, handled before this returns.
void ReceiveRemoteConfig(const std::string& json);

// A native "trackEvent" call.
struct NativeEvent {
    std::string name{};
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::int64_t param3 = 0;
    std::int64_t param4 = 0;
    std::string extra1{};
    std::string extra2{};
    std::string tag{};
    std::string context{};

    bool operator==(const NativeEvent&) const = default;
};

// The events the stand-in received, in order; only those named `name` when given.
std::vector<NativeEvent> TrackedEvents(std::string_view name = {});

// The native methods called so far, in order.
std::vector<std::string> NativeMethods();

}  // namespace QuillKitInternal::Testing
