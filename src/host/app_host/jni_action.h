/*
 * Turns untyped calls from Java into typed C++ calls. Each Invoke sends method names other than
 * `onInvoke` to the base proxy; the rest go through CallWith, which checks the argument count and
 * converts each value with FromJava before any callback or OnInvoke runs. A wrong count or type
 * therefore surfaces as an exception with no user code started. The JSON classes add a decoding
 * step between the conversion and the user's code.
 */
#pragma once

// Callback objects the platform's Java side sees as implementations of a Java interface; its
// calls of `onInvoke` arrive here. The plain classes call their callback when present; the proxy
// classes leave `OnInvoke` to a subclass. The JSON variants decode their payload into a T first
// (the plain one only when it has a callback).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/app_host/json_rpc_utils.h"
#include "platform/engine/android_java.h"
#include "platform/runtime/exception.h"

namespace Halden::InteropServices::AndroidJni {

namespace Detail {

// Takes the value out only when it holds exactly a T; nothing is converted between types, so a
// string passed where an int is expected ends in the exception below.
template <class T>
T FromJava(const Engine::JavaValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A Java null string arrives as no value.
        if (std::holds_alternative<std::monostate>(value)) {
            return {};
        }
    }
    // The pointer form of get_if yields null on a mismatch instead of throwing the standard
    // library's own exception, so callers see the runtime's InvalidCastException.
    if (const T* typed = std::get_if<T>(&value)) {
        return *typed;
    }
    throw Runtime::InvalidCastException();
}

// Calls `callback` with the arguments of an `onInvoke` call, converted to Args.
template <class... Args, class Callback>
void CallWith(const std::vector<Engine::JavaValue>& args, const Callback& callback) {
    // Guards the indexing below, which has no bounds check. With Args of int and std::string and
    // one value given, the message reads "onInvoke takes 2 arguments, 1 were given."
    if (args.size() != sizeof...(Args)) {
        throw Engine::AndroidJavaException("onInvoke takes " + std::to_string(sizeof...(Args))
                                           + " arguments, " + std::to_string(args.size())
                                           + " were given.");
    }
    // The index pack pairs each type with its position: for int and std::string this becomes
    // callback(FromJava<int>(args[0]), FromJava<std::string>(args[1])). All conversions finish
    // before the callback's body starts, though their order among themselves is unspecified.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        callback(FromJava<Args>(args[I])...);
    }
    (std::index_sequence_for<Args...>{});
}

inline bool IsOnInvoke(const std::string& methodName) {
    return methodName == "onInvoke";
}

}  // namespace Detail

// Defaults for the constructors that take no interface name; the others pass on the name they are
// given.
inline constexpr const char* kJniActionInterface = "io.halden.foundation.interop.JniAction";
inline constexpr const char* kIntJniActionInterface = "io.halden.foundation.interop.IntJniAction";
inline constexpr const char* kStringJniActionInterface =
    "io.halden.foundation.interop.StringJniAction";
inline constexpr const char* kJsonRpcJniActionInterface =
    "io.halden.foundation.interop.JsonRpcJniAction";

// The parameter list fixes both the callback's signature and the number and types of Java
// arguments that a call must bring.
template <class... Args>
class JniAction : public Engine::AndroidJavaProxy {
public:
    using Callback = std::function<void(Args...)>;

    JniAction(std::string interfaceName, Callback callback)
        : AndroidJavaProxy(std::move(interfaceName))
        , _callback(std::move(callback)) {}

    // Exists only for the form without arguments; with parameters there is no default interface
    // here, so the caller has to name one.
    explicit JniAction(Callback callback) requires(sizeof...(Args) == 0)
        : JniAction(kJniActionInterface, std::move(callback)) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override {
        if (!Detail::IsOnInvoke(methodName)) {
            return AndroidJavaProxy::Invoke(methodName, args);
        }
        // Without a callback the arguments are not examined at all, so neither a wrong count nor a
        // wrong type throws.
        if (_callback) {
            Detail::CallWith<Args...>(args, _callback);
        }
        return {};
    }

private:
    // Kept as long as this object, so anything the callback captures by reference must still exist
    // whenever Java calls.
    Callback _callback;
};

class IntJniAction : public JniAction<int> {
public:
    explicit IntJniAction(Callback callback)
        : JniAction(kIntJniActionInterface, std::move(callback)) {}

    IntJniAction(std::string interfaceName, Callback callback)
        : JniAction(std::move(interfaceName), std::move(callback)) {}
};

class StringJniAction : public JniAction<std::string> {
public:
    explicit StringJniAction(Callback callback)
        : JniAction(kStringJniActionInterface, std::move(callback)) {}

    StringJniAction(std::string interfaceName, Callback callback)
        : JniAction(std::move(interfaceName), std::move(callback)) {}
};

// With no callback that could be absent, every `onInvoke` call has its arguments checked and
// converted before it reaches the subclass.
template <class... Args>
class JniActionProxy : public Engine::AndroidJavaProxy {
public:
    explicit JniActionProxy(std::string interfaceName)
        : AndroidJavaProxy(std::move(interfaceName)) {}

    JniActionProxy() requires(sizeof...(Args) == 0) : JniActionProxy(kJniActionInterface) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override {
        if (!Detail::IsOnInvoke(methodName)) {
            return AndroidJavaProxy::Invoke(methodName, args);
        }
        // The lambda's parameters are its own copies, so moving them into OnInvoke saves a further
        // copy and leaves `args` untouched.
        Detail::CallWith<Args...>(args, [this](Args... values) { OnInvoke(std::move(values)...); });
        return {};
    }

protected:
    virtual void OnInvoke(Args... args) = 0;
};

class IntJniActionProxy : public JniActionProxy<int> {
public:
    IntJniActionProxy() : JniActionProxy(kIntJniActionInterface) {}

    explicit IntJniActionProxy(std::string interfaceName)
        : JniActionProxy(std::move(interfaceName)) {}
};

class StringJniActionProxy : public JniActionProxy<std::string> {
public:
    StringJniActionProxy() : JniActionProxy(kStringJniActionInterface) {}

    explicit StringJniActionProxy(std::string interfaceName)
        : JniActionProxy(std::move(interfaceName)) {}
};

// onInvoke(int code, String json): the callback receives the code and the decoded data.
template <class T>
class JsonRpcJniAction : public Engine::AndroidJavaProxy {
public:
    explicit JsonRpcJniAction(JsonRpcAction<T> callback)
        : JsonRpcJniAction(kJsonRpcJniActionInterface, std::move(callback)) {}

    JsonRpcJniAction(std::string interfaceName, JsonRpcAction<T> callback)
        : AndroidJavaProxy(std::move(interfaceName))
        , _callback(std::move(callback)) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override {
        if (!Detail::IsOnInvoke(methodName)) {
            return AndroidJavaProxy::Invoke(methodName, args);
        }
        // Tested before decoding, so the JSON is parsed only when someone will receive it.
        if (_callback) {
            Detail::CallWith<int, std::string>(args, [this](int code, const std::string& json) {
                // A payload that fails to decode throws here, before the callback is entered, so
                // the code is not delivered either.
                _callback(code, JsonRpcUtils::DeserializeJsonObject<T>(json));
            });
        }
        return {};
    }

private:
    JsonRpcAction<T> _callback;
};

// Decodes on every `onInvoke` call, so a malformed payload throws even when the subclass would
// ignore the data.
template <class T>
class JsonRpcJniActionProxy : public Engine::AndroidJavaProxy {
public:
    JsonRpcJniActionProxy() : AndroidJavaProxy(kJsonRpcJniActionInterface) {}

    explicit JsonRpcJniActionProxy(std::string interfaceName)
        : AndroidJavaProxy(std::move(interfaceName)) {}

    Engine::JavaValue Invoke(const std::string& methodName,
                             const std::vector<Engine::JavaValue>& args) override {
        if (!Detail::IsOnInvoke(methodName)) {
            return AndroidJavaProxy::Invoke(methodName, args);
        }
        Detail::CallWith<int, std::string>(args, [this](int code, const std::string& json) {
            OnInvoke(code, JsonRpcUtils::DeserializeJsonObject<T>(json));
        });
        return {};
    }

protected:
    // An implementation should check `data` before use, as it is null when the Java side sent a
    // null payload.
    virtual void OnInvoke(int code, std::shared_ptr<T> data) = 0;
};

}  // namespace Halden::InteropServices::AndroidJni
