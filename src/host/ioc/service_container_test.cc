/*
 * Tests the container from the outside: fluent descriptors register services, then lookups and
 * list counts show what took effect. Two unrelated classes implement the same two abstractions, so
 * casting a result tells which registration answered. The parameterised suite applies two
 * registrations in turn to a fresh container and checks that the second is either accepted or
 * refused without a trace. The single tests cover instances, lifetimes, lookups, separate
 * containers, unfinished registrations and the services the engine provides itself.
 */
#include "host/ioc/service_container.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ioc/service_fluent_descriptor.h"
#include "host/ioc/service_list.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace IocTests {

struct IFoo {
    // Makes the type polymorphic, which the dynamic_casts in the tests need.
    virtual ~IFoo() = default;
};
// The names registered here are part of the exact messages expected below, so renaming one breaks
// those tests.
RUNTIME_TYPE_NAME(IFoo, "IocTests.IFoo")

struct IMarker {
    virtual ~IMarker() = default;
};
RUNTIME_TYPE_NAME(IMarker, "IocTests.IMarker")

struct Foo : IFoo, IMarker {};
RUNTIME_TYPE_NAME(Foo, "IocTests.Foo")

struct OtherFoo : IFoo, IMarker {};
RUNTIME_TYPE_NAME(OtherFoo, "IocTests.OtherFoo")

struct DerivedFoo : Foo {};
RUNTIME_TYPE_NAME(DerivedFoo, "IocTests.DerivedFoo")

}  // namespace IocTests

namespace Halden::Ioc {
namespace {

using namespace IocTests;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The options are a template argument so that each combination is a plain function whose address
// fits in a BindingCase.
template <class T, ServiceBindingOptions Options>
void BindToFoo(IServiceContainer& container) {
    // The descriptor's type depends on T, so `template` is needed for the compiler to read `<` as
    // the start of template arguments.
    CreateService<T>(container).template BindTo<IFoo>(Options).AsSingleton();
}

// Binds IMarker before IFoo, so a refusal at IFoo shows whether IMarker took effect.
template <class T, ServiceBindingOptions Options>
void BindToMarkerThenFoo(IServiceContainer& container) {
    CreateService<T>(container)
        .template BindTo<IMarker>()
        .template BindTo<IFoo>(Options)
        .AsSingleton();
}

// Two registrations applied in order to one container, and the exact message expected when the
// second is refused.
struct BindingCase {
    // Used as the suffix of the test name, so it must be unique and cannot contain spaces or
    // dashes.
    const char* name;
    void (*first)(IServiceContainer&);
    void (*second)(IServiceContainer&);
    const char* refusal;  // null when the second registration is accepted
};

constexpr auto kNone = ServiceBindingOptions::None;
constexpr auto kExclusive = ServiceBindingOptions::Exclusive;

class BindingRules : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingRules, SecondRegistrationIsAcceptedOrRefusedWithoutEffect) {
    const BindingCase& rule = GetParam();
    ServiceContainer container;
    rule.first(container);
    // Kept for comparison by identity: a singleton is the same object at each lookup, so a
    // different answer later would mean that the refused service took over.
    std::shared_ptr<IFoo> before = GetService<IFoo>(container);

    if (rule.refusal == nullptr) {
        rule.second(container);
        // Both classes answer as IFoo, so only the dynamic type shows which registration won.
        EXPECT_NE(dynamic_cast<OtherFoo*>(GetService<IFoo>(container).get()), nullptr)
            << "the later service answers the abstraction";
        EXPECT_TRUE(ContainsAbstraction<IMarker>(container));
        return;
    }

    EXPECT_THAT([&] { rule.second(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq(rule.refusal)));
    // The first registration binds IFoo alone, so IMarker can be present only if the refused
    // descriptor left a binding behind.
    EXPECT_FALSE(ContainsAbstraction<IMarker>(container)) << "no binding of a refused descriptor";
    EXPECT_EQ(GetService<IFoo>(container), before);
    // Catches a refused service that was added to the list without changing the answer to a single
    // lookup.
    EXPECT_EQ(GetService<IReadOnlyList<IFoo>>(container)->Count(), 1);
}

// Exclusiveness works in both directions: an exclusive binding is refused when the abstraction
// already has a service, and a shared one when the existing binding is exclusive. When both are
// exclusive, the message is the one about the existing reservation. The last case conflicts on the
// implementation type, although its shared bindings would be accepted.
INSTANTIATE_TEST_SUITE_P(
    ServiceContainer, BindingRules,
    ::testing::Values(
        BindingCase{"SharedThenShared", &BindToFoo<Foo, kNone>,
                    &BindToMarkerThenFoo<OtherFoo, kNone>, nullptr},
        BindingCase{"SharedThenExclusive", &BindToFoo<Foo, kNone>,
                    &BindToMarkerThenFoo<OtherFoo, kExclusive>,
                    "Unable to make an exclusive binding between a service of type "
                    "'IocTests.OtherFoo' and a service abstraction of type 'IocTests.IFoo' because "
                    "the abstraction is already reserved by other services."},
        BindingCase{
            "ExclusiveThenShared", &BindToFoo<Foo, kExclusive>,
            &BindToMarkerThenFoo<OtherFoo, kNone>,
            "Unable to make a binding between a service of type 'IocTests.OtherFoo' and a "
            "service abstraction of type 'IocTests.IFoo' because the abstraction is already "
            "reserved by another service and marked as exclusive."},
        BindingCase{
            "ExclusiveThenExclusive", &BindToFoo<Foo, kExclusive>,
            &BindToMarkerThenFoo<OtherFoo, kExclusive>,
            "Unable to make a binding between a service of type 'IocTests.OtherFoo' and a "
            "service abstraction of type 'IocTests.IFoo' because the abstraction is already "
            "reserved by another service and marked as exclusive."},
        BindingCase{"SameImplementationTypeWithOtherBindings", &BindToFoo<Foo, kNone>,
                    &BindToMarkerThenFoo<Foo, kNone>,
                    "Unable to add a new service of type 'IocTests.Foo'. The service container "
                    "already contains a service with the same type."}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return info.param.name; });

// A refused registration must not take up its implementation type either: OtherFoo can be
// registered again without the conflicting binding.
TEST(ServiceContainer, RefusedImplementationTypeStaysFree) {
    ServiceContainer container;
    BindToFoo<Foo, kExclusive>(container);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_ANY_THROW((BindToMarkerThenFoo<OtherFoo, kNone>(container)));

    CreateService<OtherFoo>(container).BindTo<IMarker>().AsSingleton();
    EXPECT_NE(GetService<IMarker>(container), nullptr);
}

TEST(ServiceContainer, DescriptorBindingOneAbstractionTwiceHoldsOneEntry) {
    ServiceContainer container;
    // Binding again within one descriptor is no conflict, even after an exclusive binding: both
    // calls end as a single binding.
    CreateService<Foo>(container).ExclusivelyBindTo<IFoo>().BindTo<IFoo>().AsSingleton();

    EXPECT_EQ(GetService<IReadOnlyList<IFoo>>(container)->Count(), 1);
    // The later binding's options hold: the abstraction is no longer exclusive.
    BindToFoo<OtherFoo, kNone>(container);
    EXPECT_EQ(GetService<IReadOnlyList<IFoo>>(container)->Count(), 2);
}

// A typed descriptor registers the instance under its own type, Foo, while an untyped one takes
// DerivedFoo from the instance. Registering a type again shows which one was taken, since a second
// service of the same type is refused.
TEST(ServiceContainer, InstanceIsRegisteredUnderTheDescriptorsType) {
    ServiceContainer container;
    auto typedInstance = std::make_shared<DerivedFoo>();
    CreateService<Foo>(container, typedInstance).BindTo<IFoo>().AsSingleton();
    EXPECT_EQ(GetService<IFoo>(container).get(), static_cast<IFoo*>(typedInstance.get()));
    EXPECT_THROW(CreateService<Foo>(container).AsSingleton(), Runtime::InvalidOperationException);

    ServiceContainer untyped;
    auto untypedInstance = std::make_shared<DerivedFoo>();
    CreateService(untyped).SetImplementationInstance(untypedInstance).BindTo<IFoo>().AsSingleton();
    EXPECT_EQ(GetService<IFoo>(untyped).get(), static_cast<IFoo*>(untypedInstance.get()));
    EXPECT_NO_THROW(CreateService<Foo>(untyped).AsSingleton()) << "Foo is still free";
    EXPECT_THROW(CreateService<DerivedFoo>(untyped).AsSingleton(),
                 Runtime::InvalidOperationException);
}

TEST(ServiceContainer, UntypedDescriptorKeepsItsLifetimeWhenGivenAType) {
    ServiceContainer container;
    // Ends with Apply(), because AsSingleton() would overwrite the transient lifetime being
    // tested.
    CreateService(container)
        .SetLifetime(ServiceLifetime::Transient)
        .SetImplementationType<Foo>()
        .BindTo<IFoo>()
        .Apply();

    std::shared_ptr<IFoo> first = GetRequiredService<IFoo>(container);
    EXPECT_NE(dynamic_cast<Foo*>(first.get()), nullptr);
    // `first` is still held here, so a new object cannot reuse its address and compare equal by
    // chance.
    EXPECT_NE(GetService<IFoo>(container), first);
}

// Registering an implementation type does not make it an abstraction: Foo is found as IFoo but not
// as Foo.
TEST(ServiceContainer, LookupsGoThroughBindingsOnly) {
    ServiceContainer container;
    CreateService<Foo>(container).BindTo<IFoo>().AsSingleton();
    CreateService<OtherFoo>(container).AsSingleton();  // accepted, but unreachable

    EXPECT_TRUE(ContainsAbstraction<IFoo>(container));
    EXPECT_FALSE(ContainsAbstraction<Foo>(container));
    EXPECT_EQ(GetService<Foo>(container), nullptr);
    EXPECT_EQ(GetService<OtherFoo>(container), nullptr);
    // For the same missing service GetService returns empty, while GetRequiredService throws and
    // names the type.
    EXPECT_THAT([&] { GetRequiredService<OtherFoo>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(
                    StrEq("There is no service of type 'IocTests.OtherFoo'.")));
    EXPECT_EQ(GetRequiredService<IFoo>(container), GetService<IFoo>(container));
}

// Switches between live containers, so an answer remembered by service type alone, outside its
// container, would show up; the last step does the same for one remembered by container address.
TEST(ServiceContainer, ContainersNeverAnswerWithEachOthersServices) {
    auto first = std::make_unique<ServiceContainer>();
    CreateService<Foo>(*first).BindTo<IFoo>().AsSingleton();
    ASSERT_NE(GetService<IFoo>(*first), nullptr);

    ServiceContainer second;
    EXPECT_EQ(GetService<IFoo>(second), nullptr);
    CreateService<OtherFoo>(second).BindTo<IFoo>().AsSingleton();
    EXPECT_NE(dynamic_cast<OtherFoo*>(GetService<IFoo>(second).get()), nullptr);
    EXPECT_NE(dynamic_cast<Foo*>(GetService<IFoo>(*first).get()), nullptr);

    // A container made after another one went away may reuse its memory.
    first.reset();
    auto third = std::make_unique<ServiceContainer>();
    EXPECT_EQ(GetService<IFoo>(*third), nullptr);
}

TEST(ServiceContainer, ARegistrationNeverAppliedIsReportedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "reported in debug builds only";
#else
    ServiceContainer container;
    // Must exist before the next block ends, since the descriptor's destructor logs the message
    // there.
    Runtime::ConsoleCapture console;
    { auto forgotten = CreateService<Foo>(container); }
    CreateService<OtherFoo>(container).BindTo<IFoo>().AsSingleton();
    // SetImplementationType passes the registration to a typed descriptor. The untyped one must
    // then stay silent, or a second message with "(no type)" would appear.
    CreateService(container).SetImplementationType<DerivedFoo>().Apply();  // handed over
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"The registration of service 'IocTests.Foo' was never "
                                       "applied: end it with Apply() or AsSingleton()."});
#endif
}

TEST(ServiceContainer, DescriptorWithoutImplementationTypeIsRefused) {
    ServiceContainer container;
    // With neither a type nor an instance there is nothing to register; this is an argument error,
    // while conflicts with existing services are invalid operations.
    EXPECT_THROW(CreateService(container).AsSingleton(), Runtime::ArgumentException);
    // The one entry is the engine itself, which a new container already lists, so the refusal left
    // that list as it was.
    EXPECT_EQ(GetService<IReadOnlyList<IServiceProvider>>(container)->Count(), 1);
}

TEST(ServiceContainer, EngineAnswersItsOwnAbstractionsWithItself) {
    ServiceContainer container;
    auto provider = GetRequiredService<IServiceProvider>(container);
    auto registry = GetRequiredService<IServiceContainer>(container);
    auto scopeFactory = GetRequiredService<IServiceScopeFactory>(container);

    EXPECT_NE(registry.get(), &container) << "the engine, not its wrapper";
    // The pointers refer to different base classes and may hold different addresses for one
    // object; dynamic_cast<void*> gives the start of the whole object, which can be compared.
    EXPECT_EQ(dynamic_cast<void*>(provider.get()), dynamic_cast<void*>(registry.get()));
    EXPECT_EQ(dynamic_cast<void*>(scopeFactory.get()), dynamic_cast<void*>(registry.get()));

    // The engine is a full view of the same registry.
    CreateService<Foo>(*registry).BindTo<IFoo>().AsSingleton();
    EXPECT_EQ(GetService<IFoo>(container), GetService<IFoo>(*provider));

    // IServiceProvider also counts as a service type already taken, so this is refused although
    // the descriptor binds nothing and its instance is the engine.
    EXPECT_THAT([&] { CreateService<IServiceProvider>(container, provider).AsSingleton(); },
                ThrowsMessage<Runtime::InvalidOperationException>(
                    StrEq("Unable to add a new service of type 'Halden.Ioc.IServiceProvider'. The "
                          "service container already contains a service with the same type.")));
}

TEST(ServiceContainer, OnlyModeIsRuntimeMultiThread) {
    ServiceContainerOptions options;
    // The enum has a fixed underlying type, so 1 is a valid value without an enumerator, and a
    // cast is the way to reach the refusal.
    options.SetMode(static_cast<ServiceContainerMode>(1));
    EXPECT_THAT([&] { ServiceContainer container(options); },
                ThrowsMessage<Runtime::NotSupportedException>(StrEq("Mode")));
}

}  // namespace
}  // namespace Halden::Ioc
