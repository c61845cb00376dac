#include "ui/widgets/localization/localization_test_support.h"

#include "host/app_host/app_host.h"
#include "platform/runtime/culture_info.h"
#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Localization::Testing {

LocalizationTest::LocalizationTest() {
    Runtime::CultureInfo::SetEnvironmentCulture(Culture("en-US"));
}

LocalizationTest::~LocalizationTest() {
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

void LocalizationTest::RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules) {
    auto builder = Halden::AppHost::CreateDefault();
    addModules(*builder);
    _host = builder->Build();
    Runtime::Task<> run = _host->RunAsync({});
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

LocalizationService& LocalizationTest::Service() {
    return LocalizationService::Instance();
}

Runtime::CulturePtr LocalizationTest::Culture(const char* name) {
    return Runtime::CultureInfo::GetCulture(name);
}

}  // namespace Loomwork::Localization::Testing
