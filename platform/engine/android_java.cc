/*
 * Plays the Java side in memory: declared classes, their answers and the calls made live in one
 * process-wide record. A static call is checked against the declared classes, recorded, and then
 * answered by the function stored for it, if there is one. Tests declare classes before the code
 * under test calls them and read the recorded calls afterwards.
 */
#include "platform/engine/android_java.h"

#include <algorithm>
#include <map>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct Bridge {
    std::map<std::string, std::vector<std::string>> classes;
    // By class, then method.
    std::map<std::string, std::map<std::string, AndroidJavaBridge::Answer>> answers;
    std::vector<AndroidJavaBridge::StaticCall> calls;
};

// Created on first use, so it is ready even when called during the start-up of other static
// objects.
Bridge& GetBridge() {
    static Bridge bridge;
    return bridge;
}

}  // namespace

// Assigns over the same object, so a reference from StaticCalls() stays valid but sees an empty
// list after a reset.
RUNTIME_PROCESS_RESET(Engine, [] { GetBridge() = Bridge(); });

// The fallback for names an overriding proxy does not handle itself.
JavaValue AndroidJavaProxy::Invoke(const std::string& methodName, const std::vector<JavaValue>&) {
    throw AndroidJavaException("No such proxy method: " + _javaInterface + "." + methodName);
}

JavaValue AndroidJavaClass::Call(const std::string& methodName, std::vector<JavaValue> args) const {
    Bridge& bridge = GetBridge();
    auto found = bridge.classes.find(_className);
    if (found == bridge.classes.end()) {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + _className);
    }
    const auto& methods = found->second;
    if (std::find(methods.begin(), methods.end(), methodName) == methods.end()) {
        throw AndroidJavaException("java.lang.NoSuchMethodError: no static method \"" + methodName
                                   + "\" in class " + _className);
    }
    // Recorded after both checks and before the answer runs: a call to a missing class or method
    // leaves no trace, while one whose answer throws is still listed.
    bridge.calls.push_back({_className, methodName, args});
    auto answers = bridge.answers.find(_className);
    if (answers == bridge.answers.end()) {
        return {};
    }
    auto answer = answers->second.find(methodName);
    // A declared method without an answer gives an empty JavaValue, the bridge's null.
    return answer != answers->second.end() ? answer->second(args) : JavaValue();
}

void AndroidJavaBridge::DefineClass(const std::string& className,
                                    std::vector<std::string> staticMethods) {
    // Replaces the whole method list of a known class but leaves its stored answers, which can be
    // reached again once their method is listed.
    GetBridge().classes[className] = std::move(staticMethods);
}

void AndroidJavaBridge::DefineStaticMethod(const std::string& className,
                                           const std::string& methodName, Answer answer) {
    Bridge& bridge = GetBridge();
    auto& methods = bridge.classes[className];
    // Call looks for the name in the class's list before it looks for an answer, so the method
    // must be in both; the check keeps the list free of duplicates.
    if (std::find(methods.begin(), methods.end(), methodName) == methods.end()) {
        methods.push_back(methodName);
    }
    bridge.answers[className][methodName] = std::move(answer);
}

const std::vector<AndroidJavaBridge::StaticCall>& AndroidJavaBridge::StaticCalls() {
    return GetBridge().calls;
}

}  // namespace Engine
