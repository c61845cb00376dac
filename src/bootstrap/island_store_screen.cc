// The island session's store screen: opened at a section or a container (the tickets' for a
// player who spent the last one, the special section's skip-time items for a player out of
// one), closed from outside with whether the player bought; and the VIP stores. While the store
// is open its purchases go under its opener's purchase-tracking context, and its opening is
// reported with it.

#include <memory>
#include <string>
#include <utility>

#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/analytics/purchase_tracking_claim.h"
#include "store/screen/store_screen.h"
#include "store/screen/vip_store_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Held until the store closes.
std::shared_ptr<PurchaseTrackingClaim> ReportStoreOpening(const std::string& source,
                                                          ActionInitiator initiator) {
    // The claim is shared so that the closing lambda that captures it stays copyable, as a
    // std::function requires. It ends when the last copy of that lambda is gone.
    auto claim = std::make_shared<PurchaseTrackingClaim>();
    // The claim comes before the report, so that the opening is tracked under the opener's source
    // and initiator.
    claim->Claim(source, initiator);
    AnalyticsHelper::TrackOpenStore();
    return claim;
}

}  // namespace

void IslandSessionScreenServices::ShowStoreScreen(const std::optional<std::string>& snapTo,
                                                  const std::string& source,
                                                  ActionInitiator actionInitiator, Closed shown,
                                                  Closed closed) {
    // A store that is already open stays as it is and is not moved to snapTo. The caller hears
    // closed at once, while shown is dropped uncalled. Returning here also means that no second
    // claim is made and no second opening is reported.
    if (Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>()) {
        closed();
        return;
    }
    // The closing lambda is an argument of Show, so its captures are built first: the claim is
    // made and the opening reported before Show itself runs. The lambda then carries the claim for
    // as long as the callback is kept. RequireSnapTarget is false because snapTo may be empty
    // here, which means the store opens at no particular place.
    StoreScreen::Show(
        StoreScreen::SceneName,
        StoreScreen::Parameters{.SnapTo = snapTo,
                                .RequireSnapTarget = false,
                                .ActionSource = source,
                                .ActionInitiator = actionInitiator,
                                .Shown = std::move(shown)},
        [closed = std::move(closed), claim = ReportStoreOpening(source, actionInitiator)](
            const StoreScreen::Result&) { closed(); });
}

void IslandSessionScreenServices::CloseStoreScreen(bool purchased) {
    // This works on whichever store is open and needs no handle from the call that opened it. The
    // flag says whether to treat the visit as a purchase.
    StoreScreen::CloseOpen(purchased);
}

void IslandSessionScreenServices::ShowStoreScreenToBuy(StoreSectionType section,
                                                       const std::string& containerId,
                                                       const std::string& source,
                                                       ActionInitiator actionInitiator,
                                                       std::function<void(bool)> closed) {
    // With a store already open the request counts as unbought, whatever the player goes on to buy
    // in that store. That store's own opener still gets its result through its own callback.
    if (Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>()) {
        closed(false);
        return;
    }
    // The container when the store holds it, else its section; a store that sells neither
    // closes unbought.
    const std::string snapTo =
        containerId.empty() ? std::string(Runtime::EnumName(section)) : containerId;
    // A non-empty container wins over the section: Special with "skip_time" snaps to "skip_time",
    // while Special with an empty container snaps to the section's enum name. RequireSnapTarget is
    // true, since a store without the wanted goods is of no use to this caller. The lambda holds
    // the claim until the callback is released.
    StoreScreen::Show(
        StoreScreen::SceneName,
        StoreScreen::Parameters{.SnapTo = snapTo,
                                .RequireSnapTarget = true,
                                .ActionSource = source,
                                .ActionInitiator = actionInitiator,
                                .Shown = nullptr},
        [closed = std::move(closed), claim = ReportStoreOpening(source, actionInitiator)](
            const StoreScreen::Result& result) { closed(result.Purchased); });
}

void IslandSessionScreenServices::ShowStoreTicketsScreen(const std::string& actionSource,
                                                         ActionInitiator actionInitiator,
                                                         Closed closed) {
    // An open store is not moved to the tickets; the caller simply goes on as if the visit had
    // ended.
    if (Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>()) {
        closed();
        return;
    }
    // The tickets container is required as in ShowStoreScreenToBuy, but the result is ignored, so
    // a caller that needs to know whether tickets were bought must check the player's stock after
    // closed.
    StoreScreen::Show(
        StoreScreen::SceneName,
        StoreScreen::Parameters{.SnapTo = StoreScreen::TicketsContainer,
                                .RequireSnapTarget = true,
                                .ActionSource = actionSource,
                                .ActionInitiator = actionInitiator,
                                .Shown = nullptr},
        [closed = std::move(closed), claim = ReportStoreOpening(actionSource, actionInitiator)](
            const StoreScreen::Result&) { closed(); });
}

void IslandBuildingsServices::ShowSkipTimeStore(const std::string& placement) {
    // The skip-time screen stays open underneath and counts what was bought there.
    SessionScreenServices::Current().ShowStoreScreenToBuy(
        StoreSectionType::Special, "skip_time", placement, ActionInitiator::User, [](bool) {});
}

void IslandSessionScreenServices::ShowVipStoreScreen(bool miner, const std::string& actionSource,
                                                     ActionInitiator actionInitiator,
                                                     const std::vector<std::string>& products,
                                                     std::function<void(bool)> closed) {
    // The guard looks for another VIP store alone, so an open StoreScreen does not hold this one
    // back.
    if (Loomwork::UI::UIScreenLayout::FindScreen<VipStoreScreen>()) {
        closed(false);
        return;
    }
    // The miner flag picks the scene and is also passed in the parameters, so the two agree.
    // Unlike the regular store, this one takes no purchase-tracking claim here and does not call
    // TrackOpenStore.
    VipStoreScreen::Show(miner ? VipStoreScreen::MinerSceneName : VipStoreScreen::SceneName,
                         VipStoreScreen::Parameters{.Miner = miner,
                                                    .ActionSource = actionSource,
                                                    .ActionInitiator = actionInitiator,
                                                    .Products = products},
                         [closed = std::move(closed)](const VipStoreScreen::Result& result) {
                             closed(result.Purchased);
                         });
}

}  // namespace Game
