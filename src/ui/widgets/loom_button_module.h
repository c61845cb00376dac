#pragma once

// The base of components that add behaviour to the LoomButton on their object without
// subclassing it. A module binds the object's button when enabled without one (and on the
// editor's reset); when the object has none it logs "<module's full type name> requires an any
// LoomButton to bind to." and stays unbound. Derived modules call OnEnable first.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class LoomButtonModule : public Engine::Behaviour {
public:
    const Engine::Ref<LoomButton>& Button() const { return _button; }

    virtual void Reset() { Bind(); }

protected:
    // `moduleType` is the concrete module's type, named in the binding error.
    explicit LoomButtonModule(Runtime::TypeKey moduleType) : _moduleType(moduleType) {}

    void OnEnable() override {
        if (!_button) {
            Bind();
        }
    }

private:
    void Bind();

    Engine::Ref<LoomButton> _button;
    Runtime::TypeKey _moduleType;
};

}  // namespace Loomwork::UI
