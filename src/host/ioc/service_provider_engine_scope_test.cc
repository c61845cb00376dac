/*
 * Checks what a service container does with the objects it created when it is disposed, and how an
 * engine answers afterwards. The Tracked services write their number to the static DisposalLog as
 * they are disposed, so a test registers some of them, resolves them to have them created,
 * disposes the container and compares the log with the creation order. The log outlives each test,
 * so the ScopeDisposal fixture empties it first. The AfterDisposal cases instead use a disposed
 * engine and look at the exception.
 */
#include "host/ioc/service_provider_engine_scope.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "host/ioc/service_provider_engine.h"
#include "platform/runtime/exception.h"

namespace IocTests {

// Kept outside the Tracked template so that every Tracked<N> writes to the same log; static
// members of Tracked itself would give each N a log of its own and lose the order between them.
struct DisposalLog {
    static inline std::vector<int> disposed;
    // Numbers whose Dispose throws.
    static inline std::set<int> failing;
};

// A disposable service; Tracked<1> depends on Tracked<2>.
template <int N>
struct Tracked : Runtime::IDisposable {
    Tracked() = default;

    // The container passes the dependency here, so it has to be created before this object.
    explicit Tracked(std::shared_ptr<Tracked<N + 1>> dependency)
        : Dependency(std::move(dependency)) {}

    void Dispose() override {
        // Recorded before the possible throw, so a service that fails still shows up in the log.
        DisposalLog::disposed.push_back(N);
        if (DisposalLog::failing.contains(N)) {
            throw Runtime::InvalidOperationException("Tracked" + std::to_string(N) + " failed");
        }
    }

    // A shared_ptr may name an incomplete type, so this member does not instantiate Tracked<N +
    // 1>; holding it by value would instantiate ever higher numbers without end.
    std::shared_ptr<Tracked<N + 1>> Dependency;
};

}  // namespace IocTests

// Gives each N a type name of its own, such as "IocTests.Tracked2". It has to stand before the
// first use that would instantiate the primary template.
template <int N>
struct Runtime::TypeTraits<IocTests::Tracked<N>> {
    static TypeInfo Make() { return TypeInfo("IocTests.Tracked" + std::to_string(N), nullptr, {}); }
};

// Names the constructor with the dependency for Tracked<1>, which is why resolving it also creates
// Tracked<2>.
template <>
struct Halden::Ioc::Constructors<IocTests::Tracked<1>> {
    using List = Ctors<Ctor<std::shared_ptr<IocTests::Tracked<2>>>>;
};

namespace Halden::Ioc {
namespace {

using namespace IocTests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Binds Tracked<N> to itself. The builder's type depends on N, so BindTo needs the template
// keyword; without it the following angle bracket would parse as a less-than operator.
template <int N>
void Register(IServiceContainer& container, ServiceLifetime lifetime = ServiceLifetime::Singleton) {
    CreateService<Tracked<N>>(container)
        .template BindTo<Tracked<N>>()
        .SetLifetime(lifetime)
        .Apply();
}

class ScopeDisposal : public ::testing::Test {
protected:
    void SetUp() override {
        DisposalLog::disposed.clear();
        DisposalLog::failing.clear();
    }
};

// Creation runs 2, 1, 3, so disposal must run 3, 1, 2: a dependent goes before the service it
// depends on. The second Dispose must leave the log unchanged.
TEST_F(ScopeDisposal, DisposesCreatedObjectsInReverseCreationOrderOnce) {
    ServiceContainer container;
    Register<1>(container);
    Register<2>(container);
    Register<3>(container);
    GetRequiredService<Tracked<1>>(container);  // creates 2, then 1
    GetRequiredService<Tracked<3>>(container);

    container.Dispose();
    EXPECT_THAT(DisposalLog::disposed, ElementsAre(3, 1, 2));
    container.Dispose();
    EXPECT_THAT(DisposalLog::disposed, ElementsAre(3, 1, 2));
}

// The instance is made by the test and handed over, so the container did not create it and must
// not dispose it, even though it was resolved as a singleton.
TEST_F(ScopeDisposal, ReadyInstancesAreNeverDisposed) {
    ServiceContainer container;
    CreateService<Tracked<1>>(container, std::make_shared<Tracked<1>>())
        .BindTo<Tracked<1>>()
        .AsSingleton();
    GetRequiredService<Tracked<1>>(container);

    container.Dispose();
    EXPECT_THAT(DisposalLog::disposed, IsEmpty());
}

struct CaptureCase {
    const char* name;
    ServiceLifetime lifetime;
    // Only the transient rows vary this; the singleton and scoped rows leave it false and still
    // expect disposal.
    bool captureTransients;
    bool disposed;
};

class Capture : public ScopeDisposal, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Capture, DisposesWhatTheContainerOwns) {
    const CaptureCase& row = GetParam();
    ServiceContainerOptions options;
    options.SetCaptureDisposableTransientServices(row.captureTransients);
    ServiceContainer container(options);
    Register<2>(container, row.lifetime);
    // Resolved straight from the container without opening a scope, so the scoped row also expects
    // disposal together with the container.
    GetRequiredService<Tracked<2>>(container);

    container.Dispose();
    EXPECT_EQ(DisposalLog::disposed.size(), row.disposed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ServiceProviderEngineScope, Capture,
    ::testing::Values(CaptureCase{"Singleton", ServiceLifetime::Singleton, false, true},
                      CaptureCase{"Scoped", ServiceLifetime::Scoped, false, true},
                      CaptureCase{"TransientOwnedByCaller", ServiceLifetime::Transient, false,
                                  false},
                      CaptureCase{"TransientCaptured", ServiceLifetime::Transient, true, true}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return info.param.name; });

// Disposal runs 4, 3, 2 and both 4 and 2 throw. The caller must see the failure of 4, the first
// one met, while 3 and 2 are still disposed. A later Dispose must neither throw again nor dispose
// anything twice.
TEST_F(ScopeDisposal, FailingDisposalStillDisposesTheRestAndRethrowsTheFirstFailure) {
    ServiceContainer container;
    Register<2>(container);
    Register<3>(container);
    Register<4>(container);
    GetRequiredService<Tracked<2>>(container);
    GetRequiredService<Tracked<3>>(container);
    GetRequiredService<Tracked<4>>(container);
    DisposalLog::failing = {4, 2};

    EXPECT_THAT([&] { container.Dispose(); },
                ThrowsMessage<Runtime::InvalidOperationException>(StrEq("Tracked4 failed")));
    EXPECT_THAT(DisposalLog::disposed, ElementsAre(4, 3, 2));
    EXPECT_NO_THROW(container.Dispose()) << "already disposed";
    EXPECT_THAT(DisposalLog::disposed, ElementsAre(4, 3, 2));
}

struct DisposedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*use)(ServiceProviderEngine& engine);
    const char* objectName;
};

class AfterDisposal : public ::testing::TestWithParam<DisposedCase> {};

TEST_P(AfterDisposal, UseFailsWithObjectDisposed) {
    ServiceProviderEngine engine(ServiceContainerOptions::Default);
    Register<2>(engine);
    engine.Dispose();

    try {
        GetParam().use(engine);
        // FAIL records the failure and returns from the test, so the binding check below runs only
        // after the expected exception.
        FAIL() << "used after disposal";
    } catch (const Runtime::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), GetParam().objectName);
    }
    EXPECT_TRUE(ContainsAbstraction<Tracked<2>>(engine)) << "bindings still answer";
}

INSTANTIATE_TEST_SUITE_P(
    ServiceProviderEngineScope, AfterDisposal,
    ::testing::Values(
        DisposedCase{"GetService",
                     [](ServiceProviderEngine& engine) { GetService<Tracked<2>>(engine); },
                     "IServiceContainer"},
        DisposedCase{"AddService", [](ServiceProviderEngine& engine) { Register<3>(engine); },
                     "IServiceContainer"},
        DisposedCase{
            "ScopeGetService",
            [](ServiceProviderEngine& engine) { GetService<Tracked<2>>(engine.RootScope()); },
            "IServiceProvider"}),
    [](const ::testing::TestParamInfo<DisposedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Halden::Ioc
