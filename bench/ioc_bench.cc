// Resolution cost of the service container against the hand-written equivalents: a singleton
// against a plain map lookup by type key, a transient with three dependencies against
// constructing it by hand from three map lookups. Both containers hold the same number of
// registrations.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <benchmark/benchmark.h>

#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace {

// Each N is a distinct type and so has its own type key. The fillers give the lookups a populated
// registry to search; no benchmark resolves one.
template <int N>
struct Filler {};

struct IDependency1 {
    virtual ~IDependency1() = default;
};

struct IDependency2 {
    virtual ~IDependency2() = default;
};

struct IDependency3 {
    virtual ~IDependency3() = default;
};

struct Dependency1 : IDependency1 {};

struct Dependency2 : IDependency2 {};

struct Dependency3 : IDependency3 {};

// Takes the pointers by value and moves them into place, so passing a temporary adds no further
// reference-count update.
struct Service {
    Service(std::shared_ptr<IDependency1> first, std::shared_ptr<IDependency2> second,
            std::shared_ptr<IDependency3> third)
        : First(std::move(first))
        , Second(std::move(second))
        , Third(std::move(third)) {}

    std::shared_ptr<IDependency1> First;
    std::shared_ptr<IDependency2> Second;
    std::shared_ptr<IDependency3> Third;
};

RUNTIME_TYPE_NAME(IDependency1, "Bench.IDependency1")
RUNTIME_TYPE_NAME(IDependency2, "Bench.IDependency2")
RUNTIME_TYPE_NAME(IDependency3, "Bench.IDependency3")
RUNTIME_TYPE_NAME(Dependency1, "Bench.Dependency1")
RUNTIME_TYPE_NAME(Dependency2, "Bench.Dependency2")
RUNTIME_TYPE_NAME(Dependency3, "Bench.Dependency3")
RUNTIME_TYPE_NAME(Service, "Bench.Service")

}  // namespace

// Gives each filler its own name, such as "Bench.Filler7" for N = 7. The unnamed namespace is
// closed around this and the next specialisation because they belong to templates declared outside
// it.
template <int N>
struct Runtime::TypeTraits<Filler<N>> {
    static TypeInfo Make() { return TypeInfo("Bench.Filler" + std::to_string(N), nullptr, {}); }
};

// Lists the parameter types of Service's constructor in order; the two must be changed together.
template <>
struct Halden::Ioc::Constructors<Service> {
    using List = Ctors<Ctor<std::shared_ptr<IDependency1>, std::shared_ptr<IDependency2>,
                            std::shared_ptr<IDependency3>>>;
};

namespace {

using namespace Halden::Ioc;

using Registry = std::unordered_map<Runtime::TypeKey, std::shared_ptr<void>>;

// The fold over the comma operator expands to one emplace per N, in ascending order.
template <int... N>
void AddFillers(Registry& registry, std::integer_sequence<int, N...>) {
    (registry.emplace(Runtime::TypeOf<Filler<N>>(), std::make_shared<Filler<N>>()), ...);
}

// Overload for the container, chosen by the first argument. The template keyword is needed because
// the type of CreateService's result depends on N.
template <int... N>
void AddFillers(ServiceContainer& container, std::integer_sequence<int, N...>) {
    (CreateService<Filler<N>>(container).template BindTo<Filler<N>>().AsSingleton(), ...);
}

// The sequence 0 to 31, shared by both setups so that they get the same fillers. The map ends up
// with 32 + 3 = 35 entries.
constexpr auto kFillers = std::make_integer_sequence<int, 32>{};

Registry MakeRegistry() {
    Registry registry;
    AddFillers(registry, kFillers);
    // Converted to the interface pointer before its type is erased to void, because Lookup casts
    // straight back to IDependency1. Erasing a Dependency1 pointer instead would rely on both
    // having the same address.
    registry.emplace(Runtime::TypeOf<IDependency1>(),
                     std::shared_ptr<IDependency1>(std::make_shared<Dependency1>()));
    registry.emplace(Runtime::TypeOf<IDependency2>(),
                     std::shared_ptr<IDependency2>(std::make_shared<Dependency2>()));
    registry.emplace(Runtime::TypeOf<IDependency3>(),
                     std::shared_ptr<IDependency3>(std::make_shared<Dependency3>()));
    return registry;
}

void MakeContainer(ServiceContainer& container) {
    AddFillers(container, kFillers);
    CreateService<Dependency1>(container).ExclusivelyBindTo<IDependency1>().AsSingleton();
    CreateService<Dependency2>(container).ExclusivelyBindTo<IDependency2>().AsSingleton();
    CreateService<Dependency3>(container).ExclusivelyBindTo<IDependency3>().AsSingleton();
    // Transient makes each resolution build a new Service, which is what BM_HandWrittenTransient
    // does by hand.
    CreateService<Service>(container)
        .ExclusivelyBindTo<Service>()
        .SetLifetime(ServiceLifetime::Transient)
        .Apply();
}

// T must be registered, since the result of find is dereferenced directly. The returned pointer
// shares ownership, so a lookup includes a reference-count increment.
template <class T>
std::shared_ptr<T> Lookup(const Registry& registry) {
    return std::static_pointer_cast<T>(registry.find(Runtime::TypeOf<T>())->second);
}

void BM_MapLookup(benchmark::State& state) {
    Registry registry = MakeRegistry();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Lookup<IDependency1>(registry));
    }
}

BENCHMARK(BM_MapLookup);

// Counterpart of BM_MapLookup: same interface, with setup outside the timed loop.
void BM_ResolveSingleton(benchmark::State& state) {
    ServiceContainer container;
    MakeContainer(container);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetService<IDependency1>(container));
    }
}

BENCHMARK(BM_ResolveSingleton);

// One iteration covers three lookups, one allocation and the release of the previous object's
// references.
void BM_HandWrittenTransient(benchmark::State& state) {
    Registry registry = MakeRegistry();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::make_shared<Service>(Lookup<IDependency1>(registry),
                                                           Lookup<IDependency2>(registry),
                                                           Lookup<IDependency3>(registry)));
    }
}

BENCHMARK(BM_HandWrittenTransient);

void BM_ResolveTransient(benchmark::State& state) {
    ServiceContainer container;
    MakeContainer(container);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetService<Service>(container));
    }
}

BENCHMARK(BM_ResolveTransient);

}  // namespace

BENCHMARK_MAIN();
