#pragma once

// Call sites: how the container obtains the object of one registration. A call site is built
// once per registration and then reused; it is a small tree of a lifetime wrapper (transient,
// scoped, singleton) around the way the object is made (constructor, parameterless creation,
// factory). A ready instance is a constant call site without wrapper: it is neither cached nor
// disposed. Call sites do not change once built, except that a singleton call site remembers
// its object.
//
// Every call site yields its object held as the registration's implementation type.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "host/ioc/constructors.h"
#include "host/ioc/i_service_descriptor.h"
#include "host/ioc/implementation_info.h"

namespace Halden::Ioc {

class ServiceProviderEngineScope;
class ICallSiteVisitor;

enum class CallSiteKind : std::int32_t {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6,
};

class ICallSite {
public:
    virtual ~ICallSite() = default;

    virtual CallSiteKind Kind() const = 0;
    virtual std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                         ServiceProviderEngineScope& scope) const = 0;
};

class ConstantCallSite final : public ICallSite {
public:
    explicit ConstantCallSite(std::shared_ptr<void> implementationInstance)
        : _implementationInstance(std::move(implementationInstance)) {}

    const std::shared_ptr<void>& ImplementationInstance() const { return _implementationInstance; }

    CallSiteKind Kind() const override { return CallSiteKind::Constant; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    std::shared_ptr<void> _implementationInstance;
};

class FactoryCallSite final : public ICallSite {
public:
    explicit FactoryCallSite(ServiceFactory implementationFactory)
        : _implementationFactory(std::move(implementationFactory)) {}

    const ServiceFactory& ImplementationFactory() const { return _implementationFactory; }

    CallSiteKind Kind() const override { return CallSiteKind::Factory; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    ServiceFactory _implementationFactory;
};

// Creates the implementation type through its one parameterless constructor.
class ActivatorCallSite final : public ICallSite {
public:
    explicit ActivatorCallSite(const ImplementationInfo& implementationType)
        : _implementationType(implementationType) {}

    const ImplementationInfo& ImplementationType() const { return _implementationType; }

    CallSiteKind Kind() const override { return CallSiteKind::Activator; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    const ImplementationInfo& _implementationType;
};

// Calls the chosen constructor with the services of its parameter types, looked up at each
// creation.
class ConstructorCallSite final : public ICallSite {
public:
    explicit ConstructorCallSite(const Halden::Ioc::ConstructorInfo& constructorInfo)
        : _constructorInfo(constructorInfo) {}

    const Halden::Ioc::ConstructorInfo& ConstructorInfo() const { return _constructorInfo; }

    // The type of each parameter, in parameter order.
    std::span<const Runtime::TypeKey> ServiceTypes() const {
        return _constructorInfo.ParameterTypes();
    }

    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    const Halden::Ioc::ConstructorInfo& _constructorInfo;
};

class TransientCallSite final : public ICallSite {
public:
    TransientCallSite(std::unique_ptr<ICallSite> callSite,
                      const ImplementationInfo& implementationType)
        : _callSite(std::move(callSite))
        , _implementationType(implementationType) {}

    const ICallSite& CallSite() const { return *_callSite; }

    const ImplementationInfo& ImplementationType() const { return _implementationType; }

    CallSiteKind Kind() const override { return CallSiteKind::Transient; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    std::unique_ptr<ICallSite> _callSite;
    const ImplementationInfo& _implementationType;
};

// One object per scope, cached in the scope under the implementation type.
class ScopedCallSite : public ICallSite {
public:
    ScopedCallSite(std::unique_ptr<ICallSite> callSite,
                   const ImplementationInfo& implementationType)
        : _callSite(std::move(callSite))
        , _implementationType(implementationType) {}

    const ICallSite& CallSite() const { return *_callSite; }

    Runtime::TypeKey CacheKey() const { return _implementationType.Type(); }

    const ImplementationInfo& ImplementationType() const { return _implementationType; }

    CallSiteKind Kind() const override { return CallSiteKind::Scope; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    std::unique_ptr<ICallSite> _callSite;
    const ImplementationInfo& _implementationType;
};

// A scoped call site that always uses the engine's root scope.
//
// Once the object is created (and cached in the root scope) the call site keeps it as well, so
// later resolutions take neither the scope's lock nor its cache lookup. It is kept until the
// engine goes away; after disposal the engine refuses every resolution before reaching here.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;

    // The object once created, else null. Safe to read from any thread.
    const std::shared_ptr<void>* Created() const {
        return _created.load(std::memory_order_acquire) ? &_service : nullptr;
    }

    // Called under the root scope's lock, once the object is in the scope's cache.
    void SetCreated(const std::shared_ptr<void>& service) const {
        if (!_created.load(std::memory_order_relaxed)) {
            _service = service;
            _created.store(true, std::memory_order_release);
        }
    }

    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }

    std::shared_ptr<void> Accept(ICallSiteVisitor& visitor,
                                 ServiceProviderEngineScope& scope) const override;

private:
    mutable std::shared_ptr<void> _service;
    mutable std::atomic<bool> _created = false;
};

class ICallSiteVisitor {
public:
    virtual ~ICallSiteVisitor() = default;

    virtual std::shared_ptr<void> VisitTransientCallSite(const TransientCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitScopedCallSite(const ScopedCallSite& callSite,
                                                      ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                           ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitConstantCallSite(const ConstantCallSite& callSite,
                                                        ServiceProviderEngineScope& scope) = 0;
    virtual std::shared_ptr<void> VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                       ServiceProviderEngineScope& scope) = 0;
};

}  // namespace Halden::Ioc
