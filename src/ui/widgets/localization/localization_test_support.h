#pragma once

// For the localization tests: a fresh process whose environment culture is "en-US", and a host
// that runs the given modules to the end of start-up.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/culture_info.h"
#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Localization::Testing {

class LocalizationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LocalizationTest() { Runtime::CultureInfo::SetEnvironmentCulture(Culture("en-US")); }

    ~LocalizationTest() override { Runtime::CultureInfo::SetEnvironmentCulture(nullptr); }

    // Builds and runs a new host with the modules `addModules` adds.
    void RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules) {
        auto builder = Halden::AppHost::CreateDefault();
        addModules(*builder);
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    static LocalizationService& Service() { return LocalizationService::Instance(); }

    static Runtime::CulturePtr Culture(const char* name) {
        return Runtime::CultureInfo::GetCulture(name);
    }

    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Loomwork::Localization::Testing
