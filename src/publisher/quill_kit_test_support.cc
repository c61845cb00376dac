#include "publisher/quill_kit_test_support.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"

namespace QuillKitInternal::Testing {

void StartQuillKit(QuillKitConfig config) {
    Sdk::QuillKitNative::Install();
    if (!Sdk::QuillKitNative::Scripted().remoteConfig) {
        Sdk::QuillKitNative::Scripted().remoteConfig = "{}";
    }
    QuillKit::init(std::move(config));
    // Start-up gets at most 20 pumps, so one that never finishes fails the assertion below instead
    // of hanging the test.
    for (int pump = 0; pump < 20 && !QuillKit::isInitialized(); ++pump) {
        Pump();
    }
    ASSERT_TRUE(QuillKit::isInitialized());
}

void Pump(int times) {
    for (int i = 0; i < times; ++i) {
        Runtime::MainThreadContext::RunPending();
    }
}

void ReceiveRemoteConfig(const std::string& json) {
    Sdk::QuillKitNative::DeliverRemoteConfig(json);
    Pump();
}

std::vector<NativeEvent> TrackedEvents(std::string_view name) {
    std::vector<NativeEvent> events;
    for (const Sdk::QuillKitNative::Call& call : Sdk::QuillKitNative::Calls()) {
        // An empty `name` matches every event. A trackEvent call without exactly nine arguments is
        // skipped, which keeps the indexing below in range.
        if (call.method != "trackEvent" || call.args.size() != 9
            || (!name.empty() && call.args[0] != name)) {
            continue;
        }
        const auto& a = call.args;
        events.push_back({a[0], std::stoll(a[1]), std::stoll(a[2]), std::stoll(a[3]),
                          std::stoll(a[4]), a[5], a[6], a[7], a[8]});
    }
    return events;
}

std::vector<std::string> NativeMethods() {
    std::vector<std::string> methods;
    for (const Sdk::QuillKitNative::Call& call : Sdk::QuillKitNative::Calls()) {
        methods.push_back(call.method);
    }
    return methods;
}

}  // namespace QuillKitInternal::Testing
