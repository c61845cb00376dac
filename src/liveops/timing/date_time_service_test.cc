#include "liveops/timing/date_time_service.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

// A service of the test's own, told apart from the module's.
class FixedDateTimeService final : public IDateTimeService {
public:
    Runtime::DateTime UtcNow() const override { return Runtime::DateTime(2030, 1, 2); }
};

RUNTIME_TYPE_NAME(FixedDateTimeService, "Tests.FixedDateTimeService")

class DateTimeServiceTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    std::shared_ptr<IDateTimeService>
    Run(const std::function<void(Halden::IAppHostBuilder&)>& add) {
        auto builder = Halden::AppHost::CreateDefault();
        add(*builder);
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return Halden::Ioc::GetService<IDateTimeService>(_host->ServiceContainer());
    }

    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(DateTimeServiceTest, TheGamesModuleRegistersTheDeviceClockAfterItsCallback) {
    EXPECT_FALSE(DateTimeService::Now());  // no host yet
    int configured = 0;
    const auto service = Run([&](Halden::IAppHostBuilder& builder) {
        DateTimeServiceModuleExtensions::AddDateTimeService(builder,
                                                            [&](DateTimeServiceConfig& config) {
                                                                EXPECT_TRUE(config.Enabled);
                                                                ++configured;
                                                            });
        DateTimeServiceModuleExtensions::AddDateTimeServiceFallback(builder);
    });
    EXPECT_EQ(configured, 1);
    ASSERT_NE(service, nullptr);
    const Runtime::DateTime before = Runtime::DateTime::UtcNow();
    const Runtime::DateTime now = service->UtcNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, Runtime::DateTime::UtcNow());
}

TEST_F(DateTimeServiceTest, TheFallbackStepsAsideForABoundService) {
    const auto service = Run([](Halden::IAppHostBuilder& builder) {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostLayer::Core,
            Halden::AppHostAction::Callback("Tests.DateTime", [](Halden::IAppHost& host) {
                Halden::Ioc::CreateService(host.ServiceContainer(),
                                           std::make_shared<FixedDateTimeService>())
                    .ExclusivelyBindTo<IDateTimeService>()
                    .AsSingleton();
            }));
        DateTimeServiceModuleExtensions::AddDateTimeServiceFallback(builder);
    });
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->UtcNow(), Runtime::DateTime(2030, 1, 2));
}

}  // namespace
}  // namespace Loomwork
