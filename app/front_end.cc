/*
 * Collects what the watchers have to say about a run and prints it to the console as "topic: text"
 * lines. The constructor hooks into the engine's frame event and then hands itself to each
 * watcher, which registers subscriptions, per-frame looks or end-of-run reports through Keep,
 * EachFrame and AtRunEnd. From then on the looks run after each frame, and the reports run when
 * ReportRunEnd is called. Output that goes through Show is filtered there by the run's detail.
 */
#include "app/front_end.h"

#include <string>

#include "app/front_end_watchers.h"
#include "platform/engine/frame_loop.h"
#include "platform/runtime/console.h"

namespace Game {

FrontEnd::FrontEnd(FrontEndDetail detail, bool nativeCalls, bool feedback, bool hudWidgets)
    : _detail(detail)
    , _nativeCalls(nativeCalls)
    , _feedback(feedback)
    , _hudWidgets(hudWidgets) {
    // Looks run in the order they were registered. The loop walks `_lookers` itself, so a look
    // must not call EachFrame: growing the vector would invalidate the loop. Calling Keep from a
    // look is fine, as it fills another vector.
    Keep(Engine::FrameLoop::Stepped().Subscribe([this] {
        for (const auto& look : _lookers) {
            look();
        }
    }));
    // The watchers get the object while its constructor still runs. That works because the
    // settings and the empty lists are initialised before the body starts. The order of the calls
    // is also the order of the looks and reports they register.
    WatchScenes(*this);
    WatchScreens(*this);
    WatchHud(*this);
    WatchHudWidgets(*this);
    WatchGamepad(*this);
    WatchHeader(*this);
    WatchWorldButtons(*this);
    WatchResourceOffers(*this);
    WatchVipChest(*this);
    WatchRewardPopups(*this);
    WatchThemedStores(*this);
    WatchRemoteOffers(*this);
    WatchCamera(*this);
    WatchEffects(*this);
    WatchAlerts(*this);
    WatchAnalytics(*this);
    WatchAds(*this);
    WatchShore(*this);
    WatchOffers(*this);
    WatchAnimalForms(*this);
    WatchFarm(*this);
    WatchExchanges(*this);
    WatchBackpacks(*this);
    WatchPetScreens(*this);
    WatchHeroScreens(*this);
    WatchInventoryPages(*this);
    WatchLootScreens(*this);
    WatchChestLootScreens(*this);
    WatchGemsMineLootScreens(*this);
    WatchAfkRaidScreens(*this);
    WatchContainerScreen(*this);
    WatchBackpackResourcesScreen(*this);
    WatchRaidShops(*this);
    WatchRaidHubScreens(*this);
    WatchSceneTools(*this);
    WatchRaidHubItemScreens(*this);
    WatchGlyphAltar(*this);
    WatchHubTrader(*this);
    WatchSphereRebirth(*this);
    WatchWelcomeBack(*this);
    WatchResultScreen(*this);
    WatchBossZone(*this);
    WatchTutorialLayer(*this);
    WatchReviveScreen(*this);
    WatchFight(*this);
    WatchSettlement(*this);
    WatchProgress(*this);
    WatchMissions(*this);
    WatchMail(*this);
    WatchIslandScreens(*this);
    WatchMonuments(*this);
    WatchMedals(*this);
    WatchLeaderboards(*this);
    WatchSkipTime(*this);
    WatchFossilRecycler(*this);
    WatchOffersInbox(*this);
    WatchPurchasesJournal(*this);
    WatchOfferwall(*this);
    WatchLocalization(*this);
    WatchPayerPrediction(*this);
    WatchDateTime(*this);
    WatchOpenedAddresses(*this);
    WatchClipboard(*this);
    WatchFreePaidOffer(*this);
    WatchNoAdsScreen(*this);
    WatchStoreNoAdsPackScreen(*this);
    WatchVipStoreScreen(*this);
    WatchStoreScreen(*this);
    WatchHudLists(*this);
    WatchResearchLab(*this);
    WatchMine(*this);
    WatchMineEditor(*this);
    WatchIslandMap(*this);
    WatchFastTravel(*this);
    WatchTeleportScreen(*this);
    WatchIslandsMap(*this);
    WatchFlagEditor(*this);
    WatchDungeons(*this);
    WatchMysteryMap(*this);
    WatchLiveEvents(*this);
    WatchMinePass(*this);
    WatchLottery(*this);
    WatchLiveEventChallenge(*this);
    WatchGameEventObjects(*this);
    WatchPlumbing(*this);
    WatchUpgradeSlots(*this);
    WatchConstructionInstall(*this);
    WatchDiving(*this);
    WatchTaskCards(*this);
    WatchMetaScreens(*this);
    WatchBuildingSkins(*this);
    WatchWardrobe(*this);
    WatchFarmHouse(*this);
    WatchHome(*this);
    WatchHomeRooms(*this);
    WatchHomeShop(*this);
    WatchHomeEditor(*this);
    WatchClans(*this);
    WatchRegatta(*this);
}

void FrontEnd::Show(std::string_view topic, std::string_view text, FrontEndDetail detail) const {
    // Relies on the enum's order. In a Normal run a Verbose line is dropped; in a Quiet run both
    // Normal and Verbose lines are. A line marked Quiet is never printed.
    if (detail == FrontEndDetail::Quiet || detail > _detail) {
        return;
    }
    Runtime::Console::Log(std::string(topic) + ": " + std::string(text));
}

// Entries are only added, so a subscription stays until the front end is destroyed.
void FrontEnd::Keep(Runtime::ScopedSubscription subscription) {
    _kept.push_back(std::move(subscription));
}

// `look` must not be empty, since calling an empty std::function throws. It has to own or share
// any state it uses between frames.
void FrontEnd::EachFrame(std::function<void()> look) {
    _lookers.push_back(std::move(look));
}

void FrontEnd::AtRunEnd(std::function<void()> report) {
    _reports.push_back(std::move(report));
}

// Reports stay in the list, so a second call would print them again.
void FrontEnd::ReportRunEnd() const {
    for (const auto& report : _reports) {
        report();
    }
}

}  // namespace Game
