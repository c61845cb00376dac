// The island session's reactions to resource changes and its resource-change analytics.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/play/game_session.h"
#include "game/play/session_level_services.h"
#include "game/play/session_screen_services.h"
#include "host/framework/loom_game_save_data.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/offers_area.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "settings/game_settings.h"
#include "settings/monument_settings.h"
#include "settings/offer_settings.h"
#include "settings/product_price.h"
#include "settings/wild_island_settings.h"

namespace Game {
namespace {

// Changes with these placements move resources between the player's own holders, so they
// advance no unlock counters.
constexpr std::array<std::string_view, 3> kIgnorePlacements = {
    "inventory_screen_dropped_resource", "container_move", "inventory_screen_drop"};

// Map parts that make one map.
constexpr int kPartsPerMap = 5;

// The function-local static is built on the first call and lives until exit, so the returned
// reference stays valid and later calls build no new string.
const std::string& PlayerStorageId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

bool ListsType(const std::vector<ResourceType>& types, ResourceType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Empty text counts as blank, because all_of over an empty range is true. Taking each byte as
// unsigned char keeps non-ASCII bytes from turning negative, and the range from tab to carriage
// return also covers line feed, vertical tab and form feed.
bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// The cache entries must exist before the subscriptions, since OnResourceUpdated records only the
// types it finds there. The sending routine starts even when there is no subscribed save.
void GameSession::EnableResourceAnalytics() {
    BuildResourcesCache();
    if (_subscribedSave) {
        _resourceUpdates = SaveArea<ResourceStorageArea>(_subscribedSave)
                               ->SubscribeResourceUpdates(PlayerStorageId(), this,
                                                          &GameSession::OnResourceUpdated);
        _currencyChanged = SaveArea<Loomwork::LoomGameSaveData>(_subscribedSave)
                               ->CurrencyChanged.Subscribe(this, &GameSession::OnCurrencyChanged);
    }
    _analyticsSending = StartRoutine(AnalyticsSending());
}

void GameSession::DisableResourceAnalytics() {
    // Sending at once keeps what was gathered since the last period.
    SendAnalytics();
    if (_analyticsSending.IsRunning()) {
        StopRoutine(_analyticsSending);
    }
    // Resetting the handles leaves the members ready for the next enable, which fills all three
    // again.
    _analyticsSending = {};
    _resourceUpdates.clear();
    _currencyChanged.Reset();
}

// Entries made by an earlier enable are kept, so a second call does nothing.
void GameSession::BuildResourcesCache() {
    if (!_resourcesCache.empty()) {
        return;
    }
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        const ResourceType type = member.value;
        // An excluded type gets no entry here, so the lookup in OnResourceUpdated misses it and
        // its changes do not reach TrackResource by this route.
        const bool excluded = type == ResourceType::None || type == ResourceType::Gold
                              || type == ResourceType::Money || type == ResourceType::Ticket
                              || type == ResourceType::Scroll;
        if (!excluded) {
            _resourcesCache.try_emplace(type);
        }
    }
}

// The wait comes before the send, so the first batch goes out one full period after enabling.
Engine::Routine GameSession::AnalyticsSending() {
    while (true) {
        co_yield Engine::WaitForSecondsRealtime{kAnalyticsSendingSeconds};
        SendAnalytics();
    }
}

// Sends the currency states first, then the resource states. Only the recorded states are cleared;
// the map entries stay, because both change handlers look up existing keys and add none.
void GameSession::SendAnalytics() {
    SessionLevelServices& services = SessionLevelServices::Current();
    for (auto& [currency, cache] : _currenciesCache) {
        for (const ResourceState& state : cache.Cache()) {
            services.OnCurrencyChanged(currency, state.Total, state.Diff, state.Source);
        }
        cache.Clear();
    }
    // Read once per batch: every resource state sent here carries the location at sending time, or
    // an empty string when there is no save.
    const auto save = CurrentSaveArea<LocationArea>();
    const std::string location = save ? save->CurrentLocation() : std::string();
    for (auto& [type, cache] : _resourcesCache) {
        for (const ResourceState& state : cache.Cache()) {
            services.TrackResource(type, state.Total, state.Diff, state.Source, location);
        }
        cache.Clear();
    }
}

// The save reports the currency as a plain int, so the keys are compared through a cast. A
// currency without a cache entry is dropped.
void GameSession::OnCurrencyChanged(int currency, int total, int diff,
                                    const std::string& placement) {
    for (auto& [key, cache] : _currenciesCache) {
        if (static_cast<int>(key) == currency) {
            cache.AddValue(total, diff, placement);
            return;
        }
    }
}

// Here `amount` is the new total, not the change: going from 5 to 8 arrives as amount 8 and
// previousValue 5, a gain of 3. ConvertMapParts makes this method re-enter itself, so steps after
// that call run later than the complete handling of the nested changes.
void GameSession::OnResourceUpdated(ResourceType resourceType, int amount, int previousValue,
                                    const std::string& placement) {
    const bool gain = previousValue < amount;
    SessionLevelServices& services = SessionLevelServices::Current();
    if (gain && _shouldPlayResourceSound) {
        services.PlayResourceCollect(resourceType);
    }
    // The flag silences one change only. Any change sets it again, including a loss that would
    // have made no sound anyway.
    _shouldPlayResourceSound = true;

    const auto save = CurrentSave();
    if (!save) {
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    // One update opens at most one island: the first Mystery container in settings order that was
    // not opened yet. Two maps arriving in a single update therefore still open one, and nothing
    // happens once all are open.
    if (resourceType == ResourceType::SpecialMap) {
        for (const auto& container : settings.IslandMapContainers()) {
            if (container.IslandPlaceType() == IslandPlaceType::Mystery
                && !SaveArea<PurchasesArea>(save)->WasMysteryIslandOpened(container.LevelName())) {
                SaveArea<PurchasesArea>(save)->MysteryIslandWasOpened(container.LevelName());
                break;
            }
        }
    } else if (resourceType == ResourceType::SpecialMapPart && gain) {
        // The gain condition ends the recursion: with 12 parts, the removal of 10 re-enters with
        // amount 2 and previousValue 12, which is no gain and converts nothing.
        ConvertMapParts(amount, placement);
    } else if (resourceType == ResourceType::Diamond
               && !IsBlankText(SaveArea<ExperienceArea>(save)->CollectDiamondTutorial())) {
        SaveArea<ExperienceArea>(save)->SetTutorialCollectDiamondCounter(
            SaveArea<ExperienceArea>(save)->TutorialCollectDiamondCounter() + 1);
    }

    const bool ignoredPlacement =
        std::find(kIgnorePlacements.begin(), kIgnorePlacements.end(), placement)
        != kIgnorePlacements.end();
    if (gain && !ignoredPlacement
        && ListsType(settings.ResourceOfferSettings().ResourceOfferWithSpecialUnlock(),
                     resourceType)) {
        ResourceOfferBlockerUpdated(resourceType, amount - previousValue);
    }
    // Moves between the player's own holders are recorded too, unlike in the counters above. The
    // difference is signed, so losses are stored as negative numbers.
    if (const auto cache = _resourcesCache.find(resourceType); cache != _resourcesCache.end()) {
        cache->second.AddValue(amount, amount - previousValue, placement);
    }
    if (gain && ResourceStorageContainer::IsFossil(resourceType)) {
        ReportAffordableMonuments(resourceType, previousValue);
    }
    if (gain && ListsType(_skipTimeResources, resourceType)) {
        services.TrackSkipTimeGet(resourceType, amount - previousValue, placement);
    }
}

// Works on the whole total: 12 parts give 12 / 5 = 2 maps, 10 parts are removed and 2 remain. With
// 4 parts nothing is exchanged and only the notice follows.
void GameSession::ConvertMapParts(int amount, const std::string& placement) {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const bool mapCompleted = amount >= kPartsPerMap;
    if (mapCompleted) {
        // Both changes come back through OnResourceUpdated before this one goes on.
        const int maps = amount / kPartsPerMap;
        save->RemoveResource(PlayerStorageId(), ResourceType::SpecialMapPart, maps * kPartsPerMap,
                             placement);
        save->AddResource(PlayerStorageId(), ResourceType::SpecialMap, maps, placement, true);
    }
    StartRoutine(ShowMysteryMapNotice(mapCompleted));
}

// Waits in game time, unlike the analytics routine. The flag is captured by value because the
// close callback may run after this routine has ended.
Engine::Routine GameSession::ShowMysteryMapNotice(bool mapCompleted) {
    co_yield Engine::WaitForSeconds{1};
    SessionScreenServices::Current().ShowMysteryMapInfoScreen(mapCompleted, [mapCompleted] {
        if (mapCompleted) {
            SessionLevelServices::Current().FocusCameraOnShip();
        }
    });
}

// Reports a monument only when this gain made its next upgrade affordable. Every requirement must
// be met, and the gained fossil must have crossed its own count: with 2 needed, going from 1 to 2
// reports, while 2 to 3 does not.
void GameSession::ReportAffordableMonuments(ResourceType fossil, int previousValue) {
    const auto save = CurrentSave();
    for (const auto& monument : GameSettings::Get().MonumentDescriptors()) {
        const int level =
            SaveArea<LiveFeaturesArea>(save)->Monuments().GetUpgradeLevel(monument.Id());
        const auto* upgrade = monument.GetMonumentUpgradeDescriptor(level);
        // Without a descriptor for the current level there is nothing to afford, so the monument
        // is skipped.
        if (upgrade == nullptr) {
            continue;
        }
        bool affordable = true;
        bool newlyAffordable = false;
        for (const ResourceSet& requirement : upgrade->RequiredFossils().Price()) {
            if (SaveArea<ResourceStorageArea>(save)->GetResource(PlayerStorageId(),
                                                                 requirement.Type())
                < requirement.Count()) {
                affordable = false;
                break;
            }
            if (requirement.Type() == fossil && previousValue < requirement.Count()) {
                newlyAffordable = true;
            }
        }
        if (affordable && newlyAffordable) {
            // The level reported is the one the upgrade leads to, so a monument at level 0 is
            // reported with 1.
            SessionLevelServices::Current().TrackMonumentUpgradeAvailable(monument.Id(), level + 1);
            SaveArea<LiveFeaturesArea>(save)->Monuments().MonumentUpgradeStartAvailable(
                monument.Id());
        }
    }
}

// Only positive steps count, and without an offers area the step is dropped.
void GameSession::ResourceOfferBlockerUpdated(ResourceType resourceType, int step) {
    if (step > 0) {
        if (const auto save = CurrentSaveArea<OffersArea>()) {
            save->ChangeResourceOfferBlocker(resourceType, step);
        }
    }
}

}  // namespace Game
