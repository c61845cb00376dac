#pragma once

// A scene component that works on a main component of type T on the same scene object (a text
// module on its text, a button module on its button). The main component is a serialized field;
// while it fails the live test, the module binds to the object's first T when it is enabled, or
// when Reset is called (the editor's reset). When the object has no T it logs the error
// "<module type> requires a component of type '<T>' to bind to." (both full names) and stays
// unbound.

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

    virtual void Reset() { TryAssignMainComponent(); }

protected:
    // `moduleType` is the concrete module's type, named in the binding error.
    explicit ComponentModule(Runtime::TypeKey moduleType) : _moduleType(moduleType) {}

    // Derived modules call this first from their own OnEnable.
    void OnEnable() override {
        if (!_mainComponent) {
            TryAssignMainComponent();
        }
    }

    void TryAssignMainComponent() {
        if (_mainComponent) {
            return;
        }
        Engine::Ref<Engine::SceneObject> owner = SceneObject();
        _mainComponent = owner ? owner->template GetComponent<T>() : Engine::Ref<T>();
        if (!_mainComponent) {
            Runtime::Console::LogError(
                Runtime::Format("{0} requires a component of type '{1}' to bind to.",
                                _moduleType->FullName(), Runtime::TypeOf<T>()->FullName()));
        }
    }

    Engine::Ref<T> _mainComponent;

private:
    Runtime::TypeKey _moduleType;
};

}  // namespace Loomwork
