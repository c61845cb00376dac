#pragma once

// The callback object the publisher SDK registers with its native library ("setCallback"), seen
// there as "quillbay.bridge.engine.QuillKitBridgeCallback". The native side may call from any
// thread: each call is posted to the main thread before it touches the SDK's state, then goes to
// the manager (start states, remote configuration), the texts (localizations), the ads manager
// (closes) or the configuration's hooks.

#include <string>
#include <vector>

#include "platform/engine/android_java.h"

namespace QuillKitInternal {

class QuillKitBridgeCallbacks final : public Engine::AndroidJavaProxy {
public:
    static constexpr const char* kInterface = "quillbay.bridge.engine.QuillKitBridgeCallback";

    QuillKitBridgeCallbacks() : AndroidJavaProxy(kInterface) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override;
};

}  // namespace QuillKitInternal
