/*
 * Records registrations and answers which services are bound to an abstraction. AddService checks
 * a descriptor against the current bindings, stores it and advances the generation, all under the
 * registrations lock. LastBoundService answers from a per-thread cache while that generation
 * stands and otherwise reads the maps under the lock. The constructor registers the engine itself
 * under its three interfaces before the first generation is published.
 */
#include "host/ioc/service_provider_engine.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/exception.h"

namespace Halden::Ioc {

namespace {

// Engines take generations from 1 upwards, so the zero in an unused cache entry matches no
// constructed engine.
std::atomic<std::uint64_t> gLastGeneration = 0;

// A recent exact lookup of this thread. It answers only while its engine's generation is the one
// it was read at; generations are never reused, so entries of other or destroyed engines never
// answer.
struct ExactLookup {
    Runtime::TypeKey type = nullptr;
    std::uint64_t generation = 0;
    ServiceProviderEngine::BoundService service{nullptr, nullptr};
};

constexpr int kExactLookupBits = 7;
// Each thread has 128 slots of its own, so they need no lock. Two types that fall into one slot
// evict each other, which costs a locked lookup but gives no wrong answer, because the type is
// compared too.
thread_local std::array<ExactLookup, std::size_t{1} << kExactLookupBits> tExactLookups;

ExactLookup& ExactLookupOf(Runtime::TypeKey type) {
    // Fibonacci hashing of the key's address.
    auto address = reinterpret_cast<std::uintptr_t>(type);
    // The shift by 57 keeps the top 7 bits of the 64-bit product, an index from 0 to 127 that
    // always fits the array.
    return tExactLookups[(address * 0x9E3779B97F4A7C15ULL) >> (64 - kExactLookupBits)];
}

}  // namespace

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : _options(options)
    , _rootScope(*this) {
    AddSelf<IServiceProvider>();
    AddSelf<IServiceContainer>();
    AddSelf<IServiceScopeFactory>();
    AdvanceGeneration();
}

void ServiceProviderEngine::AdvanceGeneration() {
    // fetch_add returns the old value, hence the + 1: if the last generation was 4, both counters
    // now hold 5. The atomic increment alone makes the number unique, even when two engines
    // advance at once.
    _generation.store(gLastGeneration.fetch_add(1, std::memory_order_relaxed) + 1,
                      std::memory_order_release);
}

// Registers the engine as a ready-made constant. Each interface serves as its own implementation
// type, so the entries do not collide in the implementations map, and the pointer already
// addresses that interface's subobject, so the upcast has nothing to adjust.
template <class TAbstraction>
void ServiceProviderEngine::AddSelf() {
    // Not owning: the engine must not keep itself alive.
    std::shared_ptr<void> self(std::shared_ptr<void>(), static_cast<TAbstraction*>(this));
    Runtime::TypeKey type = Runtime::TypeOf<TAbstraction>();
    auto entity = std::make_unique<ServiceEntity>(
        ServiceLifetime::Singleton,
        std::vector{ServiceBinding(type, ServiceBindingOptions::None,
                                   &UpcastService<TAbstraction, TAbstraction>)},
        &ImplementationOf<TAbstraction>(), self, ServiceFactory());
    entity->SetCallSite(std::make_unique<ConstantCallSite>(self));
    // The collection keeps the entity's address. Moving the unique_ptr into the map afterwards
    // leaves the entity where it is, so that address stays valid.
    _bindings[type] = ServiceEntityCollection().CheckAndAdd(*entity, entity->Bindings()[0]);
    _implementations.emplace(type, std::move(entity));
}

void ServiceProviderEngine::ThrowDisposed() {
    throw Runtime::ObjectDisposedException("IServiceContainer");
}

// Looks at direct bindings only: a list type without a binding of its own gives false, even when
// its element type has services.
bool ServiceProviderEngine::ContainsAbstraction(Runtime::TypeKey type) const {
    return !BoundServices(type).Empty();
}

ServiceEntityCollection ServiceProviderEngine::BoundServices(Runtime::TypeKey type) const {
    std::lock_guard lock(_registrationsLock);
    auto found = _bindings.find(type);
    // Returns a copy, which the caller can go through after the lock is released while other
    // threads add registrations.
    return found == _bindings.end() ? ServiceEntityCollection() : found->second;
}

ServiceProviderEngine::BoundService
ServiceProviderEngine::LastBoundService(Runtime::TypeKey type) const {
    ExactLookup& cached = ExactLookupOf(type);
    if (cached.type == type && cached.generation == _generation.load(std::memory_order_acquire)) {
        return cached.service;
    }

    std::lock_guard lock(_registrationsLock);
    auto found = _bindings.find(type);
    ServiceEntity* last = found == _bindings.end() ? nullptr : found->second.Last();
    cached.type = type;
    // Read under the same lock that AddService holds while it changes the bindings and advances
    // the generation, so the answer and its number belong together. An unbound type is remembered
    // as well; the next registration makes that entry stale.
    cached.generation = _generation.load(std::memory_order_relaxed);
    cached.service = {last, last == nullptr ? nullptr : last->UpcastTo(type)};
    return cached.service;
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (_disposed.load(std::memory_order_acquire)) {
        ThrowDisposed();
    }
    auto entity = std::make_unique<ServiceEntity>(descriptor);
    if (entity->ImplementationType() == nullptr) {
        throw Runtime::ArgumentException("The service descriptor has no implementation type.",
                                         "descriptor");
    }

    std::lock_guard lock(_registrationsLock);
    Runtime::TypeKey implementationType = entity->ImplementationType()->Type();
    // One implementation type can be registered once per container; to reach it through several
    // abstractions, one descriptor must carry all the bindings.
    if (_implementations.contains(implementationType)) {
        throw Runtime::InvalidOperationException(
            "Unable to add a new service of type '" + implementationType->FullName()
            + "'. The service container already contains a service with the same type.");
    }

    // Every binding is checked before any is stored, so a refusal changes nothing.
    std::span<const ServiceBinding> bindings = entity->Bindings();
    std::vector<ServiceEntityCollection> collections;
    collections.reserve(bindings.size());
    for (const ServiceBinding& binding : bindings) {
        auto found = _bindings.find(binding.Type());
        const ServiceEntityCollection current =
            found == _bindings.end() ? ServiceEntityCollection() : found->second;
        // Each check sees the bindings as they were before this call. If A is bound and B names
        // the same abstraction twice, both results are {A, B}.
        collections.push_back(current.CheckAndAdd(*entity, binding));
    }
    // A second binding to the same abstraction overwrites the first, so the entity is held once.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        _bindings[bindings[i].Type()] = std::move(collections[i]);
    }
    _implementations.emplace(implementationType, std::move(entity));
    // Advancing comes after the bindings are stored and before the lock is released, so no thread
    // can remember an old answer under the new generation.
    AdvanceGeneration();
}

void ServiceProviderEngine::Dispose() {
    // The flag goes up before the scope is disposed, so an object that calls back into GetService
    // or AddService from its own disposal gets the object-disposed error.
    _disposed.store(true, std::memory_order_release);
    _rootScope.Dispose();
}

}  // namespace Halden::Ioc
