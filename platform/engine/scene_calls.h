#pragma once

// Calls a designer wires in a scene or prefab file: when an event of one component is raised
// (a button's "OnClick"), each listed call runs a method of a component on a target object.
//
//     {"id": 9, "type": "Engine.SceneCalls", "fields": {"_source": 4, "_event": "OnClick",
//      "_calls": [{"_target": 6, "_type": "Ui.Elements.RichTextAnimatedCounter",
//                  "_method": "SetCount", "_argument": "250"}]}}
//
// Only what a component type registers can be named: its events (RegisterEvent) and its
// callable methods (RegisterMethod, with no argument, a number or a text). The file is checked
// when it is read, so a misspelt event, a target without a component of that type, an unknown
// method or an argument the method cannot take fails the load with the file, the object and the
// call; nothing is looked up by name while playing. The calls listen while the component is
// enabled, in list order; a target destroyed since is skipped.

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class SceneObject;

class SceneCalls final : public Behaviour {
public:
    enum class ArgumentKind {
        None,
        Number,
        Text
    };

    struct Call {
        Ref<Engine::SceneObject> _target;
        std::string _type;
        std::string _method;
        std::string _argument;

        template <class Self = Call>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_target", &Self::_target), Field("_type", &Self::_type),
                              Field("_method", &Self::_method),
                              Field("_argument", &Self::_argument)};
        }
    };

    // The event `name` of a T (declared by T or a base of it), raised with any arguments (the
    // calls take none of them). A type registers its own events: a derived type is named by its
    // own type name in files.
    template <std::derived_from<Component> T, class Owner, class... Args>
    requires std::derived_from<T, Owner>

    static void RegisterEvent(std::string name, Runtime::Event<Args...> Owner::*event) {
        AddEvent(Runtime::TypeOf<T>()->FullName(), std::move(name),
                 [event](Component& source, std::function<void()> raised) {
                     return (static_cast<T&>(source).*event)
                         .Subscribe([raised = std::move(raised)](const Args&...) { raised(); });
                 });
    }

    template <std::derived_from<Component> T>
    static void RegisterMethod(std::string name, std::function<void(T&)> method) {
        AddMethod(Runtime::TypeOf<T>()->FullName(), std::move(name), ArgumentKind::None,
                  [method = std::move(method)](Component& target, const std::string&) {
                      method(static_cast<T&>(target));
                  });
    }

    template <std::derived_from<Component> T>
    static void RegisterMethod(std::string name, std::function<void(T&, float)> method) {
        AddMethod(Runtime::TypeOf<T>()->FullName(), std::move(name), ArgumentKind::Number,
                  [method = std::move(method)](Component& target, const std::string& argument) {
                      method(static_cast<T&>(target), ParseNumber(argument));
                  });
    }

    template <std::derived_from<Component> T>
    static void RegisterMethod(std::string name,
                               std::function<void(T&, const std::string&)> method) {
        AddMethod(Runtime::TypeOf<T>()->FullName(), std::move(name), ArgumentKind::Text,
                  [method = std::move(method)](Component& target, const std::string& argument) {
                      method(static_cast<T&>(target), argument);
                  });
    }

    // Run as the file's fields are read (component_types.h): resolves the source's event and
    // each call, or throws an invalid-data error naming what is wrong.
    void CheckFields();

    template <class Self = SceneCalls>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_source", &Self::_source), Field("_event", &Self::_event),
                          Field("_calls", &Self::_calls)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Subscriber =
        std::function<Runtime::ScopedSubscription(Component& source, std::function<void()>)>;
    using Invoker = std::function<void(Component& target, const std::string& argument)>;

    struct Resolved {
        Ref<Component> target;
        const Invoker* invoke = nullptr;
        std::string argument;
    };

    static void AddEvent(std::string type, std::string name, Subscriber subscribe);
    static void AddMethod(std::string type, std::string name, ArgumentKind kind, Invoker invoke);
    // The argument's number; CheckFields has made sure it reads as a finite one.
    static float ParseNumber(std::string_view argument);

    void Raised();

    Ref<Behaviour> _source;
    std::string _event;
    std::vector<Call> _calls;
    const Subscriber* _subscribe = nullptr;
    std::vector<Resolved> _resolved;
    Runtime::ScopedSubscription _subscription;
};

RUNTIME_TYPE_NAME(SceneCalls, "Engine.SceneCalls")
RUNTIME_TYPE_NAME(SceneCalls::Call, "Engine.SceneCalls.Call")

// The conversions of the component's fields compile once, in scene_calls.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SceneCalls);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SceneCalls);

}  // namespace Engine
