#include "game/liveops/offers_service_helper.h"

#include <memory>

#include "host/framework/engine_console_logger.h"
#include "publisher/quill_kit_logger.h"

namespace Game {

void OffersServiceHelper::Configure(Loomwork::Offers::OffersServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    config.Loggers().push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers().push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("offers_service", LogLevel::Error));
}

}  // namespace Game
