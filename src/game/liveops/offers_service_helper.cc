#include "game/liveops/offers_service_helper.h"

#include <memory>
#include <utility>

#include "host/framework/engine_console_logger.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit_logger.h"

namespace Game {
namespace {

std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()>& OffersServerProvider() {
    static std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()> make;
    return make;
}

RUNTIME_PROCESS_RESET(Game, [] { OffersServerProvider() = nullptr; });

}  // namespace

void OffersServiceHelper::Configure(Loomwork::Offers::OffersServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    if (OffersServerProvider()) {
        config.Providers().push_back(OffersServerProvider()());
    }
    config.Loggers().push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers().push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("offers_service", LogLevel::Error));
}

void OffersServiceHelper::SetServerProvider(
    std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()> make) {
    OffersServerProvider() = std::move(make);
}

}  // namespace Game
