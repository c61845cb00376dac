/*
 * Checks how call sites are built, going through a real ServiceContainer rather than calling the
 * factory directly. The plain types at the top record which constructor ran or fail on purpose,
 * and the Constructors specializations tell the container which constructors they offer. A test
 * registers services, requests a type and compares either the recorded choice or the exact error
 * text. Registration succeeds in these tests even for types that cannot be built, because the
 * refusal comes with the first GetService. Fragile keeps its failure count in a static, so a test
 * that relies on it must set the count first.
 */
#include "host/ioc/call_site_factory.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "host/ioc/service_list.h"
#include "platform/runtime/exception.h"

namespace IocTests {

struct IA {
    virtual ~IA() = default;
};
RUNTIME_TYPE_NAME(IA, "IocTests.IA")

struct IB {
    virtual ~IB() = default;
};
RUNTIME_TYPE_NAME(IB, "IocTests.IB")

struct IC {
    virtual ~IC() = default;
};
RUNTIME_TYPE_NAME(IC, "IocTests.IC")

struct A : IA {};
RUNTIME_TYPE_NAME(A, "IocTests.A")

struct B : IB {};
RUNTIME_TYPE_NAME(B, "IocTests.B")

struct C : IC {};
RUNTIME_TYPE_NAME(C, "IocTests.C")

// Records which of its constructors the container chose.
struct Consumer {
    explicit Consumer(std::shared_ptr<IA> a) : Chosen("(IA)"), HasA(a != nullptr) {}

    Consumer(std::shared_ptr<IA> a, std::shared_ptr<IB> b)
        : Chosen("(IA, IB)")
        , HasA(a != nullptr)
        , HasB(b != nullptr) {}

    // Leaves HasA and HasB false, which matches the one row that expects this constructor, where
    // neither IA nor IB is registered.
    explicit Consumer(std::shared_ptr<IC>) : Chosen("(IC)") {}

    std::string Chosen;
    bool HasA = false;
    bool HasB = false;
};
RUNTIME_TYPE_NAME(Consumer, "IocTests.Consumer")

struct Pair {
    // Offers the first two constructors of Consumer without the unrelated (IC) one, so allowing
    // defaults cannot make the choice ambiguous.
    explicit Pair(std::shared_ptr<IA> a) : Chosen("(IA)"), HasA(a != nullptr) {}

    Pair(std::shared_ptr<IA> a, std::shared_ptr<IB> b)
        : Chosen("(IA, IB)")
        , HasA(a != nullptr)
        , HasB(b != nullptr) {}

    std::string Chosen;
    bool HasA = false;
    bool HasB = false;
};
RUNTIME_TYPE_NAME(Pair, "IocTests.Pair")

struct CycleB;

// The forward declaration of CycleB is enough here, since a std::shared_ptr parameter may name an
// incomplete type.
struct CycleA {
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
RUNTIME_TYPE_NAME(CycleA, "IocTests.CycleA")

struct CycleB {
    explicit CycleB(std::shared_ptr<CycleA>) {}
};
RUNTIME_TYPE_NAME(CycleB, "IocTests.CycleB")

struct Abstract {
    virtual ~Abstract() = default;
    // Being pure, it makes the type abstract, so the container has no way to construct it.
    virtual void Run() = 0;
};
RUNTIME_TYPE_NAME(Abstract, "IocTests.Abstract")

struct NeedsArgument {
    // The int parameter removes the implicit default constructor, and no Constructors
    // specialization lists this one, so the container finds nothing it could call.
    explicit NeedsArgument(int) {}
};
RUNTIME_TYPE_NAME(NeedsArgument, "IocTests.NeedsArgument")

// Fails in its constructor while `failures` is above zero.
struct Fragile {
    static inline int failures = 0;

    Fragile() {
        if (failures > 0) {
            // Counts down before throwing, so a later attempt can succeed: with failures at 1 the
            // first construction throws and leaves 0, and the second completes.
            --failures;
            throw Runtime::InvalidOperationException("not yet");
        }
    }
};
RUNTIME_TYPE_NAME(Fragile, "IocTests.Fragile")

struct FragileUser {
    explicit FragileUser(std::shared_ptr<Fragile> fragile) : Dependency(std::move(fragile)) {}

    std::shared_ptr<Fragile> Dependency;
};
RUNTIME_TYPE_NAME(FragileUser, "IocTests.FragileUser")

}  // namespace IocTests

// Declared with the fewest parameters first: the container orders them itself.
template <>
struct Halden::Ioc::Constructors<IocTests::Consumer> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::IA>>,
                       Ctor<std::shared_ptr<IocTests::IA>, std::shared_ptr<IocTests::IB>>,
                       Ctor<std::shared_ptr<IocTests::IC>>>;
};

// A specialization must be declared before anything instantiates the template for its type, so
// these stand ahead of the tests that register the types.
template <>
struct Halden::Ioc::Constructors<IocTests::Pair> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::IA>>,
                       Ctor<std::shared_ptr<IocTests::IA>, std::shared_ptr<IocTests::IB>>>;
};

template <>
struct Halden::Ioc::Constructors<IocTests::CycleA> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::CycleB>>>;
};

template <>
struct Halden::Ioc::Constructors<IocTests::CycleB> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::CycleA>>>;
};

template <>
struct Halden::Ioc::Constructors<IocTests::FragileUser> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::Fragile>>>;
};

namespace Halden::Ioc {
namespace {

using namespace IocTests;
using ::testing::HasSubstr;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Binds T to itself as a transient, so each successful request runs a constructor again. The
// `template` keyword is needed because the type returned by CreateService<T> depends on T.
template <class T>
void RegisterSelfBound(IServiceContainer& container) {
    CreateService<T>(container)
        .template BindTo<T>()
        .SetLifetime(ServiceLifetime::Transient)
        .Apply();
}

// One row of the constructor table. Each row sets exactly one of `chosen` and `refusal`, and the
// test branches on `chosen` being null.
struct ConstructorCase {
    const char* name;
    bool withA, withB, withC, allowDefaults;
    const char* chosen;   // the constructor taken, or null when resolution fails
    const char* refusal;  // the failure's message
};

class ConstructorChoice : public ::testing::TestWithParam<ConstructorCase> {};

TEST_P(ConstructorChoice, TakesTheRichestSatisfiableConstructor) {
    const ConstructorCase& row = GetParam();
    ServiceContainerOptions options;
    // Set before the container is created, because the options are handed over in its constructor.
    options.SetAllowToInjectDefaults(row.allowDefaults);
    ServiceContainer container(options);
    if (row.withA) {
        CreateService<A>(container).BindTo<IA>().AsSingleton();
    }
    if (row.withB) {
        CreateService<B>(container).BindTo<IB>().AsSingleton();
    }
    if (row.withC) {
        CreateService<C>(container).BindTo<IC>().AsSingleton();
    }
    RegisterSelfBound<Consumer>(container);

    if (row.chosen == nullptr) {
        // A type that is bound but cannot be built throws even from GetService, whereas an unbound
        // type yields null.
        EXPECT_THAT([&] { GetService<Consumer>(container); },
                    ThrowsMessage<Runtime::InvalidOperationException>(StrEq(row.refusal)));
        return;
    }
    std::shared_ptr<Consumer> consumer = GetRequiredService<Consumer>(container);
    EXPECT_EQ(consumer->Chosen, row.chosen);
    // Holds for the successful rows because each registered IA or IB is also a parameter of the
    // chosen constructor. A new row that registers a service the chosen constructor ignores would
    // break this check.
    EXPECT_EQ(consumer->HasA, row.withA);
    EXPECT_EQ(consumer->HasB, row.withB);
}

// A smaller constructor conflicts only if it needs something the chosen one lacks. With A, B and C
// registered, (IA) is covered by (IA, IB), but (IC) is not, so the error names the two that clash.
// With A and C, (IA, IB) drops out for want of IB, and the one-parameter (IA) and (IC) do not
// cover each other.
INSTANTIATE_TEST_SUITE_P(
    CallSiteFactory, ConstructorChoice,
    ::testing::Values(
        ConstructorCase{"AllOfTheRichest", true, true, false, false, "(IA, IB)", nullptr},
        ConstructorCase{"OnlyTheSmaller", true, false, false, false, "(IA)", nullptr},
        ConstructorCase{"OnlyTheUnrelated", false, false, true, false, "(IC)", nullptr},
        // With defaults every constructor is a candidate, so the unrelated one conflicts.
        ConstructorCase{"DefaultsMakeEveryConstructorACandidate", false, true, false, true, nullptr,
                        "Unable to activate type 'IocTests.Consumer'. The following constructors "
                        "are ambiguous:\nVoid .ctor(IocTests.IA, IocTests.IB)\nVoid "
                        ".ctor(IocTests.IC)"},
        ConstructorCase{"None", false, false, false, false, nullptr,
                        "No constructor for type 'IocTests.Consumer' can be instantiated using "
                        "services from the service container and default values."},
        ConstructorCase{"AmbiguousWithTheRichest", true, true, true, false, nullptr,
                        "Unable to activate type 'IocTests.Consumer'. The following constructors "
                        "are ambiguous:\nVoid .ctor(IocTests.IA, IocTests.IB)\nVoid "
                        ".ctor(IocTests.IC)"},
        ConstructorCase{"AmbiguousAtEqualLength", true, false, true, false, nullptr,
                        "Unable to activate type 'IocTests.Consumer'. The following constructors "
                        "are ambiguous:\nVoid .ctor(IocTests.IA)\nVoid .ctor(IocTests.IC)"}),
    [](const ::testing::TestParamInfo<ConstructorCase>& info) { return info.param.name; });

// Only IB is registered, yet (IA, IB) wins with two parameters against one. IA is then passed as
// null, and (IA) causes no ambiguity because its single parameter is also in the chosen
// constructor.
TEST(CallSiteFactory, AllowedDefaultsFillMissingServicesWithNone) {
    ServiceContainerOptions options;
    options.SetAllowToInjectDefaults(true);
    ServiceContainer container(options);
    CreateService<B>(container).BindTo<IB>().AsSingleton();
    RegisterSelfBound<Pair>(container);

    std::shared_ptr<Pair> pair = GetRequiredService<Pair>(container);
    EXPECT_EQ(pair->Chosen, "(IA, IB)");
    EXPECT_FALSE(pair->HasA);
    EXPECT_TRUE(pair->HasB);
}

TEST(CallSiteFactory, TypesWithoutPublicConstructorAreRefused) {
    ServiceContainer container;
    RegisterSelfBound<Abstract>(container);
    RegisterSelfBound<NeedsArgument>(container);

    EXPECT_THAT([&] { GetService<Abstract>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq(
                    "A suitable constructor for type 'IocTests.Abstract' could not be "
                    "located. Ensure the type is concrete and services are registered for all "
                    "parameters of a public constructor.")));
    EXPECT_THAT([&] { GetService<NeedsArgument>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(
                    HasSubstr("'IocTests.NeedsArgument' could not be located")));
}

// Building CycleA needs CycleB, which needs CycleA again, so the path lists the starting type at
// both ends. The error appears while call sites are built, before either constructor runs.
TEST(CallSiteFactory, CircularDependencyNamesThePathEveryTime) {
    ServiceContainer container;
    RegisterSelfBound<CycleA>(container);
    RegisterSelfBound<CycleB>(container);

    const char* expected =
        "A circular dependency was detected for the service of type "
        "'IocTests.CycleA'.\nIocTests.CycleA ->\nIocTests.CycleB ->\nIocTests.CycleA";
    EXPECT_THAT([&] { GetService<CycleA>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq(expected)));
    // The same request again: the failed build was not kept, so the chain is walked afresh and
    // must give the identical text.
    EXPECT_THAT([&] { GetService<CycleA>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq(expected)));
    // Starting elsewhere in the cycle reports from there.
    EXPECT_THAT([&] { GetService<CycleB>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(
                    HasSubstr("'IocTests.CycleB'.\nIocTests.CycleB ->\nIocTests.CycleA ->")));
}

// No Consumer constructor can be satisfied at first. The failure leaves no call site on the
// entity, so after IA is bound the next request builds again and finds (IA).
TEST(CallSiteFactory, FailedBuildIsRetriedOnceServicesArrive) {
    ServiceContainer container;
    RegisterSelfBound<Consumer>(container);
    EXPECT_THROW(GetService<Consumer>(container), Runtime::InvalidOperationException);

    CreateService<A>(container).BindTo<IA>().AsSingleton();
    EXPECT_EQ(GetRequiredService<Consumer>(container)->Chosen, "(IA)");
}

TEST(CallSiteFactory, ConstructorFailurePropagatesAndIsRetried) {
    ServiceContainer container;
    CreateService<Fragile>(container).BindTo<Fragile>().AsSingleton();
    RegisterSelfBound<FragileUser>(container);
    Fragile::failures = 1;

    // The exception thrown inside Fragile arrives with its own type and message, not wrapped in an
    // activation error.
    EXPECT_THAT([&] { GetService<FragileUser>(container); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq("not yet")));
    // The failed attempt put nothing in the singleton cache, so Fragile is constructed again, and
    // this time the counter is at 0. FragileUser is transient, but its dependency is the shared
    // singleton.
    std::shared_ptr<FragileUser> user = GetRequiredService<FragileUser>(container);
    EXPECT_EQ(user->Dependency, GetService<Fragile>(container)) << "the singleton, created once";
}

TEST(CallSiteFactory, UnknownLifetimeIsRefused) {
    ServiceContainer container;
    // Stays outside the try block: registering must accept the value, and the refusal is expected
    // when the service is resolved.
    CreateService<A>(container).BindTo<IA>().SetLifetime(static_cast<ServiceLifetime>(7)).Apply();
    // Written as try and catch so that the test can read ParamName, with FAIL covering the case
    // where nothing is thrown.
    try {
        GetService<IA>(container);
        FAIL() << "resolved with an unknown lifetime";
    } catch (const Runtime::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "descriptorLifetime");
    }
}

}  // namespace
}  // namespace Halden::Ioc
