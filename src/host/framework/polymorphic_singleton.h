#pragma once

// The base of a plain object (no engine object) reached as a process-wide instance that may be of
// a type derived from T. The cache uses the plain test and is never emptied in a run.
//
// Getters are generic over TInstance (T or derived, T by default) and return the cached object
// seen as a TInstance, or null when it is of another type. A failed assertion leaves the cache
// as it was. Main thread only.

#include <concepts>
#include <memory>

#include "host/app_host/app_host.h"
#include "host/framework/polymorphic_singleton_utils.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

template <class T>
class PolymorphicSingleton {
public:
    virtual ~PolymorphicSingleton() = default;

    // When the cache is empty: a new TInstance made with its parameterless constructor.
    template <class TInstance = T>
    requires std::default_initializable<TInstance>

    static std::shared_ptr<TInstance> GetInstance() {
        if (_instance == nullptr) {
            Store(std::make_shared<TInstance>());
        }
        return Cached<TInstance>();
    }

    // When the cache is empty: caches the result of `factory`, then asserts it with the plain
    // test.
    template <class TInstance = T, std::invocable Factory>
    static std::shared_ptr<TInstance> GetInstance(Factory&& factory, bool allowNull = false) {
        if (_instance == nullptr) {
            std::shared_ptr<TInstance> created = factory();
            Store(created);
            AssertInstanceExists(created, allowNull);
        }
        return Cached<TInstance>();
    }

    // When the cache is empty: caches the optional resolution of TInstance from the attached
    // host's container, then asserts it with the plain test.
    template <class TInstance = T>
    static std::shared_ptr<TInstance> GetInstanceFromServiceContainer(bool allowNull = false) {
        if (_instance == nullptr) {
            auto resolved = Halden::Ioc::GetService<TInstance>(Halden::AppHost::ServiceContainer());
            Store(resolved);
            AssertInstanceExists(resolved, allowNull);
        }
        return Cached<TInstance>();
    }

    template <class TInstance>
    static void AssertInstanceExists(const std::shared_ptr<TInstance>& instance, bool allowNull) {
        PolymorphicSingletonUtils::AssertInstanceExists(instance, allowNull);
    }

protected:
    PolymorphicSingleton() = default;

private:
    static void Store(std::shared_ptr<T> instance) {
        [[maybe_unused]] static const bool registered = Runtime::ProcessResets::Register(
            Runtime::ResetLayer::Host, [] { _instance = nullptr; });
        _instance = std::move(instance);
    }

    template <class TInstance>
    static std::shared_ptr<TInstance> Cached() {
        return std::dynamic_pointer_cast<TInstance>(_instance);
    }

    static inline std::shared_ptr<T> _instance;
};

}  // namespace Loomwork
