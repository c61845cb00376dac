#pragma once

// The resource hints section: where each resource can be obtained, the search buttons, buying a
// missing resource for gems, and the texts of offer, event-character and seller hints.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "resources/resource_type.h"
#include "settings/game_settings.h"

namespace Game {

// The places where a resource can be obtained (the hint screen's kinds), the key of location
// hints.
enum class ResourcesHintScreenHintType : std::int32_t {
    None = 0,
    Store = 1,
    Factory = 2,
    Ship = 3,
    TradeShip = 4,
    Dungeons = 5,
    Lighthouse = 6,
    HuntPlace = 7,
    Market = 8,
    UnderLevelPortal = 9,
    FishingPlace = 10,
    Emitter = 11,
    Mine = 12,
    ResourceExchanger = 13,
    LevelPortal = 14,
    Hole = 15,
    MiniGame = 16,
    GemsExchanger = 17,
    ActiveGameEvent = 18,
    NPCOffer = 19,
    RabbitHole = 20,
    FastTravel = 21,
    EventCharacter = 22,
    ResourceSeller = 23,
    LiquidEmitter = 24,
};
RUNTIME_TYPE_NAME(ResourcesHintScreenHintType, "Game.ResourcesHintScreen.HintType");
RUNTIME_ENUM_MEMBERS(ResourcesHintScreenHintType, None, Store, Factory, Ship, TradeShip, Dungeons,
                     Lighthouse, HuntPlace, Market, UnderLevelPortal, FishingPlace, Emitter, Mine,
                     ResourceExchanger, LevelPortal, Hole, MiniGame, GemsExchanger, ActiveGameEvent,
                     NPCOffer, RabbitHole, FastTravel, EventCharacter, ResourceSeller,
                     LiquidEmitter)

enum class SearchResourceButtonType : std::int32_t {
    Building = 0,
    Floor = 1,
    None = 2,
};
RUNTIME_TYPE_NAME(SearchResourceButtonType, "Game.SearchResourceButtonType");
RUNTIME_ENUM_MEMBERS(SearchResourceButtonType, Building, Floor, None)

class GameSettings::ResourceHintSettings {
public:
    // The resources found at one kind of place.
    class ResourceLocationHint {
    public:
        ResourcesHintScreenHintType Location() const { return location; }

        const std::vector<ResourceType>& Resources() const { return _resources; }

        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("location", &ResourceLocationHint::location, kAuthored),
                              Field("_resources", &ResourceLocationHint::_resources, kAuthored)};
        }

    private:
        ResourcesHintScreenHintType location = ResourcesHintScreenHintType::None;
        std::vector<ResourceType> _resources;
    };

    class SearchButtonSettings {
    public:
        SearchResourceButtonType Type() const { return _type; }

        bool IsShowSearchResourcesButtonEnabled() const {
            return _isShowSearchResourcesButtonEnabled;
        }

        const std::string& RequiredMissionToShowSearchResourcesButton() const {
            return _requiredMissionToShowSearchResourcesButton;
        }

        float SearchButtonShowDistance() const { return _searchButtonShowDistance; }

        static constexpr auto Fields() {
            using Runtime::Field;
            using T = SearchButtonSettings;
            return std::tuple{
                Field("_type", &T::_type, kAuthored),
                Field("_isShowSearchResourcesButtonEnabled",
                      &T::_isShowSearchResourcesButtonEnabled, kAuthored),
                Field("_requiredMissionToShowSearchResourcesButton",
                      &T::_requiredMissionToShowSearchResourcesButton, kAuthored),
                Field("_searchButtonShowDistance", &T::_searchButtonShowDistance, kAuthored)};
        }

    private:
        SearchResourceButtonType _type = SearchResourceButtonType::Building;
        bool _isShowSearchResourcesButtonEnabled = false;
        std::string _requiredMissionToShowSearchResourcesButton;
        float _searchButtonShowDistance = 0;
    };

    // The hint title of one in-app offer.
    class OfferTileLocalizationKeys {
    public:
        const std::string& OfferId() const { return _iapOfferId; }

        const std::string& HintTitleKey() const { return _hintTitleKey; }

        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_iapOfferId", &OfferTileLocalizationKeys::_iapOfferId, kAuthored),
                Field("_hintTitleKey", &OfferTileLocalizationKeys::_hintTitleKey, kAuthored)};
        }

    private:
        std::string _iapOfferId;
        std::string _hintTitleKey;
    };

    class OffersHintResoucesSettings {
    public:
        const std::vector<ResourceType>& OfferResourceFilter() const {
            return _offerResourceFilter;
        }

        const std::string& DefaultResourceOfferTitleKey() const {
            return _defaultResourceOfferTitleKey;
        }

        const std::string& DefaultFreePaidTriggerTitleKey() const {
            return _defaultFreePaidTriggerTitleKey;
        }

        const std::vector<OfferTileLocalizationKeys>& HintTitleKeysOverride() const {
            return _hintTitleKeysOverride;
        }

        static constexpr auto Fields() {
            using Runtime::Field;
            using T = OffersHintResoucesSettings;
            return std::tuple{
                Field("_offerResourceFilter", &T::_offerResourceFilter, kAuthored),
                Field("_defaultResourceOfferTitleKey", &T::_defaultResourceOfferTitleKey,
                      kAuthored),
                Field("_defaultFreePaidTriggerTitleKey", &T::_defaultFreePaidTriggerTitleKey,
                      kAuthored),
                Field("_hintTitleKeysOverride", &T::_hintTitleKeysOverride, kAuthored)};
        }

    private:
        std::vector<ResourceType> _offerResourceFilter;
        std::string _defaultResourceOfferTitleKey;
        std::string _defaultFreePaidTriggerTitleKey;
        std::vector<OfferTileLocalizationKeys> _hintTitleKeysOverride;
    };

    // The resources an event character gives, and the hint's title.
    class EventCharacterResources {
    public:
        const std::string& CharacterId() const { return _characterId; }

        const std::string& EventId() const { return _eventId; }

        const std::string& HintTitleKey() const { return _hintTitleKey; }

        const std::vector<ResourceType>& CharacterResources() const { return _characterResources; }

        static constexpr auto Fields() {
            using Runtime::Field;
            using T = EventCharacterResources;
            return std::tuple{Field("_characterId", &T::_characterId, kAuthored),
                              Field("_eventId", &T::_eventId, kAuthored),
                              Field("_hintTitleKey", &T::_hintTitleKey, kAuthored),
                              Field("_characterResources", &T::_characterResources, kAuthored)};
        }

    private:
        std::string _characterId;
        std::string _eventId;
        std::string _hintTitleKey;
        std::vector<ResourceType> _characterResources;
    };

    class UnlimitedUnlockablesHintSettings {
    public:
        const std::vector<EventCharacterResources>& EventCharacterResourceHints() const {
            return _eventCharacterResourceHints;
        }

        // With an event id, the first hint of that event that gives the resource; with an empty
        // one, the first hint of any event that gives it; null when none.
        const EventCharacterResources* FindEventCharacterHint(ResourceType resource,
                                                              std::string_view eventId) const;

        static constexpr auto Fields() {
            return std::tuple{Runtime::Field(
                "_eventCharacterResourceHints",
                &UnlimitedUnlockablesHintSettings::_eventCharacterResourceHints, kAuthored)};
        }

    private:
        std::vector<EventCharacterResources> _eventCharacterResourceHints;
    };

    // The hint that a world seller (of the resource sellers section) gives a resource.
    class ResourceSellersHint {
    public:
        const std::string& Id() const { return _sellerId; }

        const std::string& EventId() const { return _eventId; }

        const std::string& TitleKey() const { return _hintTitleKey; }

        // Whether the loaded settings have a seller of this id whose needed resource is `type`.
        bool HasResource(ResourceType resourceType) const;

        // True for a hint of no event, else when the event is `eventId`.
        bool IsValidEvent(std::string_view eventId) const {
            return _eventId.empty() || _eventId == eventId;
        }

        static constexpr auto Fields() {
            using Runtime::Field;
            using T = ResourceSellersHint;
            return std::tuple{Field("_sellerId", &T::_sellerId, kAuthored),
                              Field("_eventId", &T::_eventId, kAuthored),
                              Field("_hintTitleKey", &T::_hintTitleKey, kAuthored)};
        }

    private:
        std::string _sellerId;
        std::string _eventId;
        std::string _hintTitleKey;
    };

    class ResourceSellersHintSettings {
    public:
        const std::vector<ResourceSellersHint>& ResourceSellers() const { return _resourceSellers; }

        // The first hint whose seller has the resource, or null.
        const ResourceSellersHint* GetValidSellerHint(ResourceType resourceType) const;

        static constexpr auto Fields() {
            return std::tuple{Runtime::Field(
                "_resourceSellers", &ResourceSellersHintSettings::_resourceSellers, kAuthored)};
        }

    private:
        std::vector<ResourceSellersHint> _resourceSellers;
    };

    bool IsBuyResourcesForGemsEnabled() const { return _isBuyResourcesForGemsEnabled; }

    const std::string& RequiredMissionToBuyResourcesForGems() const {
        return _requiredMissionToBuyResourcesForGems;
    }

    // The highest gem price of buying missing resources; 0 for no limit.
    int GemsPriceLimit() const { return _gemsPriceLimit; }

    const std::vector<std::string>& RequiredIAPsToIgnoreGemsPriceLimit() const {
        return _requiredIAPsToIgnoreGemsPriceLimit;
    }

    const std::vector<ResourceType>& SearchResourceIgnoreList() const {
        return _searchResourceIgnoreList;
    }

    const std::vector<ResourceLocationHint>& ResourceLocationHints() const {
        return _resourceLocationHints;
    }

    const std::vector<ResourceType>& NotBoughtForGoldResources() const {
        return _notBoughtForGoldResources;
    }

    // (A C++ class cannot name a member like its nested type, hence the Get.)
    const std::vector<SearchButtonSettings>& GetSearchButtonSettings() const {
        return _searchButtonSettings;
    }

    const OffersHintResoucesSettings& OfferHintSettings() const { return _offerHintSettings; }

    const std::vector<std::string>& ResourceReceiversGoldPurchaseBlackList() const {
        return _resourceReceiversGoldPurchaseBlackList;
    }

    const UnlimitedUnlockablesHintSettings& UnlimitedUnlockableHintSettings() const {
        return _unlimitedUnlockableHintSettings;
    }

    const ResourceSellersHintSettings& GetResourceSellersHintSettings() const {
        return _resourceSellersHintSettings;
    }

    // The switch is on and the save has completed the required mission.
    bool IsBuyResourcesForGemsAvailable() const;

    // A limit is set and the save has no successful purchase of any product that lifts it.
    bool IsGemsLimitForBuyResourcesRequired() const;

    bool IsResourceReceiverHasGoldPurchaseHint(std::string_view receiverId) const;

    // The distance of the first entry of the kind; 0 without one.
    float GetSearchButtonShowDistance(SearchResourceButtonType buttonType) const;

    // False without an entry of the kind, or when the lock is considered and the save has not
    // completed the entry's mission; otherwise the entry's switch.
    bool IsShowSearchResourcesButtonAvailable(SearchResourceButtonType buttonType,
                                              bool shouldConsiderLockByMission) const;

    // Whether the first hint of the location lists the resource.
    bool IsResourceShouldBeOnLocation(ResourcesHintScreenHintType location,
                                      ResourceType resource) const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = ResourceHintSettings;
        return std::tuple{
            Field("_isBuyResourcesForGemsEnabled", &T::_isBuyResourcesForGemsEnabled, kAuthored),
            Field("_requiredMissionToBuyResourcesForGems",
                  &T::_requiredMissionToBuyResourcesForGems, kAuthored),
            Field("_gemsPriceLimit", &T::_gemsPriceLimit, kAuthored),
            Field("_requiredIAPsToIgnoreGemsPriceLimit", &T::_requiredIAPsToIgnoreGemsPriceLimit,
                  kAuthored),
            Field("_searchResourceIgnoreList", &T::_searchResourceIgnoreList, kAuthored),
            Field("_resourceLocationHints", &T::_resourceLocationHints, kAuthored),
            Field("_notBoughtForGoldResources", &T::_notBoughtForGoldResources, kAuthored),
            Field("_searchButtonSettings", &T::_searchButtonSettings, kAuthored),
            Field("_offerHintSettings", &T::_offerHintSettings, kAuthored),
            Field("_resourceReceiversGoldPurchaseBlackList",
                  &T::_resourceReceiversGoldPurchaseBlackList, kAuthored),
            Field("_unlimitedUnlockableHintSettings", &T::_unlimitedUnlockableHintSettings,
                  kAuthored),
            Field("_resourceSellersHintSettings", &T::_resourceSellersHintSettings, kAuthored),
        };
    }

private:
    bool _isBuyResourcesForGemsEnabled = false;
    std::string _requiredMissionToBuyResourcesForGems;
    int _gemsPriceLimit = 1000;
    std::vector<std::string> _requiredIAPsToIgnoreGemsPriceLimit;
    std::vector<ResourceType> _searchResourceIgnoreList;
    std::vector<ResourceLocationHint> _resourceLocationHints;
    std::vector<ResourceType> _notBoughtForGoldResources;
    std::vector<SearchButtonSettings> _searchButtonSettings;
    OffersHintResoucesSettings _offerHintSettings;
    std::vector<std::string> _resourceReceiversGoldPurchaseBlackList;
    UnlimitedUnlockablesHintSettings _unlimitedUnlockableHintSettings;
    ResourceSellersHintSettings _resourceSellersHintSettings;
};

// The section's conversions compile once, in resource_hint_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings::ResourceHintSettings);

}  // namespace Game
