/*
 * Resolves the calls a file lists into direct function pointers, then runs them when the source's
 * event is raised. Component types fill two static tables, keyed by type name and member name, and
 * those entries must be in place before a file that names them is read. CheckFields looks each
 * name up once and keeps pointers into the tables, OnEnable subscribes through the kept pointer,
 * and Raised walks the resolved list.
 */
#include "platform/engine/scene_calls.h"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "platform/engine/behaviour_type_name.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

struct Method {
    SceneCalls::ArgumentKind kind;
    std::function<void(Component&, const std::string&)> invoke;
};

using Key = std::pair<std::string, std::string>;

// Type information filled at start-up, like the component types themselves.
std::map<Key, std::function<Runtime::ScopedSubscription(Component&, std::function<void()>)>>&
Events() {
    static std::map<Key,
                    std::function<Runtime::ScopedSubscription(Component&, std::function<void()>)>>
        events;
    return events;
}

std::map<Key, Method>& Methods() {
    static std::map<Key, Method> methods;
    return methods;
}

std::string TypeName(const Component& component) {
    const ComponentTypes::Type* type = ComponentTypes::FindOf(component);
    return type != nullptr ? type->name : "an unregistered type";
}

// The whole text has to be consumed, so "12px" fails, as do a leading space or plus sign, which
// from_chars does not take. "nan" and "inf" do parse and are turned away by the isfinite test;
// "1e99" is out of range for a float and comes back as an error.
bool ReadsAsNumber(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && last == end && std::isfinite(value);
}

[[noreturn]] void Fail(const std::string& message) {
    throw Runtime::InvalidDataException(message);
}

}  // namespace

// Registering the same pair again assigns into the existing map node, so a pointer CheckFields
// kept earlier then reaches the new function.
void SceneCalls::AddEvent(std::string type, std::string name, Subscriber subscribe) {
    Events()[{std::move(type), std::move(name)}] = std::move(subscribe);
}

void SceneCalls::AddMethod(std::string type, std::string name, ArgumentKind kind, Invoker invoke) {
    Methods()[{std::move(type), std::move(name)}] = {kind, std::move(invoke)};
}

float SceneCalls::ParseNumber(std::string_view argument) {
    float value = 0;
    ReadsAsNumber(argument, value);
    return value;
}

void SceneCalls::CheckFields() {
    if (!_source) {
        Fail("_source: no component whose event the calls follow");
    }
    const std::string sourceType = TypeName(*_source);
    const auto event = Events().find({sourceType, _event});
    if (event == Events().end()) {
        Fail("_event: " + sourceType + " has no event '" + _event + "' that calls can follow");
    }
    // The pointer stays valid while more events are registered, since inserting into a std::map
    // does not move its nodes.
    _subscribe = &event->second;
    _resolved.clear();
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        const Call& call = _calls[i];
        const std::string at = "_calls[" + std::to_string(i) + "]: ";
        if (!call._target) {
            Fail(at + "_target: no object");
        }
        const auto method = Methods().find({call._type, call._method});
        if (method == Methods().end()) {
            Fail(at + "_method: " + call._type + " has no callable method '" + call._method + "'");
        }
        Ref<Component> target;
        // The first component with a matching type name wins when the object carries several.
        for (const auto& component : call._target->Components()) {
            if (TypeName(*component) == call._type) {
                target = Ref<Component>(component);
                break;
            }
        }
        if (!target) {
            Fail(at + "_type: object '" + call._target->Name() + "' has no " + call._type);
        }
        float number = 0;
        switch (method->second.kind) {
        case ArgumentKind::None:
            if (!call._argument.empty()) {
                Fail(at + "_argument: " + call._method + " takes no argument");
            }
            break;
        case ArgumentKind::Number:
            if (!ReadsAsNumber(call._argument, number)) {
                Fail(at + "_argument: " + call._method + " takes a finite number, not '"
                     + call._argument + "'");
            }
            break;
        case ArgumentKind::Text:
            break;
        }
        // The argument stays text; for a number, the registered wrapper parses it again at each
        // call.
        _resolved.push_back({std::move(target), &method->second.invoke, call._argument});
    }
}

void SceneCalls::OnEnable() {
    // A component whose fields were not read has no resolved event and stays silent.
    if (_subscribe != nullptr && _source) {
        _subscription = (*_subscribe)(*_source, [this] { Raised(); });
    }
}

void SceneCalls::OnDisable() {
    // The subscribed lambda holds a bare this, so the subscription must not outlive the component.
    _subscription.Reset();
}

void SceneCalls::Raised() {
    // A copy: a call may destroy or disable this component.
    const std::vector<Resolved> calls = _resolved;
    for (const Resolved& call : calls) {
        // Tested just before each call, because an earlier call in the same pass may have
        // destroyed this target.
        if (call.target) {
            (*call.invoke)(*call.target, call.argument);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(SceneCalls)
ENGINE_COMPONENT_TYPE(SceneCalls)

}  // namespace Engine
