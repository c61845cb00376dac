#pragma once

// The resource hints section: where each resource can be obtained, the search buttons, buying a
// missing resource for gems, and the texts of offer, event-character and seller hints.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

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
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourcesHintScreenHintType);

enum class SearchResourceButtonType : std::int32_t {
    Building = 0,
    Floor = 1,
    None = 2,
};
RUNTIME_TYPE_NAME(SearchResourceButtonType, "Game.SearchResourceButtonType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SearchResourceButtonType);

class SettingsRecords::ResourceHintSettings {
public:
    // The resources found at one kind of place.
    class ResourceLocationHint {
    public:
        ResourcesHintScreenHintType Location() const { return location; }

        const std::vector<ResourceType>& Resources() const { return _resources; }

        template <class Self = ResourceLocationHint>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("location", &Self::location, kAuthored),
                              Field("_resources", &Self::_resources, kAuthored)};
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

        template <class Self = SearchButtonSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_type", &Self::_type, kAuthored),
                Field("_isShowSearchResourcesButtonEnabled",
                      &Self::_isShowSearchResourcesButtonEnabled, kAuthored),
                Field("_requiredMissionToShowSearchResourcesButton",
                      &Self::_requiredMissionToShowSearchResourcesButton, kAuthored),
                Field("_searchButtonShowDistance", &Self::_searchButtonShowDistance, kAuthored)};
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

        template <class Self = OfferTileLocalizationKeys>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_iapOfferId", &Self::_iapOfferId, kAuthored),
                              Field("_hintTitleKey", &Self::_hintTitleKey, kAuthored)};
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

        template <class Self = OffersHintResoucesSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_offerResourceFilter", &Self::_offerResourceFilter, kAuthored),
                Field("_defaultResourceOfferTitleKey", &Self::_defaultResourceOfferTitleKey,
                      kAuthored),
                Field("_defaultFreePaidTriggerTitleKey", &Self::_defaultFreePaidTriggerTitleKey,
                      kAuthored),
                Field("_hintTitleKeysOverride", &Self::_hintTitleKeysOverride, kAuthored)};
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

        template <class Self = EventCharacterResources>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_characterId", &Self::_characterId, kAuthored),
                              Field("_eventId", &Self::_eventId, kAuthored),
                              Field("_hintTitleKey", &Self::_hintTitleKey, kAuthored),
                              Field("_characterResources", &Self::_characterResources, kAuthored)};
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

        template <class Self = UnlimitedUnlockablesHintSettings>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_eventCharacterResourceHints",
                                             &Self::_eventCharacterResourceHints, kAuthored)};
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

        template <class Self = ResourceSellersHint>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_sellerId", &Self::_sellerId, kAuthored),
                              Field("_eventId", &Self::_eventId, kAuthored),
                              Field("_hintTitleKey", &Self::_hintTitleKey, kAuthored)};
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

        template <class Self = ResourceSellersHintSettings>
        static constexpr auto Fields() {
            return std::tuple{
                Runtime::Field("_resourceSellers", &Self::_resourceSellers, kAuthored)};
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

    template <class Self = ResourceHintSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isBuyResourcesForGemsEnabled", &Self::_isBuyResourcesForGemsEnabled, kAuthored),
            Field("_requiredMissionToBuyResourcesForGems",
                  &Self::_requiredMissionToBuyResourcesForGems, kAuthored),
            Field("_gemsPriceLimit", &Self::_gemsPriceLimit, kAuthored),
            Field("_requiredIAPsToIgnoreGemsPriceLimit", &Self::_requiredIAPsToIgnoreGemsPriceLimit,
                  kAuthored),
            Field("_searchResourceIgnoreList", &Self::_searchResourceIgnoreList, kAuthored),
            Field("_resourceLocationHints", &Self::_resourceLocationHints, kAuthored),
            Field("_notBoughtForGoldResources", &Self::_notBoughtForGoldResources, kAuthored),
            Field("_searchButtonSettings", &Self::_searchButtonSettings, kAuthored),
            Field("_offerHintSettings", &Self::_offerHintSettings, kAuthored),
            Field("_resourceReceiversGoldPurchaseBlackList",
                  &Self::_resourceReceiversGoldPurchaseBlackList, kAuthored),
            Field("_unlimitedUnlockableHintSettings", &Self::_unlimitedUnlockableHintSettings,
                  kAuthored),
            Field("_resourceSellersHintSettings", &Self::_resourceSellersHintSettings, kAuthored),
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
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ResourceHintSettings);

}  // namespace Game
