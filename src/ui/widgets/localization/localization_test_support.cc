/*
 * Sets up an en-US localization environment for tests in two ways. One helper registers a service
 * backed by an in-memory provider on a builder the caller owns. The fixture sets the environment
 * culture while it lives, and builds and runs a host from the modules a test adds. Both write the
 * same environment culture.
 */
#include "ui/widgets/localization/localization_test_support.h"

#include <memory>
#include <utility>

#include "host/app_host/app_host.h"
#include "platform/runtime/culture_info.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Loomwork::Localization::Testing {

void AddEnglishTexts(Halden::IAppHostBuilder& builder,
                     InMemoryLocalizationProvider::Strings strings) {
    Runtime::CultureInfo::SetEnvironmentCulture(Runtime::CultureInfo::GetCulture("en-US"));
    auto provider = std::make_shared<InMemoryLocalizationProvider>();
    provider->SetLocalizedStrings("en-US", std::move(strings));
    auto config = std::make_shared<LocalizationServiceConfig>();
    config->SetLocalizationProvider(provider);
    LocalizationServiceModuleExtensions::AddLocalizationService(builder, config);
}

LocalizationTest::LocalizationTest() {
    Runtime::CultureInfo::SetEnvironmentCulture(Culture("en-US"));
}

LocalizationTest::~LocalizationTest() {
    // Passes null rather than the culture found at construction, so an earlier value does not come
    // back.
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

void LocalizationTest::RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules) {
    auto builder = Halden::AppHost::CreateDefault();
    addModules(*builder);
    // Held in a member so that the host outlives this call; a second call replaces it.
    _host = builder->Build();
    Runtime::Task<> run = _host->RunAsync({});
    // The task must already be complete when RunAsync returns, so a module whose start-up suspends
    // fails here.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

LocalizationService& LocalizationTest::Service() {
    return LocalizationService::Instance();
}

Runtime::CulturePtr LocalizationTest::Culture(const char* name) {
    return Runtime::CultureInfo::GetCulture(name);
}

}  // namespace Loomwork::Localization::Testing
