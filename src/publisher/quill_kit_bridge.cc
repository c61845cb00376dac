/*
 * Carries calls to the native library and keeps failures from reaching the caller. An event is
 * posted to the main thread, where it is first echoed to the game's hook and then sent through the
 * guarded native call. Exceptions from either step end up as log lines.
 */
#include "publisher/quill_kit_bridge.h"

#include <exception>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/quill_kit.h"

namespace QuillKitInternal {

void QuillKitBridge::LogError(const std::string& message) {
    Runtime::Console::LogError("[QuillKit Engine][Error]: " + message);
}

// An empty result means the call threw. A native null is still a value, so Query can tell the two
// apart.
std::optional<Engine::JavaValue> QuillKitBridge::CallGuarded(const std::string& method,
                                                             std::vector<Engine::JavaValue> args) {
    try {
        return Engine::AndroidJavaClass(kClassName).CallStaticAnswer(method, std::move(args));
    } catch (...) {
        LogError(Runtime::ExceptionMessage(std::current_exception()));
        return std::nullopt;
    }
}

void QKBridgeManager::EchoEvent(const std::string& name, const std::function<std::string()>& data) {
    const auto& hook = QuillKit::config().eventTracked;
    if (!hook) {
        return;
    }
    // The data is built inside the try as well, so a failure while making the JSON is logged like
    // a failing hook.
    try {
        hook(name, data());
    } catch (...) {
        Runtime::Console::LogWarning("[QKBridgeManager] EventTracked callback exception: "
                                     + Runtime::ExceptionMessage(std::current_exception()));
    }
}

void QKBridgeManager::TrackEvent(const std::string& eventName, const std::string& tag,
                                 std::int64_t param1, std::int64_t param2, std::int64_t param3,
                                 const std::string& extra1, const std::string& extra2,
                                 const std::string& context) {
    // Captures by copy, because the reference parameters may be gone when the posted task runs.
    QKThreadService::RunOnMainThread([=] {
        // Capturing by reference is enough here: EchoEvent uses the function before it returns.
        EchoEvent(eventName, [&] {
            return Runtime::JsonObjectText()
                .Add("param1", param1)
                .Add("param2", param2)
                .Add("param3", param3)
                .Add("param4", 0)
                .Add("extra1", extra1)
                .Add("extra2", extra2)
                .Add("tag", tag)
                .Add("context", context)
                .Text();
        });
        // The arguments are positional, with the constant 0 as param4. The casts pick the long
        // long alternative of JavaValue, as int64_t may be plain long.
        QuillKitBridge::Call("trackEvent",
                             {eventName, static_cast<long long>(param1),
                              static_cast<long long>(param2), static_cast<long long>(param3), 0LL,
                              extra1, extra2, tag, context});
    });
}

}  // namespace QuillKitInternal
