#pragma once

// The cache shared by the polymorphic engine-object singletons (the component and the settings-
// asset forms): one reference per singleton type, read through the plain test, with the getters
// that both forms have. Every getter returns the cached object seen as a TInstance (T or a type
// derived from T), or an unset handle when the cached object is of another type. Once set, the
// cache is never looked at again, even when the object behind it was destroyed without its
// destroy hook running: only that hook (Forget) empties it.

#include <concepts>

#include "host/app_host/app_host.h"
#include "host/framework/polymorphic_singleton_utils.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Detail {

// `Form` tells the component form from the asset form, so that each keeps its own cache.
template <class T, class Form>
class PolymorphicEngineCache {
public:
    static bool HasInstance() { return _instance.IsSet(); }

    // When the cache is empty: calls `factory`, asserts its result with the live test, caches it.
    template <class TInstance = T, std::invocable Factory>
    static Engine::Ref<TInstance> GetInstance(Factory&& factory, bool allowNull = false) {
        if (!_instance.IsSet()) {
            Engine::Ref<TInstance> created(factory());
            PolymorphicSingletonUtils::AssertEngineInstanceExists(created, allowNull);
            Store(created);
        }
        return Cached<TInstance>();
    }

    // When the cache is empty: caches the optional resolution of TInstance from the attached
    // host's container, then asserts it with the plain test.
    template <class TInstance = T>
    static Engine::Ref<TInstance> GetInstanceFromServiceContainer(bool allowNull = false) {
        if (!_instance.IsSet()) {
            Engine::Ref<TInstance> resolved(
                Halden::Ioc::GetService<TInstance>(Halden::AppHost::ServiceContainer()));
            Store(resolved);
            PolymorphicSingletonUtils::AssertInstanceExists(resolved, allowNull);
        }
        return Cached<TInstance>();
    }

protected:
    template <class TInstance>
    static Engine::Ref<TInstance> Cached() {
        return _instance.template As<TInstance>();
    }

    static void Store(Engine::Ref<T> instance) {
        [[maybe_unused]] static const bool registered =
            Runtime::ProcessResets::Register(Runtime::ResetLayer::Host, [] { _instance = {}; });
        _instance = std::move(instance);
    }

    // The destroy hook: forgets the instance when it is `destroyed`.
    static void Forget(const Engine::Object* destroyed) {
        if (_instance.Get() == destroyed) {
            _instance = {};
        }
    }

    // Written only through Store.
    static inline Engine::Ref<T> _instance;
};

}  // namespace Loomwork::Detail
