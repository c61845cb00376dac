#pragma once

// The base of a scene component reached as a process-wide instance: managers and controllers
// derive Singleton<Self> and are placed in the content.
//
//     class HudManager : public Loomwork::Singleton<HudManager> { ... };
//     if (HudManager::IsReady()) { HudManager::Instance()->Show(); }
//
// Instance() keeps one reference per type. While that reference fails the live test (unset, or
// its object destroyed) each access searches the loaded scenes for any active T (no order among
// several) and keeps what it found, which may be nothing; it never creates an object and never
// fails. A derived OnDestroy calls this one, which forgets the instance when it is this object.
// Main thread only.

#include "host/framework/live_singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/find_objects.h"

namespace Loomwork {

template <class T>
class Singleton
    : public Detail::LiveSingleton<T, Engine::Behaviour, &Engine::FindAnyObjectByType<T>> {
public:
    static bool IsReady() { return static_cast<bool>(Singleton::Instance()); }
};

}  // namespace Loomwork
