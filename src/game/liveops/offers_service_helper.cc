/*
 * Sets up the offers service from the remote-offers settings and decides when the game itself asks
 * it to sync. SetServerProvider only stores a factory, which Configure calls, so it has to run
 * before Configure to have an effect. OnMissionsLoaded and UpdateOffersForCurrentMission share the
 * CanSync gate, and the former also keeps a once-per-run flag. The factory and the flag are
 * function-local statics that outlive any one run.
 */
#include "game/liveops/offers_service_helper.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/offers/quillbay_offers_provider.h"
#include "game/liveops/offers_user_data.h"
#include "host/framework/engine_console_logger.h"
#include "liveops/offers/offers_service.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit_logger.h"
#include "settings/game_settings.h"
#include "settings/remote_offers_settings.h"

namespace Game {
namespace {

std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()>& OffersServerProvider() {
    static std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()> make;
    return make;
}

bool& OffersFirstSyncCompleted() {
    static bool completed = false;
    return completed;
}

// Without this reset, a second run in the same process would keep the old factory and skip its
// first sync.
RUNTIME_PROCESS_RESET(Game, [] {
    OffersServerProvider() = nullptr;
    OffersFirstSyncCompleted() = false;
});

}  // namespace

void OffersServiceHelper::Configure(Loomwork::Offers::OffersServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    config.Enabled = GameSettings::Get().RemoteOffers().Enabled();
    // The factory is called anew at each Configure; an empty one adds no provider.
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

void OffersServiceHelper::ConfigureServerProvider(
    Loomwork::Offers::QuillbayOffersProviderConfig& config) {
    const RemoteOffersSettings& settings = GameSettings::Get().RemoteOffers();
    config.UserDataProvider = UserDataProvider::CreateStorageProvider(config.Client);
    config.IapProductIdResolver = &OffersServiceHelper::GetProductIdByStoreId;
    config.Group = settings.TestGroup();
    config.AutoSync = true;
    config.AutoSyncPeriodSeconds = settings.AutoUpdatePeriodSeconds();
    // Adds to the versions the config already holds; nothing is cleared first.
    config.Versions.insert(settings.OffersVersions().begin(), settings.OffersVersions().end());
}

std::string OffersServiceHelper::GetProductIdByStoreId(const std::string& storeId) {
    const std::optional<Sdk::StoreProduct> product = Sdk::InAppStore::FindProductByStoreId(storeId);
    return product ? product->Id : std::string();
}

bool OffersServiceHelper::CanSync() {
    return UserDataProvider::CanSync(GameSettings::Get().RemoteOffers().MinMissionNumber());
}

void OffersServiceHelper::OnMissionsLoaded() {
    // A load that comes too early leaves the flag unset, so a later load can still sync. Once it
    // is set, further loads do nothing, while UpdateOffersForCurrentMission ignores the flag.
    if (!OffersFirstSyncCompleted() && CanSync()) {
        OffersFirstSyncCompleted() = true;
        Loomwork::Offers::OffersService::Instance().SyncOffers();
    }
}

void OffersServiceHelper::UpdateOffersForCurrentMission(float delay) {
    if (CanSync()) {
        Loomwork::Offers::OffersService::Instance().SyncOffers(delay);
    }
}

}  // namespace Game
