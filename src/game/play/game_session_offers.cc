// The island session's offers driven by the story missions: the no-ads sales, the timed offer,
// the bundles and the free-and-paid offers.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_screen_actions.h"
#include "game/play/session_offer_services.h"
#include "game/play/session_screen_services.h"
#include "hud/bundle_offer_button_module.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/routine.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/location_area.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/offers_area.h"
#include "save/purchases_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/no_ads_settings.h"
#include "store/helpers/no_ads_offer_helper.h"

namespace Game {

namespace {

// Chooses which offers a story mission brings up, and opens their screens from missions, HUD
// buttons and timers. A mission start runs the no-ads choice first, then the timed offer, then the
// store, pass and button updates. Showing is split in two: the overloads without a callback only
// queue an action, while those with one open the screen and call back when it closes, or at once
// when nothing can open. What was already shown and when the timed offer ends live in the save
// areas, which keep a sale from repeating.
constexpr const char* kMissionManager = "mission_manager";

const Sunmeadow::NoAdsSettings& NoAds() {
    return GameSettings::Get().NoAdsSettings();
}

// The timed offer's end is both written and compared with this clock, so the two sides stay in the
// same time base.
Runtime::DateTime DeviceNow() {
    return GameSaveServices::Current().DeviceUtcNow();
}

// Reduces the helper's answer to the id alone; the time limit it also reports is dropped.
std::optional<std::string> ActiveNoAdsOffer() {
    std::optional<std::string> offerId;
    std::optional<Runtime::DateTime> timeLimit;
    return NoAdsOfferHelper::TryGetActiveOffer(offerId, timeLimit) ? offerId : std::nullopt;
}

// The forced no-ads sale after the rate-app prompt, on the HUD's object so that it outlives the
// island. The flag is checked again after the wait: two interstitials within the wait must not
// open the sale twice.
Engine::Routine ShowNoAdsAfterRateApp(float delay) {
    co_yield Engine::WaitForSecondsRealtime{delay};
    const auto save = CurrentSaveArea<OffersArea>();
    if (!save || save->NoAdsForceAfterRateAppWasShown()) {
        co_return;
    }
    // Set before the screen is requested, so another routine waking later finds the flag and
    // stops.
    save->SetNoAdsForceAfterRateAppWasShown(true);
    GameSession::ShowStoreNoAdsPackScreen(NoAdsOfferHelper::GetActiveOfferIdOrDefault(),
                                          "after_rate_app", ActionInitiator::Game);
}

}  // namespace

// Exactly one no-ads path runs per mission start. A dry run of the prediction counts as off here,
// so the progress-based sale still applies.
void GameSession::OnTutorialStarted(const std::string& missionId) {
    TryShowFirstQuestTutorial(true, true);
    const SessionOfferServices& services = SessionOfferServices::Current();
    if (services.IsPayerPredictionEnabled() && !services.IsPayerPredictionDryRun()) {
        ShowNoAdsOfferByPrediction(missionId);
    } else {
        ShowNoAdsOfferByGameProgress(missionId);
    }
    ShowTimedOffer(missionId);
    UpdateStoreScreenDailyProducts(missionId);
    UpdateBattlePasses();
    UpdateFarmPasses();
    UpdateNoAdsButtonController();
}

// Works in two modes. Without a running timer for this mission and offer it starts one and may
// show the offer; with one running it may only force the offer open, once per offer id.
void GameSession::ShowTimedOffer(const std::string& missionId) {
    const auto save = CurrentSaveArea<OffersArea>();
    const IapOfferConfig* config = GameSettings::Get().GetIapOfferConfigForMission(missionId);
    if (!save || config == nullptr) {
        return;
    }
    const std::string& offerId = config->OfferId();
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    if (offerId.empty() || purchases->HasSuccessfulIAPs(config->BlockingPurchases())) {
        return;
    }
    // All three must hold, so a change of mission or offer counts as no timer. With 60 minutes
    // started at 12:00 the timer runs at 12:59, but at 13:00 it has expired, since the end must
    // lie strictly ahead.
    const bool timerRunning = save->IapMissionId() == missionId && save->IapOfferId() == offerId
                              && save->IapOfferTime() > DeviceNow();
    const auto forceShow = [&] {
        SessionOfferServices::Current().TrackIAPOfferEvent(
            "iap_offer_forceshown", offerId, config->ProductId(), "iap_timer_offer_button");
        ShowIapOffer(offerId, kMissionManager, ActionInitiator::Game);
    };
    if (!timerRunning) {
        // A length of zero stores no timer, yet the offer can still be shown just below.
        if (config->OfferTimeMinutes() > 0) {
            save->SetIapOffer(offerId, config->ProductId(), missionId,
                              DeviceNow().AddMinutes(config->OfferTimeMinutes()));
        }
        if (config->ShowOffer()) {
            forceShow();
        }
        return;
    }
    const auto& shown = save->TimeOffersWereShown();
    // The list of shown ids limits this to one forced opening, however often the mission starts
    // while the timer runs.
    if (config->ShowForceOffer() && std::ranges::find(shown, offerId) == shown.end()) {
        forceShow();
        // Marked here because forceShow only queues an action; a second mission start before the
        // screen opens would otherwise force it again.
        save->TimeOfferWasShown(offerId);
    }
}

// Checks two independent sales, one tied to the mission and one that also depends on a running
// count. Each keeps its own list of missions already used, so both can fire in one call, and the
// second then sets the active offer last.
void GameSession::ShowNoAdsOfferByGameProgress(const std::string& missionId) {
    const auto save = CurrentSaveArea<OffersArea>();
    if (!save) {
        return;
    }
    NoAdsOfferData& noAds = save->NoAdsOffer();
    if (NoAds().IsNoAdsSaleMissionByLevelEnabled()
        && !noAds.ContainsSaleMissionByLevel(missionId)) {
        const std::string offer = NoAds().GetNoAdsBundleByMissionID(missionId);
        // A blank id means no sale for this mission. The mission is not marked in that case, so
        // settings that later name a bundle still take effect.
        if (!Runtime::IsNullOrWhiteSpace(offer)) {
            NoAdsOfferHelper::SetActiveOffer(offer);
            noAds.AddSaleMissionByLevel(missionId);
            ShowStoreNoAdsPackScreen(offer, "mission_sale_by_level", ActionInitiator::Game);
        }
    }
    if (NoAds().IsNoAdsSaleMissionByImpressionsEnabled()
        && !noAds.ContainsSaleMissionByImpressionNumber(missionId)) {
        // The lookup uses the count before it is raised: with a count of 2, the bundle is picked
        // for 2 and the save is left at 3 for the next sale. A mission without a bundle leaves the
        // count alone.
        const std::string offer = NoAds().GetNoAdsBundleByMissionIDAndShowTime(
            missionId, noAds.SaleMissionsByImpressions);
        if (!Runtime::IsNullOrWhiteSpace(offer)) {
            NoAdsOfferHelper::SetActiveOffer(offer);
            noAds.AddSaleMissionByImpressionNumber(missionId);
            ++noAds.SaleMissionsByImpressions;
            ShowStoreNoAdsPackScreen(offer, "mission_sale_by_imp_number", ActionInitiator::Game);
        }
    }
}

// Picks at most one offer from two triggers and shows it at the end. The pending prediction comes
// first; a mission trigger supplies an offer only if the prediction gave none.
void GameSession::ShowNoAdsOfferByPrediction(const std::string& missionId) {
    const auto save = CurrentSaveArea<OffersArea>();
    if (!save) {
        return;
    }
    const SessionOfferServices& services = SessionOfferServices::Current();
    NoAdsOfferData& noAds = save->NoAdsOffer();
    std::optional<std::string> offer;
    std::string source;
    const std::optional<std::string> active = ActiveNoAdsOffer();
    if (active && services.ShowNoAdsOfferAfterPrediction() && noAds.ShowAfterPrediction) {
        offer = active;
        source = "ml_noads_predict";
    }
    // Cleared on every pass, whether or not an offer was chosen, so a pending prediction gets a
    // single chance at the next mission start.
    noAds.ShowAfterPrediction = false;
    if (services.ShouldShowNoAdsOfferOnMission(missionId)
        && !noAds.ContainsSaleMissionByLevel(missionId)) {
        // Marked even when the prediction has already filled the offer, so this mission cannot
        // trigger a second sale later.
        noAds.AddSaleMissionByLevel(missionId);
        if (!offer) {
            // A running offer is kept in preference to the default one, and whichever is taken
            // becomes the active offer before its screen opens.
            offer = active ? *active : NoAdsOfferHelper::GetDefaultOfferId();
            NoAdsOfferHelper::SetActiveOffer(*offer);
            source = "ml_noads_mission";
        }
    }
    if (offer) {
        ShowStoreNoAdsPackScreen(*offer, source, ActionInitiator::Game);
    }
}

// A request made while the chosen version of the screen is open is dropped, not queued. The
// settings pick the version, and the same choice must go to both the check and the call.
void GameSession::ShowStoreNoAdsPackScreen(const std::string& noAdsId,
                                           const std::string& actionSource,
                                           ActionInitiator actionInitiator) {
    SessionOfferServices& services = SessionOfferServices::Current();
    const bool newScreen = NoAds().UseNewNoAdsScreen();
    if (!SessionScreenServices::Current().IsScreenOpen(newScreen ? SessionScreen::StoreNoAdsPackNew
                                                                 : SessionScreen::StoreNoAdsPack)) {
        services.ShowStoreNoAdsPackScreen(newScreen, noAdsId, actionSource, actionInitiator);
    }
}

// Starts the delayed sale once the impression count reaches the configured number: with a setting
// of 3, a count of 2 does nothing and 3 starts the wait. The flag is not set here but after the
// wait, in the routine.
void GameSession::ShowNoAdsScreen(int impressionsCount) {
    const auto save = CurrentSaveArea<OffersArea>();
    if (!save || save->NoAdsForceAfterRateAppWasShown() || !NoAds().IsNoAdsForceAfterRateApp()
        || impressionsCount < NoAds().NoAdsForceAfterInterstitialNumber()) {
        return;
    }
    if (const auto hud = GameHudManager::Instance()) {
        hud->StartRoutine(ShowNoAdsAfterRateApp(NoAds().IsNoAdsForceAfterRateAppDelay()));
    }
}

void GameSession::UpdateNoAdsButtonController() {
    SessionOfferServices::Current().UpdateNoAdsButton();
}

void GameSession::ShowBundleOffer(IAPStoreBundleType bundleType, const std::string& actionSource,
                                  ActionInitiator actionInitiator) {
    AddAction(std::make_shared<ShowBundleOfferAction>(bundleType, actionSource, actionInitiator));
}

// The callback runs on every path: at once when the bundle has no product or the bundle screen is
// already open, otherwise when the screen reports its result. It is called without a null check,
// so callers must pass a real function.
void GameSession::ShowBundleOffer(IAPStoreBundleType bundleType, const std::string& actionSource,
                                  ActionInitiator actionInitiator, std::function<void()> callback) {
    // Done before the checks below, so the bundle becomes available in the store even if its
    // screen does not open now.
    if (const auto save = CurrentSaveArea<StoreArea>()) {
        save->StoreBundleBecomeAvailable(bundleType);
    }
    SessionOfferServices& services = SessionOfferServices::Current();
    if (!services.FindBundleProductId(bundleType)
        || SessionScreenServices::Current().IsScreenOpen(SessionScreen::StoreBundle)) {
        callback();
        return;
    }
    services.ShowStoreBundleScreen(bundleType, actionSource, actionInitiator,
                                   [callback = std::move(callback)](int) { callback(); });
}

void GameSession::ShowIapOffer(const std::string& offerId, const std::string& source,
                               ActionInitiator actionInitiator) {
    AddAction(std::make_shared<ShowIapOfferAction>(offerId, source, actionInitiator));
}

namespace {

// After the timed offer's screen: a bought offer is cleared, one still running shows its HUD
// button again. Nothing for any other offer.
void OnTimedOfferClosed(const std::string& offerId, bool bought) {
    const auto save = CurrentSaveArea<OffersArea>();
    // The saved timed offer may have changed while the screen was open; comparing ids keeps a late
    // close from clearing a different offer.
    if (!save || save->IapOfferId() != offerId) {
        return;
    }
    if (bought) {
        save->ResetIapOffer();
    } else if (save->IapOfferTime() > DeviceNow()) {
        SessionOfferServices::Current().ShowTimedOfferButton();
    }
}

}  // namespace

// Tries the resource offer screen first, then the store bundle screen, and falls through when
// neither knows the id. Every path ends in the callback, which must not be empty, because whoever
// waits for the offer has no other signal that it is over.
void GameSession::ShowIapOffer(const std::string& offerId, const std::string& source,
                               ActionInitiator actionInitiator, std::function<void()> callback) {
    const auto save = CurrentSaveArea<OffersArea>();
    // Only mission-driven showings are recorded here. A click on the HUD button comes with another
    // source, so it does not use up the forced opening that ShowTimedOffer allows.
    if (save && source == kMissionManager) {
        save->TimeOfferWasShown(offerId);
    }
    SessionOfferServices& services = SessionOfferServices::Current();
    if (services.HasOfferResourcesSettings(offerId)) {
        if (save && !GameSettings::Get().IAPSettings().IsOfferDisabledInScreen(offerId)) {
            save->SpecialOfferWasShown(offerId);
        }
        if (SessionScreenServices::Current().IsScreenOpen(SessionScreen::ResourceOffer)) {
            callback();
            return;
        }
        // The lambda copies the id and takes over the callback because it runs after this method
        // has returned, when the reference parameters may no longer be valid. The saved offer is
        // settled before the caller is told.
        services.ShowResourceOfferScreen(offerId, source, actionInitiator,
                                         [offerId, callback = std::move(callback)](bool purchased) {
                                             OnTimedOfferClosed(offerId, purchased);
                                             callback();
                                         });
        return;
    }
    if (const std::optional<std::string> productId = services.FindBundleProductId(offerId)) {
        services.TrackIAPOfferEvent("iap_offer_pressed", offerId, *productId, "offer_traider");
        services.ShowStoreBundleScreen(offerId, source, ActionInitiator::User,
                                       [offerId, callback = std::move(callback)](int result) {
                                           // Only a result of 1 counts as bought; with any other
                                           // value the offer is kept, and its button returns if
                                           // time is left.
                                           OnTimedOfferClosed(offerId, result == 1);
                                           callback();
                                       });
        return;
    }
    // No screen can show the offer: its timer runs on, so the HUD button counts it down.
    OnTimedOfferClosed(offerId, false);
    callback();
}

void GameSession::OnIapOfferButtonClick() {
    const auto save = CurrentSaveArea<OffersArea>();
    // Both ids are optional in the save. Treating a missing one as an empty string lets one test
    // cover both cases, and the dereferences below rely on it.
    if (!save || save->IapOfferId().value_or("").empty()
        || save->IapOfferProductId().value_or("").empty()) {
        return;
    }
    const std::string offerId = *save->IapOfferId();
    SessionOfferServices::Current().TrackIAPOfferEvent(
        "iap_offer_pressed", offerId, *save->IapOfferProductId(), "iap_timer_offer_button");
    ShowIapOffer(offerId, "iap_offer_button", ActionInitiator::User);
}

void GameSession::ShowTimedOfferButton() {
    if (_bundleOfferButton) {
        _bundleOfferButton->Show(true);
    }
}

void GameSession::OnFreePaidOfferClicked() {
    // Checked before the save is read: without a connection the player gets the connection screen
    // and no offer is looked up.
    if (Engine::InternetReachability::Current() == Engine::NetworkReachability::NotReachable) {
        SessionOfferServices::Current().ShowNoInternetConnectionScreen([] {});
        return;
    }
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!save) {
        return;
    }
    // The event offer has priority over the regular one. A true result ends the search even if the
    // offer handed over was inactive, in which case the click opens nothing.
    const bool answered = save->TryGetGameEventFreePaidOffer(
        [this](const MineAndFreePaidOffersArea::SessionPtr& offer) {
            if (offer && offer->IsActive()) {
                ShowGameEventFreePaidOffer(false, "hud_widget_click", nullptr);
            }
        },
        false);
    if (!answered) {
        ShowCurrentFreePaidOffer(false, "hud_widget_click", nullptr);
    }
}

void GameSession::ShowFreePaidOfferScreen(bool isAutoShow, bool isGameEventOffer,
                                          const std::string& source) {
    AddAction(std::make_shared<ShowFreePaidScreenAction>(isAutoShow, isGameEventOffer, source));
}

void GameSession::ShowCurrentFreePaidOffer(bool isAutoShow, const std::string& source,
                                           std::function<void()> callback) {
    ShowFreePaidOffer(false, isAutoShow, source, std::move(callback));
}

void GameSession::ShowGameEventFreePaidOffer(bool isAutoShow, const std::string& source,
                                             std::function<void()> callback) {
    ShowFreePaidOffer(true, isAutoShow, source, std::move(callback));
}

// Shared by the event and regular offers. The screen opens only for an active offer and when
// neither the update notice nor this screen is already open; in the other cases the callback runs
// at once.
void GameSession::ShowFreePaidOffer(bool isGameEvent, bool isAutoShow, const std::string& source,
                                    std::function<void()> callback) {
    // Callers may pass nullptr, as the HUD click does. An empty std::function throws when called,
    // so a function that does nothing takes its place and the code below can call it freely.
    if (!callback) {
        callback = [] {
        };
    }
    SessionOfferServices& services = SessionOfferServices::Current();
    const SessionScreenServices& screens = SessionScreenServices::Current();
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!save || screens.IsScreenOpen(SessionScreen::GameUpdateInfo)
        || screens.IsScreenOpen(SessionScreen::FreePaidOffer)) {
        callback();
        return;
    }
    MineAndFreePaidOffersArea::SessionPtr offer;
    const auto answer = [&offer](const MineAndFreePaidOffersArea::SessionPtr& found) {
        offer = found;
    };
    // The returned flag is not needed: if the lookup finds nothing, the local offer stays null and
    // the next check catches it.
    static_cast<void>(isGameEvent ? save->TryGetGameEventFreePaidOffer(answer, false)
                                  : save->TryGetFreePaidOffer(answer, false));
    if (!offer || !offer->IsActive()) {
        callback();
        return;
    }
    services.ShowFreePaidOfferScreen(offer, isAutoShow, source, std::move(callback));
}

// Updates one of the two offers, never both: the event's when the current location suits the
// active event, the regular one otherwise. An active offer that is due for automatic showing is
// then queued rather than opened directly.
void GameSession::UpdatePaidFreeOfferState() {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    const auto location = CurrentSaveArea<LocationArea>();
    if (!save) {
        return;
    }
    const std::string eventId = GameSaveServices::Current().ActiveGameEventId();
    const bool isEvent =
        save->IsLocationIsValidForGameEventFreePaidOffer(eventId, location->CurrentLocation());
    // The same lambda serves both updates; isEvent is captured by value so that the queued action
    // looks for the same kind of offer that was updated.
    const auto update = [this, isEvent](const MineAndFreePaidOffersArea::SessionPtr& offer) {
        if (offer && offer->IsActive() && offer->IsCanAutoShow(DeviceNow())) {
            ShowFreePaidOfferScreen(true, isEvent, "auto_open_timer");
        }
    };
    if (isEvent) {
        save->UpdateGameEventFreePaidOfferState(update);
    } else {
        save->UpdateFreePaidOfferState(update);
    }
}

}  // namespace Game
