#include "platform/engine/android_java.h"

#include <algorithm>
#include <map>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct Bridge {
    std::map<std::string, std::vector<std::string>> classes;
    std::vector<AndroidJavaBridge::StaticCall> calls;
};

Bridge& GetBridge() {
    static Bridge bridge;
    return bridge;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { GetBridge() = Bridge(); });

JavaValue AndroidJavaProxy::Invoke(const std::string& methodName, const std::vector<JavaValue>&) {
    throw AndroidJavaException("No such proxy method: " + _javaInterface + "." + methodName);
}

void AndroidJavaClass::CallStatic(const std::string& methodName,
                                  std::vector<JavaValue> args) const {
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
    bridge.calls.push_back({_className, methodName, std::move(args)});
}

void AndroidJavaBridge::DefineClass(const std::string& className,
                                    std::vector<std::string> staticMethods) {
    GetBridge().classes[className] = std::move(staticMethods);
}

const std::vector<AndroidJavaBridge::StaticCall>& AndroidJavaBridge::StaticCalls() {
    return GetBridge().calls;
}

}  // namespace Engine
