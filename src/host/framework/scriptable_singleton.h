#pragma once

// The base of a settings asset reached as a process-wide instance: the asset of type T whose
// built-in resource name is T's simple name (no namespace).
//
//     class ScreenSettings : public Loomwork::ScriptableSingleton<ScreenSettings> { ... };
//     RUNTIME_TYPE_NAME(ScreenSettings, "Loomwork.ScreenSettings")   // loaded from
//     "ScreenSettings"
//
// While the kept reference fails the live test, each access loads the asset again (a type
// without an asset gives nothing every time and tries every time); it never creates one and
// never fails. A derived OnDestroy calls this one, which forgets the instance when it is this
// asset. Main thread only.

#include <string>

#include "host/framework/live_singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

namespace Detail {
template <class T>
Engine::Ref<T> LoadBySimpleName() {
    return Engine::Resources::Load<T>(std::string(Runtime::TypeOf<T>()->Name()));
}
}  // namespace Detail

template <class T>
class ScriptableSingleton
    : public Detail::LiveSingleton<T, Engine::ScriptableObject, &Detail::LoadBySimpleName<T>> {};

}  // namespace Loomwork
