#pragma once

// The publisher SDK's way to its native library. QuillKitBridge calls the static methods of the
// native class "quillbay.bridge.engine.QuillKitBridge" by name, on the calling thread; a call
// that fails on the native side (a missing class or method, an answer of another type) is logged
// "[QuillKit Engine][Error]: ..." and answers its type's default, so no bridge failure reaches a
// caller. QKBridgeManager posts each call to the main thread (queries wait for their answer) and
// echoes each event to the configuration's eventTracked hook before it goes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/android_java.h"
#include "publisher/qk_thread_service.h"

namespace QuillKitInternal {

class QuillKitBridge {
public:
    static constexpr const char* kClassName = "quillbay.bridge.engine.QuillKitBridge";

    static void Call(const std::string& method, std::vector<Engine::JavaValue> args = {}) {
        (void)CallGuarded(method, std::move(args));
    }

    template <class R>
    static R Query(const std::string& method, std::vector<Engine::JavaValue> args = {}) {
        std::optional<Engine::JavaValue> answer = CallGuarded(method, std::move(args));
        if (!answer) {
            return R{};
        }
        if constexpr (std::is_same_v<R, std::string>) {
            if (std::holds_alternative<std::monostate>(*answer)) {
                return {};
            }
        }
        if (R* value = std::get_if<R>(&*answer)) {
            return std::move(*value);
        }
        LogError("Unexpected answer of " + method);
        return R{};
    }

    // "[QuillKit Engine][Error]: " + message, on the engine log.
    static void LogError(const std::string& message);

private:
    // None when the call failed (logged).
    static std::optional<Engine::JavaValue> CallGuarded(const std::string& method,
                                                        std::vector<Engine::JavaValue> args);
};

class QKBridgeManager {
public:
    static void Post(std::string method, std::vector<Engine::JavaValue> args = {}) {
        QKThreadService::RunOnMainThread(
            [method = std::move(method), args = std::move(args)]() mutable {
                QuillKitBridge::Call(method, std::move(args));
            });
    }

    template <class R>
    static R Ask(std::string method, std::vector<Engine::JavaValue> args = {}) {
        return QKThreadService::RunOnMainThreadWithResult<R>(
            [method = std::move(method), args = std::move(args)]() mutable {
                return QuillKitBridge::Query<R>(method, std::move(args));
            });
    }

    // Native "trackEvent"(name, param1, param2, param3, param4 0, extra1, extra2, tag, context),
    // after the eventTracked echo (a failing hook is logged as a warning and the event still
    // goes).
    static void TrackEvent(const std::string& eventName, const std::string& tag,
                           std::int64_t param1, std::int64_t param2, std::int64_t param3,
                           const std::string& extra1, const std::string& extra2,
                           const std::string& context);

    // Raises eventTracked, when set, with `name` and the JSON object `data` makes.
    static void EchoEvent(const std::string& name, const std::function<std::string()>& data);
};

}  // namespace QuillKitInternal
