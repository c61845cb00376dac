#include "hud/hud_test_support.h"

#include <memory>
#include <utility>

#include "host/app_host/app_host.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Game::Testing {

void RecordingHudServices::TrackRewardedVideoOffer(const std::string& placement) {
    offers.push_back(placement);
}

EnglishTextsTest::EnglishTextsTest(std::map<std::string, std::string> strings) {
    namespace Localization = Loomwork::Localization;
    RunHost([strings = std::move(strings)](Halden::IAppHostBuilder& builder) {
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {strings.begin(), strings.end()});
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder, config);
    });
}

}  // namespace Game::Testing
