#pragma once

// A stand-in of the engine's bridge to the Android platform's Java side, for a machine without
// it. Java classes are declared with the static methods they have; every static call made is
// recorded; interface proxies are objects the Java side calls back, and tests call them through
// Invoke as the Java side would.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/exception.h"

namespace Engine {

class AndroidJavaProxy;

// A value passed across the bridge.
using JavaValue = std::variant<std::monostate, bool, int, long long, std::string,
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
    void CallStatic(const std::string& methodName, std::vector<JavaValue> args = {}) const;

private:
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

    // Makes a class with these static methods exist on the Java side.
    static void DefineClass(const std::string& className, std::vector<std::string> staticMethods);

    // The static calls made so far, in order.
    static const std::vector<StaticCall>& StaticCalls();
};

}  // namespace Engine
