/*
 * Checks that adding the module yields a started service and a screen manager, that the configure
 * function reaches the service, and that access without a host fails.
 */
#include "content/service/addressable_service_module.h"

#include <gtest/gtest.h>

#include "content/service/addressable_service.h"
#include "content/service/addressable_service_screen_manager.h"
#include "content/service/common_addressable_service_runtime.h"
#include "content/service/content_service_test_support.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"

namespace Loomwork::Addressable {
namespace {

class AddressableServiceModuleTest : public ::testing::Test, protected Testing::ContentHostTest {};

TEST_F(AddressableServiceModuleTest, TheHostStartsTheServiceAndGetsItsScreenManager) {
    StartHost();
    auto& container = Halden::AppHost::ServiceContainer();
    auto service = Halden::Ioc::GetService<IAddressableService>(container);
    // The concrete type shows which variant was bound; ASSERT stops here because the next lines
    // dereference the service.
    ASSERT_NE(std::dynamic_pointer_cast<CommonAddressableService_Runtime>(service), nullptr);
    EXPECT_TRUE(service->IsReady());
    EXPECT_TRUE(service->IsEnabled());
    EXPECT_EQ(AddressableService::Debug(), nullptr);  // a release build
    EXPECT_NE(std::dynamic_pointer_cast<AddressableServiceScreenManager>(
                  Halden::Ioc::GetService<UI::IUIScreenManager>(container)),
              nullptr);
}

TEST_F(AddressableServiceModuleTest, TheConfigureFunctionShapesTheConfiguration) {
    StartHost({}, [](AddressableServiceConfig& config) { config.Enabled = false; });
    auto service = AddressableService::Required();
    // Disabled and not ready are different states: with Enabled false the start-up still ends
    // ready.
    EXPECT_TRUE(service->IsReady());
    EXPECT_FALSE(service->IsEnabled());
}

// Without the fixture no host is started here, so Registered() returns null and Required() turns
// that into the exception.
TEST(AddressableServiceAccessor, AMissingServiceIsAClearError) {
    EXPECT_THROW(AddressableService::Required(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Loomwork::Addressable
