#pragma once

// For the localization tests: a fresh process whose environment culture is "en-US", and a host
// that runs the given modules to the end of start-up. For any test: a host's localization
// service answering given texts in English.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Runtime {
class CultureInfo;
}

namespace Loomwork::Localization {
class LocalizationService;
}

namespace Loomwork::Localization::Testing {

// Adds to `builder` a localization service answering `strings` in English, the environment's
// culture set to "en-US".
void AddEnglishTexts(Halden::IAppHostBuilder& builder,
                     InMemoryLocalizationProvider::Strings strings = {});

class LocalizationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LocalizationTest();
    ~LocalizationTest() override;

    // Builds and runs a new host with the modules `addModules` adds.
    void RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules);

    static LocalizationService& Service();

    static std::shared_ptr<const Runtime::CultureInfo> Culture(const char* name);

    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Loomwork::Localization::Testing
