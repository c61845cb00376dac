/*
 * Decides when the offer wall may be shown, opens it, and turns currency earned there into the
 * game's reward event. The payer's spend is fetched from the live server into process-wide state,
 * which the availability check reads together with the network, the vendor service, the settings
 * and the save. Earned currency is first spent on the vendor's side, and only a successful spend
 * raises the reward. The static functions reach the manager through the host's container and cope
 * with a host that is not there.
 */
#include "game/liveops/offer_walls_manager.h"

#include <cmath>
#include <exception>
#include <utility>

#include "game/liveops/tapjoy.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "publisher/offerwall/i_tapjoy_service.h"
#include "publisher/quill_kit.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "ui/screens/alerts_service.h"

namespace Game {

namespace {

using Loomwork::Tapjoy::CurrencyBalanceChangingSource;

// Shared by the whole process, so an answer has a place to go whether or not a manager still
// exists. Empty means no usable answer so far, which Spends reads as 0.
std::optional<PayerData>& LatestPayerInfo() {
    static std::optional<PayerData> info;
    return info;
}

RUNTIME_PROCESS_RESET(Game, [] { LatestPayerInfo().reset(); });

const OfferWallsSettings& OfferWallSettings() {
    return GameSettings::Get().OfferWallsSettings();
}

bool IsMissionDone(const std::string& mission) {
    // An empty setting means no mission is required. With one set, a missing save area counts as
    // not completed.
    if (mission.empty()) {
        return true;
    }
    const auto missions = CurrentSaveArea<MissionsArea>();
    return missions && missions->IsMissionCompleted(mission);
}

// The player's total spend: 0 without an answer, without its data, or when it is not a number.
double Spends() {
    const std::optional<PayerData>& info = LatestPayerInfo();
    const double spends = info && info->data ? info->data->spends : 0.0;
    // NaN fails both comparisons in IsPayerAllowed, so without this the player would count as a
    // payer and then miss the limit. As 0 the player is a non-payer.
    return std::isnan(spends) ? 0.0 : spends;
}

bool IsPayerAllowed(const OfferWallsSettings& settings) {
    const double spends = Spends();
    if (spends <= 0) {
        return Runtime::HasFlag(settings.PayerFilter(), OfferWallsPayerFilterType::NonPayer);
    }
    // For payers the setting works as an upper limit, inclusive: with 5 set, a spend of 5 passes
    // and 5.01 does not. The payer flag has to be set as well.
    return Runtime::HasFlag(settings.PayerFilter(), OfferWallsPayerFilterType::Payer)
           && spends <= settings.MinPaymentRequired();
}

}  // namespace

OfferWallsManager::OfferWallsManager() {
    Runtime::Console::Log(" OfferWallsManager => Constructor");
    UpdateInfo();
    // The service raises its connection state once it is ready and at each change after.
    if (const auto& service = Tapjoy::Service()) {
        _connectionChanged =
            service->ConnectionStateChanged().Subscribe([this](bool) { SubscribeEvents(); });
    }
    // Covers a service that was ready before this constructor ran and may raise no further change.
    // If it is not ready, the call does nothing and the subscription above tries again.
    SubscribeEvents();
}

OfferWallsManager::~OfferWallsManager() = default;

void OfferWallsManager::Initialize() {
    // A second call finds the registered service and leaves it in place.
    if (Halden::AppHost::Instance() == nullptr || Service()) {
        return;
    }
    // Both bindings lead to the one singleton, whether it is asked for by interface or by class.
    Halden::Ioc::CreateService<OfferWallsManager>(Halden::AppHost::ServiceContainer())
        .ExclusivelyBindTo<IOfferWallsLocator>()
        .ExclusivelyBindTo<OfferWallsManager>()
        .AsSingleton();
}

std::shared_ptr<IOfferWallsLocator> OfferWallsManager::Service() {
    if (Halden::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return Halden::Ioc::GetService<IOfferWallsLocator>(Halden::AppHost::ServiceContainer());
}

bool OfferWallsManager::IsPlacementAvailable(OfferWallsPlacementFilterType placementType) {
    const std::shared_ptr<IOfferWallsLocator> service = Service();
    return service && service->IsOfferWallsAvailable(placementType);
}

void OfferWallsManager::UpdatePayerInfo() {
    if (const std::shared_ptr<IOfferWallsLocator> service = Service()) {
        service->UpdateInfo();
    }
}

// The callback runs on failure too, despite its name: it gets nothing when the SDK is not
// initialized, or when the answer is empty or cannot be parsed. In the first case it runs before
// this function returns.
void OfferWallsManager::GetPayerData(PayerDataCallback onSuccess) {
    if (!QuillKitInternal::QuillKit::isInitialized()) {
        Runtime::Console::Log("OfferWallsManager -> QUillKit not ready.");
        onSuccess(std::nullopt);
        return;
    }
    QuillKitInternal::QuillKit::RequestLiveServer(
        "payer_spends", "", [onSuccess = std::move(onSuccess)](const std::string& answer) {
            Runtime::Console::Log("OfferWallsManager -> Request Live Server Response: " + answer);
            std::optional<PayerData> data;
            if (!answer.empty()) {
                try {
                    PayerData parsed;
                    // Parsing goes into a local, so a half-filled record is not passed on when the
                    // parse fails or throws.
                    if (Runtime::PopulateFromJsonText(answer, parsed)) {
                        data = parsed;
                    }
                } catch (...) {
                    Runtime::Console::LogError(
                        Runtime::Format("OfferWallsManager -> Failed to parse response: {0}",
                                        Runtime::ExceptionMessage(std::current_exception())));
                }
            }
            // Stands outside the try block, so an exception from the callback is not logged as a
            // parse error.
            onSuccess(data);
        });
}

const std::optional<PayerData>& OfferWallsManager::PayerInfo() {
    return LatestPayerInfo();
}

bool OfferWallsManager::IsOfferWallsAvailable(OfferWallsPlacementFilterType placementType) const {
    // The checks run from the outside in: network, vendor service, then the game's own conditions.
    // The first that fails ends it, so the save and payer data are consulted only when a wall
    // could be opened.
    if (Engine::InternetReachability::Current() == Engine::NetworkReachability::NotReachable) {
        return false;
    }
    const auto& service = Tapjoy::Service();
    if (!service || !service->IsConnected() || !service->IsAvailable() || !service->IsReady()) {
        return false;
    }
    const OfferWallsSettings& settings = OfferWallSettings();
    if (!settings.IsEnabled() || !IsMissionDone(settings.MissionRequired())
        || !IsPayerAllowed(settings)) {
        return false;
    }
    // Anything other than Store is treated as Hud, so the filter is tested for just one of these
    // two flags.
    const OfferWallsPlacementFilterType wanted =
        placementType == OfferWallsPlacementFilterType::Store ? OfferWallsPlacementFilterType::Store
                                                              : OfferWallsPlacementFilterType::Hud;
    return Runtime::HasFlag(settings.PlacementFilter(), wanted);
}

void OfferWallsManager::RequestOfferWall(const std::string& placement) {
    Runtime::Console::Log("OfferWallsManager -> RequestOfferWall from : " + placement);
    const auto& service = Tapjoy::Service();
    if (!service) {
        return;
    }
    // The placement is captured by value because the result may arrive after the caller's string
    // is gone.
    service->ShowOfferwall(placement, [placement](Loomwork::Tapjoy::TapjoyResultPtr result) {
        if (result->IsFailed()) {
            Loomwork::AlertsServiceExtensions::TryShowHint("Something went wrong",
                                                           "something_went_wrong_key", 1.0f);
        }
        Runtime::Console::Log("OfferWallsManager -> ShowTapJoyOfferWall from : " + placement
                              + " result : " + result->Message());
    });
}

void OfferWallsManager::UpdateInfo() {
    Runtime::Console::Log("OfferWallsManager -> UpdateInfo()");
    // The answer replaces the stored one even when it is empty, so after a failed refresh the
    // player counts as a non-payer. The lambda captures nothing and can run after the manager is
    // destroyed.
    GetPayerData([](const std::optional<PayerData>& data) { LatestPayerInfo() = data; });
}

void OfferWallsManager::SubscribeEvents() {
    const auto& service = Tapjoy::Service();
    // Called from the constructor and at each connection change; a valid subscription ends the
    // call early, so the first one is kept.
    if (_currencyChanged.IsValid() || !service || !service->IsAvailable() || !service->IsReady()) {
        return;
    }
    _currencyChanged = service->ManagedCurrencyChanged().Subscribe(
        [this](CurrencyBalanceChangingSource source, const std::string& currencyName, int balance,
               int lastChange) {
            CurrencyChange_Handler(source, currencyName, balance, lastChange);
        });
}

// A gain is paid in two steps. For a lastChange of 50 the manager asks the vendor to spend 50 and,
// once that succeeds, raises the reward resource with 50. A change of 0 or -3 is raised at once,
// with no spend.
void OfferWallsManager::CurrencyChange_Handler(CurrencyBalanceChangingSource source,
                                               const std::string& currencyName, int balance,
                                               int lastChange) {
    Runtime::Console::Log(Runtime::Format(
        "OfferWallsManager -> CurrentcyChange_Handler -> source ={0}  currencyName :{1} "
        "balance: {2} lastChange: {3}",
        Runtime::EnumName(source), currencyName, balance, lastChange));
    // Spending is ignored here, so the spend requested below does not come back in as another
    // change to handle.
    if (source == CurrencyBalanceChangingSource::Spend) {
        return;
    }
    const ResourceType resource = OfferWallSettings().RewardResource();
    if (lastChange <= 0) {
        _currencyAmountChanged.Raise(resource, lastChange);
        return;
    }
    const auto& service = Tapjoy::Service();
    if (!service) {
        return;
    }
    // Paid only once the vendor's side has taken the currency back.
    service->SpendManagedCurrencyAsync(
        lastChange, [weak = weak_from_this(), resource,
                     lastChange](Loomwork::Tapjoy::TapjoyCurrencyResultPtr result) {
            const std::shared_ptr<OfferWallsManager> manager = weak.lock();
            if (!manager || !result->IsSucceeded()) {
                return;
            }
            manager->_currencyAmountChanged.Raise(resource, lastChange);
        });
}

}  // namespace Game
