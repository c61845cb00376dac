#pragma once

// A scene component that works on a main component of type T on the same scene object (a text
// module on its text, a button module on its button). It binds to that component when it is
// enabled without one, or when Reset is called; when the object has no T it logs
// "<module type> requires a component of type '<T>' to bind to." and stays unbound.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

template <class T>
class ComponentModule : public Engine::Behaviour {
public:
    const Engine::Ref<T>& MainComponent() const { return _mainComponent; }

    // Binds to the object's T again.
    void Reset() { Bind(); }

protected:
    // `moduleType` is the concrete module's type, named in the binding error.
    explicit ComponentModule(Runtime::TypeKey moduleType) : _moduleType(moduleType) {}

    // Derived modules call this first from their own OnEnable.
    void OnEnable() override {
        if (!_mainComponent.IsSet()) {
            Bind();
        }
    }

    Engine::Ref<T> _mainComponent;

private:
    void Bind() {
        Engine::Ref<Engine::SceneObject> owner = SceneObject();
        _mainComponent = owner ? owner->template GetComponent<T>() : Engine::Ref<T>();
        if (!_mainComponent.IsSet()) {
            Runtime::Console::LogError(
                Runtime::Format("{0} requires a component of type '{1}' to bind to.",
                                _moduleType->FullName(), Runtime::TypeOf<T>()->Name()));
        }
    }

    Runtime::TypeKey _moduleType;
};

}  // namespace Loomwork
