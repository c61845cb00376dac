/*
 * Answers the questions of the resource hints section that need more than reading a field. Most go
 * through FirstMatch, which yields the first fitting entry of an authored list or null, so the
 * authored order decides between duplicates. Some answers also depend on state outside the record:
 * completed missions, successful purchases, and the sellers of the loaded game settings. That
 * state is read anew on each call and nothing is cached here, so an answer can change while the
 * record stays the same.
 */
#include "settings/resource_hint_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"

namespace Game {

using Hints = GameSettings::ResourceHintSettings;

namespace {

// Shared by the distance and the visibility queries, so both read the same entry when a button
// type is listed twice.
const Hints::SearchButtonSettings*
FindSearchButton(const std::vector<Hints::SearchButtonSettings>& buttons,
                 SearchResourceButtonType buttonType) {
    return FirstMatch(buttons,
                      [buttonType](const auto& button) { return button.Type() == buttonType; });
}

}  // namespace

// Event and resource are tested together, so an entry of the right event that lacks the resource
// is passed over and the search continues.
const Hints::EventCharacterResources*
Hints::UnlimitedUnlockablesHintSettings::FindEventCharacterHint(ResourceType resource,
                                                                std::string_view eventId) const {
    return FirstMatch(_eventCharacterResourceHints, [&](const EventCharacterResources& hint) {
        return (eventId.empty() || hint.EventId() == eventId)
               && ListContains(hint.CharacterResources(), resource);
    });
}

// The hint stores only a seller id, resolved here on each call. An id without a seller gives
// false, but the game settings must be loadable: the call throws when none are registered.
bool Hints::ResourceSellersHint::HasResource(ResourceType resourceType) const {
    const ResourceSeller* seller =
        GameSettings::Get().ResourceSellers().GetSellerSettings(_sellerId);
    return seller != nullptr && seller->ResourceNeeded() == resourceType;
}

// The hint's event plays no part in the choice; IsValidEvent answers that separately.
const Hints::ResourceSellersHint*
Hints::ResourceSellersHintSettings::GetValidSellerHint(ResourceType resourceType) const {
    return FirstMatch(_resourceSellers,
                      [resourceType](const auto& hint) { return hint.HasResource(resourceType); });
}

bool Hints::IsBuyResourcesForGemsAvailable() const {
    // The switch is tested first, so the save is not asked while buying is off.
    return _isBuyResourcesForGemsEnabled
           && IMissionProgressQuery::Current().IsMissionCompleted(
               _requiredMissionToBuyResourcesForGems);
}

bool Hints::IsGemsLimitForBuyResourcesRequired() const {
    if (_gemsPriceLimit == 0) {
        return false;
    }
    const IPurchaseHistoryQuery& purchases = IPurchaseHistoryQuery::Current();
    // One listed purchase is enough to lift the limit. With an empty list nothing can match, so a
    // nonzero limit applies to everybody.
    return FirstMatch(
               _requiredIAPsToIgnoreGemsPriceLimit,
               [&purchases](const std::string& id) { return purchases.HasSuccessfulIAP(id); })
           == nullptr;
}

bool Hints::IsResourceReceiverHasGoldPurchaseHint(std::string_view receiverId) const {
    return !ListContains(_resourceReceiversGoldPurchaseBlackList, receiverId);
}

float Hints::GetSearchButtonShowDistance(SearchResourceButtonType buttonType) const {
    const SearchButtonSettings* entry = FindSearchButton(_searchButtonSettings, buttonType);
    // A missing entry and an authored distance of 0 look the same to the caller.
    return entry == nullptr ? 0 : entry->SearchButtonShowDistance();
}

bool Hints::IsShowSearchResourcesButtonAvailable(SearchResourceButtonType buttonType,
                                                 bool shouldConsiderLockByMission) const {
    const SearchButtonSettings* entry = FindSearchButton(_searchButtonSettings, buttonType);
    if (entry == nullptr) {
        return false;
    }
    // When the caller ignores the lock, the save is not asked and the entry's switch alone
    // decides.
    if (shouldConsiderLockByMission
        && !IMissionProgressQuery::Current().IsMissionCompleted(
            entry->RequiredMissionToShowSearchResourcesButton())) {
        return false;
    }
    return entry->IsShowSearchResourcesButtonEnabled();
}

bool Hints::IsResourceShouldBeOnLocation(ResourcesHintScreenHintType location,
                                         ResourceType resource) const {
    // Unlike the event character search, this settles on the first entry of the location before
    // looking at its resources. A second entry for the same location is never consulted, so all
    // its resources belong in one entry.
    const ResourceLocationHint* hint =
        FirstMatch(_resourceLocationHints,
                   [location](const auto& entry) { return entry.Location() == location; });
    return hint != nullptr && ListContains(hint->Resources(), resource);
}

// The enum lists below supply the names that authored JSON uses, such as "Factory" or "Floor", so
// renaming a member breaks existing data.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceHintSettings)

RUNTIME_ENUM_MEMBERS(ResourcesHintScreenHintType, None, Store, Factory, Ship, TradeShip, Dungeons,
                     Lighthouse, HuntPlace, Market, UnderLevelPortal, FishingPlace, Emitter, Mine,
                     ResourceExchanger, LevelPortal, Hole, MiniGame, GemsExchanger, ActiveGameEvent,
                     NPCOffer, RabbitHole, FastTravel, EventCharacter, ResourceSeller,
                     LiquidEmitter)

RUNTIME_ENUM_MEMBERS(SearchResourceButtonType, Building, Floor, None)

}  // namespace Game
