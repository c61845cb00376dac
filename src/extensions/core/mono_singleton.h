#pragma once

// The base of a scene component of which one instance serves the whole run (the event bus, the
// sound manager). The first component of a type that wakes up becomes the instance and survives
// scene loads; a later one, while the first lives, is an error of the scene set-up: it logs
// "<its object> was Destroyed because it is a duplicate of <instance's object> singleton of type
// T." and destroys its whole scene object at the end of the frame. Nothing here searches the
// scenes or creates a component on access.
//
//     class GlobalEventManager : public Tarn::MonoSingleton<GlobalEventManager> { ... };
//     if (Tarn::MonoSingleton<GlobalEventManager>::IsReady()) { ... }
//
// A derived type that overrides Awake calls this Awake first; the rest of its own set-up still
// runs on a duplicate. The slot is never cleared in a run: a destroyed instance reads as absent,
// and the next component of the type to wake up takes its place. Main thread only.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Tarn {

template <class T>
class MonoSingleton : public Engine::Behaviour {
public:
    // The registered component while it lives, else an unset handle.
    static Engine::Ref<T> Instance() { return _instance ? _instance : Engine::Ref<T>(); }

    static bool IsReady() { return static_cast<bool>(_instance); }

protected:
    MonoSingleton() = default;

    void Awake() override {
        if (!_instance) {
            [[maybe_unused]] static const bool registered =
                Runtime::ProcessResets::Register(Runtime::ResetLayer::Game, [] { _instance = {}; });
            _instance = Engine::Ref<T>::From(static_cast<T*>(this));
            Engine::Object::DontDestroyOnLoad(this);
            return;
        }
        Runtime::Console::LogError(SceneObject()->Name()
                                   + " was Destroyed because it is a duplicate of "
                                   + _instance->SceneObject()->Name() + " singleton of type T.");
        Engine::Object::Destroy(SceneObject().Get());
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Tarn
