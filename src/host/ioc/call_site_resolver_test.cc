/*
 * Checks object sharing, list resolution, concurrent creation and factories by resolving through a
 * real ServiceContainer. Most tests compare object addresses, so they keep the returned pointers
 * or use singletons that the container holds. The ServiceLists fixture gives each test a new
 * container, while Counted keeps a static total that its test resets before resolving.
 */
#include "host/ioc/call_site_resolver.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "host/ioc/service_list.h"
#include "platform/runtime/exception.h"

namespace IocTests {

struct IPlugin {
    virtual ~IPlugin() = default;
};
RUNTIME_TYPE_NAME(IPlugin, "IocTests.IPlugin")

struct FirstPlugin : IPlugin {};
RUNTIME_TYPE_NAME(FirstPlugin, "IocTests.FirstPlugin")

struct SecondPlugin : IPlugin {};
RUNTIME_TYPE_NAME(SecondPlugin, "IocTests.SecondPlugin")

struct PluginHost {
    explicit PluginHost(std::shared_ptr<Halden::Ioc::IEnumerable<IPlugin>> plugins)
        : Plugins(std::move(plugins)) {}

    std::shared_ptr<Halden::Ioc::IEnumerable<IPlugin>> Plugins;
};
RUNTIME_TYPE_NAME(PluginHost, "IocTests.PluginHost")

struct Counted : IPlugin {
    // Atomic, so that if several threads did construct the type at once, the total would still be
    // exact.
    static inline std::atomic<int> created = 0;

    Counted() { ++created; }
};
RUNTIME_TYPE_NAME(Counted, "IocTests.Counted")

struct CustomPluginList : Halden::Ioc::IReadOnlyList<IPlugin> {};
RUNTIME_TYPE_NAME(CustomPluginList, "IocTests.CustomPluginList")

}  // namespace IocTests

// The sole constructor takes a list type, so resolving PluginHost shows that a parameter can be
// met by the element type's services with no binding for the list itself.
template <>
struct Halden::Ioc::Constructors<IocTests::PluginHost> {
    using List = Ctors<Ctor<std::shared_ptr<IEnumerable<IocTests::IPlugin>>>>;
};

namespace Halden::Ioc {
namespace {

using namespace IocTests;

// `sameObject` is the expected outcome of two requests to one container, and `readyInstance`
// registers an existing object instead of letting the container construct one.
struct LifetimeCase {
    const char* name;
    ServiceLifetime lifetime;
    bool readyInstance;
    bool sameObject;
};

class Lifetimes : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetimes, DecideWhetherResolutionsShareTheObject) {
    const LifetimeCase& row = GetParam();
    ServiceContainer container;
    auto instance = std::make_shared<FirstPlugin>();
    auto descriptor = row.readyInstance ? CreateService<FirstPlugin>(container, instance)
                                        : CreateService<FirstPlugin>(container);
    descriptor.BindTo<IPlugin>().SetLifetime(row.lifetime).Apply();

    // Both pointers stay alive until the comparison. If the first object were released early, a
    // second transient could reuse its address and look like the same object.
    std::shared_ptr<IPlugin> first = GetService<IPlugin>(container);
    std::shared_ptr<IPlugin> second = GetService<IPlugin>(container);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first == second, row.sameObject);
    if (row.readyInstance) {
        // A registered object must come back itself, not as a copy.
        EXPECT_EQ(first.get(), instance.get());
    }
}

// Scoped behaves like Singleton here because both requests go to the same container and no further
// scope is opened. A transient ready instance is still shared, because its call site returns the
// stored object instead of constructing one.
INSTANTIATE_TEST_SUITE_P(
    CallSiteResolver, Lifetimes,
    ::testing::Values(LifetimeCase{"Singleton", ServiceLifetime::Singleton, false, true},
                      LifetimeCase{"Scoped", ServiceLifetime::Scoped, false, true},
                      LifetimeCase{"Transient", ServiceLifetime::Transient, false, false},
                      LifetimeCase{"TransientReadyInstance", ServiceLifetime::Transient, true,
                                   true}),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

// A template, so that one helper can walk each of the list forms. The raw pointers own nothing and
// stay valid here because the container keeps the singletons.
template <class TList>
std::vector<IPlugin*> Items(const TList& list) {
    std::vector<IPlugin*> items;
    for (const std::shared_ptr<IPlugin>& item : list) {
        items.push_back(item.get());
    }
    return items;
}

class ServiceLists : public ::testing::Test {
protected:
    // FirstPlugin must be bound before SecondPlugin, since the tests rely on that order. Singleton
    // lifetime makes addresses comparable between separately built lists; with transients each
    // list would hold new objects.
    void BindBothPlugins() {
        CreateService<FirstPlugin>(container).BindTo<IPlugin>().AsSingleton();
        CreateService<SecondPlugin>(container).BindTo<IPlugin>().AsSingleton();
        CreateService<PluginHost>(container).BindTo<PluginHost>().AsSingleton();
    }

    // Reads the order through IReadOnlyList, against which the other list forms are compared. It
    // indexes two items, so BindBothPlugins must have run.
    std::vector<IPlugin*> ExpectedOrder() {
        auto list = GetRequiredService<IReadOnlyList<IPlugin>>(container);
        return {list->operator[](0).get(), list->operator[](1).get()};
    }

    ServiceContainer container;
};

TEST_F(ServiceLists, HoldEveryBoundServiceInBindingOrder) {
    BindBothPlugins();

    auto list = GetRequiredService<IReadOnlyList<IPlugin>>(container);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_NE(dynamic_cast<FirstPlugin*>((*list)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SecondPlugin*>((*list)[1].get()), nullptr);
    EXPECT_EQ(GetService<IPlugin>(container), (*list)[1]) << "the exact request takes the later";

    // The temporary pointer to each list lives until the end of the full expression, so the list
    // still exists while Items walks it.
    EXPECT_EQ(Items(*GetRequiredService<IReadOnlyCollection<IPlugin>>(container)), ExpectedOrder());
    EXPECT_EQ(Items(*GetRequiredService<IEnumerable<IPlugin>>(container)), ExpectedOrder());
    EXPECT_EQ(Items(*GetRequiredService<PluginHost>(container)->Plugins), ExpectedOrder());
}

// An unbound list type gives null, not a list of length zero.
TEST_F(ServiceLists, AreNoneWhenNothingIsBound) {
    EXPECT_EQ(GetService<IReadOnlyList<IPlugin>>(container), nullptr);
    EXPECT_EQ(GetService<IEnumerable<IPlugin>>(container), nullptr);
    CreateService<PluginHost>(container).BindTo<PluginHost>().AsSingleton();

    // PluginHost's one parameter therefore has no service, and as this container does not allow
    // defaults, no constructor remains and the request throws.
    EXPECT_THROW(GetService<PluginHost>(container), Runtime::InvalidOperationException)
        << "a list parameter without services has no service";
}

TEST_F(ServiceLists, ListTypeBoundDirectlyIsResolvedExactly) {
    BindBothPlugins();
    auto custom = std::make_shared<CustomPluginList>();
    CreateService<CustomPluginList>(container, custom)
        .BindTo<IReadOnlyList<IPlugin>>()
        .AsSingleton();

    // An exact binding is looked up before any list is assembled, so the bound object itself is
    // returned.
    EXPECT_EQ(GetService<IReadOnlyList<IPlugin>>(container).get(), custom.get());
    // The custom list is bound to IReadOnlyList alone and is not an IPlugin service, so this form
    // still finds the two plugins and no third.
    EXPECT_EQ(Items(*GetRequiredService<IReadOnlyCollection<IPlugin>>(container)).size(), 2u)
        << "the other list forms still collect the element's services";
}

TEST(CallSiteResolver, SingletonIsCreatedOnceUnderConcurrentResolution) {
    Counted::created = 0;
    ServiceContainer container;
    CreateService<Counted>(container).BindTo<IPlugin>().AsSingleton();

    constexpr int kThreads = 4;
    std::vector<std::shared_ptr<IPlugin>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // `i` is captured by value because the loop goes on changing it. Each thread writes its
        // own slot of a vector that is already full size, so the slots need no lock.
        threads.emplace_back([&, i] {
            for (int round = 0; round < 1000; ++round) {
                seen[i] = GetRequiredService<IPlugin>(container);
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joining comes before the checks, which makes the threads' writes to `seen` visible here
        // and ends the borrowing of local variables.
        thread.join();
    }
    EXPECT_EQ(Counted::created, 1);
    for (const std::shared_ptr<IPlugin>& service : seen) {
        EXPECT_EQ(service, seen[0]);
    }
}

TEST(CallSiteResolver, FactoryReceivesTheScopeAndIsCalledOncePerSingleton) {
    // A descriptor of our own: the fluent descriptors offer no factory.
    class FactoryDescriptor final : public IServiceDescriptor {
    public:
        explicit FactoryDescriptor(ServiceFactory factory) : _factory(std::move(factory)) {}

        ServiceLifetime Lifetime() const override { return ServiceLifetime::Singleton; }

        const ImplementationInfo* ImplementationType() const override {
            return &ImplementationOf<FirstPlugin>();
        }

        std::vector<ServiceBinding> Bindings() const override {
            // The binding pairs the service type with the conversion from FirstPlugin, so the
            // factory has to return an object held as exactly that type.
            return {ServiceBinding(Runtime::TypeOf<IPlugin>(), ServiceBindingOptions::None,
                                   &UpcastService<FirstPlugin, IPlugin>)};
        }

        // Returns a reference, so the empty pointer must be a member; a temporary would be gone
        // before the caller read it.
        const std::shared_ptr<void>& ImplementationInstance() const override { return _none; }

        const ServiceFactory& ImplementationFactory() const override { return _factory; }

    private:
        ServiceFactory _factory;
        std::shared_ptr<void> _none;
    };

    ServiceContainer container;
    int calls = 0;
    std::shared_ptr<IServiceProvider> seenProvider;
    // `calls` and `seenProvider` are captured by reference and must still exist whenever the
    // factory runs.
    container.AddService(FactoryDescriptor([&](IServiceProvider& provider) {
        ++calls;
        seenProvider = GetService<IServiceProvider>(provider);
        // Converts to a void pointer made from FirstPlugin, the type the binding's conversion
        // starts from.
        return std::make_shared<FirstPlugin>();
    }));

    std::shared_ptr<IPlugin> plugin = GetService<IPlugin>(container);
    EXPECT_NE(dynamic_cast<FirstPlugin*>(plugin.get()), nullptr);
    // The second request takes the cached singleton, so `calls` stays at 1.
    EXPECT_EQ(GetService<IPlugin>(container), plugin);
    EXPECT_EQ(calls, 1);
    // A singleton's factory runs in the root scope, and the provider it finds there is the one the
    // container itself gives out.
    EXPECT_EQ(seenProvider, GetService<IServiceProvider>(container));
}

}  // namespace
}  // namespace Halden::Ioc
