/*
 * Opens the game's screens for the session and tells which of them are open. Each Show method
 * passes its parameters to the screen's static Show and wraps the caller's callback in a lambda
 * that drops or converts the screen's result, so the session needs no screen types. Open checks
 * ask UIScreenLayout each time instead of keeping flags. The two pass screens first trade the
 * caller's season reference for the save's shared pointer, and report closed at once when there is
 * none.
 */
#include "bootstrap/island_session_screen_services.h"

#include <memory>
#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_service_helpers.h"
#include "events_ui/free_paid_offer_prize_screen.h"
#include "game/play/game_session.h"
#include "hero_screens/backpacks/backpack_resources_screen.h"
#include "hero_screens/chest_offer_screen.h"
#include "hero_screens/hero_screen.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "island_screens/mystery_map_info_screen.h"
#include "meta_screens/task_cards/show_available_quests_action.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/season_pass_screen.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings_fwd.h"
#include "store/no_ads/store_no_ads_pack_screen.h"
#include "store/offers/free_paid_offer_screen.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/remote_offers/store_bundle_screen.h"
#include "store/screen/store_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

// The save's own pointer to `season`, which the screen keeps while it is open; none when the
// save does not hold it.
template <class Season>
std::shared_ptr<Season>
HeldSeason(const Runtime::OrderedMap<std::string, std::shared_ptr<Season>>& seasons,
           const Season& season) {
    // Seasons are matched by address, not by content or pass id, so a copy of a season finds
    // nothing. Returning the shared pointer makes the screen a co-owner, and the season stays
    // alive even if the save drops it while the screen is open.
    for (const auto& [passId, held] : seasons) {
        if (held.get() == &season) {
            return held;
        }
    }
    return nullptr;
}

}  // namespace

// Without an ads service `done` runs before this returns, so the caller must have its state ready
// before the call.
void IslandSessionScreenServices::ShowInterstitial(const std::string& placement, Closed done) {
    ShowIslandInterstitial(placement, std::move(done));
}

void IslandSessionScreenServices::ShowHeroScreen(bool showBackpacksCollection, Closed closed) {
    HeroScreen::Show(HeroScreen::Parameters{.ShowBackpacksCollection = showBackpacksCollection},
                     [closed = std::move(closed)](const auto&) {
                         // The caller may pass no callback, and calling an empty function would
                         // throw.
                         if (closed) {
                             closed();
                         }
                     });
}

void IslandSessionScreenServices::ShowBackpackResourcesScreen(
    std::function<void(Engine::Transform*)> closed) {
    BackpackResourcesScreen::Show(
        std::nullopt, [closed = std::move(closed)](const BackpackResourcesScreen::Result& result) {
            if (closed) {
                // The screen's target is handed on as a plain pointer that the caller does not
                // own, or as null when the result names no target. The callback has to handle
                // null.
                closed(result.Target ? &result.Target->Transform() : nullptr);
            }
        });
}

void IslandSessionScreenServices::ShowMysteryMapInfoScreen(bool mapCompleted, Closed closed) {
    MysteryMapInfoScreen::Input input;
    input.AnimateMerge = true;
    input.MapCompleted = mapCompleted;
    // Only a completed map gets the loot step; otherwise ShowMapLoot stays empty. The lambda
    // captures nothing, so the screen can run it at any later moment, and it then opens a loot
    // screen with one SpecialMap.
    if (mapCompleted) {
        input.ShowMapLoot = [] {
            LootScreenParameters loot;
            loot.Resources = {{ResourceType::SpecialMap, 1}};
            ShowLootScreen(std::move(loot));
        };
    }
    MysteryMapInfoScreen::Show(std::move(input), [closed = std::move(closed)](const auto&) {
        if (closed) {
            closed();
        }
    });
}

bool IslandSessionScreenServices::IsInterstitialAvailable(const std::string& placement) const {
    return IsIslandInterstitialAvailable(placement);
}

bool IslandSessionScreenServices::IsSeasonPassScreenOpen() const {
    // FindScreen gives an empty reference when no such screen is there, and the cast turns that
    // into false.
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<PassScreen>());
}

void IslandSessionScreenServices::ShowSeasonPassScreen(const SettingsRecords::BattlePassSet& set,
                                                       BattlePassSeason& season, Closed closed) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    // The caller has only a reference, while the screen needs shared ownership, so the season is
    // looked up in the save. No save area and a season that the save does not hold both end in
    // null.
    auto held = save ? HeldSeason(save->BattlePassSeasons(), season) : nullptr;
    if (!held) {
        // No screen will open, so `closed` is called here to let the caller's flow go on. It is
        // called without a test, so the caller has to pass a real callback.
        closed();
        return;
    }
    // The season is shared with the screen, but `set` goes in as a plain pointer and must outlive
    // the open screen.
    PassScreen::Show(
        "", PassScreen::Parameters{std::move(held), &set},
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
}

// Several values can be true at once, because some of them look at the same screen in different
// ways.
bool IslandSessionScreenServices::IsScreenOpen(SessionScreen screen) const {
    switch (screen) {
    case SessionScreen::ChestOffer:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<ChestOfferScreen>());
    case SessionScreen::FreePaidOffer:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<FreePaidOfferScreen>());
    case SessionScreen::Store:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>());
    case SessionScreen::StoreTickets: {
        const auto store = Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>();
        // An open store is not enough; it must also be snapped to its tickets container. While it
        // is, both Store and StoreTickets answer true, and on another container only Store does.
        return store && store->SnappedContainer() == StoreScreen::TicketsContainer;
    }
    case SessionScreen::StoreBundle:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<StoreBundleScreen>());
    case SessionScreen::ResourceOffer:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<ResourceOfferScreen>());
    // Both pack scenes hold the same screen: either one open keeps the other shut.
    case SessionScreen::StoreNoAdsPack:
    case SessionScreen::StoreNoAdsPackNew:
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<StoreNoAdsPackScreen>());
    // A value without a case of its own counts as not open.
    default:
        return false;
    }
}

void IslandSessionOfferServices::ShowTimedOfferButton() {
    // Without a running session there is nothing to show the button on, and the request is
    // dropped, not kept for later.
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->ShowTimedOfferButton();
    }
}

// The prize screen is set before the offer screen is shown, so that a claim finds it in place from
// the start. It is set again on each call, and as its lambda captures nothing, the repeat changes
// nothing.
void IslandSessionOfferServices::ShowFreePaidOfferScreen(
    const std::shared_ptr<FreePaidSessionData>& offer, bool isAutoShow, const std::string& source,
    Closed closed) {
    // A card's claim shows what it gave on the prize screen, which goes back to the card.
    FreePaidOfferScreen::SetPrizeScreen(
        [](const FreePaidPrize& prize, std::function<void()> prizeClosed) {
            // Only the prize's plain resources are passed on, and the lucky list is left empty.
            // `prizeClosed` has to run when this screen closes, as it is what brings the player
            // back to the offer.
            FreePaidOfferPrizeScreen::Show(
                FreePaidOfferPrizeScreen::Parameters{.Resources = prize.Resources,
                                                     .LuckyResources = {}},
                [prizeClosed = std::move(prizeClosed)](const auto&) { prizeClosed(); });
        });
    // The lambda drops the result, so the caller learns that the offer closed but not whether
    // something was bought.
    FreePaidOfferScreen::Show(
        FreePaidOfferScreen::Parameters{offer, isAutoShow, source},
        [closed = std::move(closed)](const FreePaidOfferScreen::Result&) { closed(); });
}

void IslandSessionScreenServices::CloseChestOfferScreen() {
    // Does nothing when the screen is not open, so callers need not ask IsScreenOpen first.
    if (const Engine::Ref<ChestOfferScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ChestOfferScreen>()) {
        screen->Close();
    }
}

bool IslandSessionScreenServices::IsFarmPassScreenOpen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<FarmPassScreen>());
}

void IslandSessionScreenServices::ShowFarmPassScreen(
    const FarmPassSet& set, FarmPassSeason& season, const std::optional<std::string>& focusRewardId,
    Closed closed) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    // The same exchange as for the season pass, here in the save's farm pass seasons: the season
    // must be the save's own object, or `closed` runs at once and no screen opens.
    auto held = save ? HeldSeason(save->FarmPassSeasons(), season) : nullptr;
    if (!held) {
        closed();
        return;
    }
    // A missing focus reward becomes an empty id, as the parameter is a plain string. `set` is
    // again passed as a pointer and must outlive the screen.
    FarmPassScreen::Show(
        "",
        FarmPassScreen::Parameters{std::move(held), &set, focusRewardId.value_or(""),
                                   PassMissionsManager::Instance()},
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
}

void IslandSessionScreenServices::ShowAvailableQuests(bool shouldShowOnExit) {
    // The request goes into a queue, so the quests need not be on screen when this returns.
    ShowAvailableQuestsAction::Queue(shouldShowOnExit);
}

}  // namespace Game
