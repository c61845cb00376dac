/*
 * Connects the offer-wall service to the game's settings, loggers and analytics. Configure fills
 * in the config, takes the service from the host's container into one process-wide holder and
 * subscribes three handlers, which pass the service's events on to analytics. Service returns that
 * same holder, so it is null until Configure has run and again after a process reset.
 */
#include "game/liveops/tapjoy.h"

#include "host/app_host/app_host.h"
#include "host/framework/engine_console_logger.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/process_resets.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/offerwall/i_tapjoy_client.h"
#include "publisher/offerwall/i_tapjoy_service.h"
#include "publisher/quill_kit_logger.h"
#include "settings/game_settings.h"
#include "settings/tapjoy_settings.h"

#ifndef GAME_OFFERWALL_SDK_KEY
#error "GAME_OFFERWALL_SDK_KEY: the offer-wall SDK's key of the game, a build setting"
#endif

namespace Game {

namespace {

// A function-local static is built on first use, so neither the reset below nor Configure depends
// on the initialization order of globals.
std::shared_ptr<Loomwork::Tapjoy::ITapjoyService>& HeldService() {
    static std::shared_ptr<Loomwork::Tapjoy::ITapjoyService> service;
    return service;
}

RUNTIME_PROCESS_RESET(Game, [] { HeldService().reset(); });

}  // namespace

const std::shared_ptr<Loomwork::Tapjoy::ITapjoyService>& Tapjoy::Service() {
    return HeldService();
}

std::string Tapjoy::GetSdkKey() {
    return GAME_OFFERWALL_SDK_KEY;
}

void Tapjoy::Configure(Loomwork::Tapjoy::TapjoyServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    using Loomwork::Loggers::LogOption;
    const TapjoySettings& settings = GameSettings::Get().Tapjoy();
    config.SdkKey = GetSdkKey();
    config.Enabled = settings.Enabled();
    // The setting counts minutes: 10 becomes a ten-minute span.
    config.ManagedCurrencyAutoupdateInterval =
        Runtime::TimeSpan::FromMinutes(settings.ManagedCurrencyUpdateInterval());
    config.Loggers.push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, LogOption::NoStacktrace, LogOption::None));
    config.Loggers.push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("tapjoy_service", LogLevel::Error));
    // The host must be up with the service registered by now, because the result is dereferenced
    // straight away.
    HeldService() = Halden::Ioc::GetRequiredService<Loomwork::Tapjoy::ITapjoyService>(
        Halden::AppHost::Instance()->ServiceContainer());
    HeldService()->ManagedCurrencyChanged().Add(&OnManagedCurrencyChanged);
    HeldService()->OfferwallImpressionStarting().Add(&OnOfferwallImpressionStarting);
    HeldService()->OfferwallImpressionCompleted().Add(&OnOfferwallImpressionCompleted);
}

void Tapjoy::OnOfferwallImpressionStarting(const std::string& placement) {
    AnalyticsHelper::TrackOfferwallOpen(placement);
}

void Tapjoy::OnOfferwallImpressionCompleted(
    const std::string& placement,
    const std::shared_ptr<const Loomwork::Tapjoy::ITapjoyResult>& result) {
    // Reported for a failed wall too; the flag and the result's text tell the outcomes apart.
    AnalyticsHelper::TrackOfferwallClosed(placement, result->IsSucceeded(), result->ToString());
}

void Tapjoy::OnManagedCurrencyChanged(Loomwork::Tapjoy::CurrencyBalanceChangingSource source,
                                      const std::string&, int balance, int lastChange) {
    // With a first balance of 25, loading it reports nothing; spending all 25 then reports balance
    // 0 and change -25.
    if (source == Loomwork::Tapjoy::CurrencyBalanceChangingSource::Init) {
        return;
    }
    AnalyticsHelper::TrackManagedCurrencyBalanceChanged(balance, lastChange);
}

}  // namespace Game
