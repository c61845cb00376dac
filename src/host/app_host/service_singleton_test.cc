/*
 * Checks when the cached accessors keep a service and when they ask the container again. Each test
 * runs against a freshly built and attached host, and registering a second service shows whether
 * an answer comes from the cache or from the container.
 */
#include "host/app_host/service_singleton.h"

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Halden::Ioc {

class IChime {
public:
    virtual ~IChime() = default;
};
// This name fills the '{0}' of the missing-service error that a test below compares as text.
RUNTIME_TYPE_NAME(IChime, "Halden.Tests.IChime")

class Chime : public IChime {};
RUNTIME_TYPE_NAME(Chime, "Halden.Tests.Chime")

class OtherChime : public IChime {};
RUNTIME_TYPE_NAME(OtherChime, "Halden.Tests.OtherChime")

// A named accessor, as the framework declares them.
class ChimeService : public ServiceSingleton<IChime> {};

namespace {

class ServiceSingletonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The member initializer of _host has run before this body, so the host exists when it is
    // attached.
    ServiceSingletonTest() { AppHost::AttachAppHost(_host); }

    template <class TService>
    std::shared_ptr<TService> Register() {
        auto service = std::make_shared<TService>();
        CreateService<TService>(_host->ServiceContainer(), service)
            .template BindTo<IChime>()
            .AsSingleton();
        return service;
    }

    std::shared_ptr<IAppHost> _host = AppHost::CreateDefault()->Build();
};

TEST_F(ServiceSingletonTest, TheOptionalAccessorAsksAgainUntilTheServiceIsThere) {
    EXPECT_EQ(ServiceNullableSingleton<IChime>::Instance(), nullptr);
    auto chime = Register<Chime>();
    EXPECT_EQ(ServiceNullableSingleton<IChime>::Instance(), chime);
    Register<OtherChime>();
    // The first hit was cached, so the later registration is not seen; the null from the first
    // access was not cached, or chime would not have been found.
    EXPECT_EQ(ServiceNullableSingleton<IChime>::Instance(), chime);
}

TEST_F(ServiceSingletonTest, TheRequiredAccessorFailsUntilTheServiceIsThereThenKeepsIt) {
    try {
        ServiceSingleton<IChime>::Instance();
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "There is no service of type 'Halden.Tests.IChime'.");
    }
    auto chime = Register<Chime>();
    // ChimeService inherits its cache from ServiceSingleton<IChime>, so this call fills the cache
    // that the base accessor reads next.
    EXPECT_EQ(ChimeService::Instance(), chime);
    Register<OtherChime>();
    EXPECT_EQ(ServiceSingleton<IChime>::Instance(), chime);
    EXPECT_EQ(ChimeService::Instance(), chime);

    // The process reset forgets the cached service: the next host's service is found.
    Restart();
    // A restart leaves no host attached, so a new one must be built and attached before the
    // accessor is used again.
    _host = AppHost::CreateDefault()->Build();
    AppHost::AttachAppHost(_host);
    auto next = Register<Chime>();
    EXPECT_EQ(ServiceSingleton<IChime>::Instance(), next);
}

TEST_F(ServiceSingletonTest, WithoutAnAttachedHostTheAccessFails) {
    Restart();
    // Null stands for a missing service only; without a host even the optional accessor throws.
    EXPECT_THROW(ServiceNullableSingleton<IChime>::Instance(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Halden::Ioc
