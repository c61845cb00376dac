#pragma once

// A stand-in of the engine's bridge to the Android platform's Java side, for a machine without
// it. Java classes are declared with the static methods they have; every static call made is
// recorded; interface proxies are objects the Java side calls back, and tests call them through
// Invoke as the Java side would.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/exception.h"

namespace Engine {

class AndroidJavaProxy;

// A value passed across the bridge (a Java float as float).
using JavaValue = std::variant<std::monostate, bool, int, long long, float, std::string,
                               std::shared_ptr<AndroidJavaProxy>>;

// A failure on the Java side: a missing class or method, a call the proxy does not have.
class AndroidJavaException : public Runtime::Exception {
public:
    using Runtime::Exception::Exception;

    std::string_view TypeName() const override { return "Engine.AndroidJavaException"; }
};

// An object the Java side sees as an implementation of `JavaInterface()`.
class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface)
        : _javaInterface(std::move(javaInterface)) {}

    virtual ~AndroidJavaProxy() = default;

    const std::string& JavaInterface() const { return _javaInterface; }

    // A call from the Java side. Fails with AndroidJavaException for a method the proxy does not
    // implement.
    virtual JavaValue Invoke(const std::string& methodName, const std::vector<JavaValue>& args);

private:
    std::string _javaInterface;
};

// A class on the Java side, for static calls.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    // Fails with AndroidJavaException when the class or the method is missing on the Java side.
    void CallStatic(const std::string& methodName, std::vector<JavaValue> args = {}) const {
        (void)Call(methodName, std::move(args));
    }

    // The same, with the answer as the Java side gave it.
    JavaValue CallStaticAnswer(const std::string& methodName,
                               std::vector<JavaValue> args = {}) const {
        return Call(methodName, std::move(args));
    }

    // The same, for a method that answers: its answer as an R (a text answer of null reads as
    // an empty text); another kind of answer fails with AndroidJavaException.
    template <class R>
    R CallStatic(const std::string& methodName, std::vector<JavaValue> args = {}) const {
        JavaValue answer = Call(methodName, std::move(args));
        if constexpr (std::is_same_v<R, std::string>) {
            if (std::holds_alternative<std::monostate>(answer)) {
                return {};
            }
        }
        if (R* value = std::get_if<R>(&answer)) {
            return std::move(*value);
        }
        throw AndroidJavaException("Unexpected answer of " + _className + "." + methodName);
    }

private:
    JavaValue Call(const std::string& methodName, std::vector<JavaValue> args) const;

    std::string _className;
};

// The Java side of the stand-in.
class AndroidJavaBridge {
public:
    struct StaticCall {
        std::string className;
        std::string methodName;
        std::vector<JavaValue> args;
    };

    using Answer = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    // Makes a class with these static methods exist on the Java side; they answer nothing.
    static void DefineClass(const std::string& className, std::vector<std::string> staticMethods);
    // Makes a static method answer with what `answer` gives (or fail with what it throws); the
    // class and the method come into being when missing.
    static void DefineStaticMethod(const std::string& className, const std::string& methodName,
                                   Answer answer);

    // The static calls made so far, in order.
    static const std::vector<StaticCall>& StaticCalls();
};

}  // namespace Engine
