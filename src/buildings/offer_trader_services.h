#pragma once

// What the offer traders and the offer controls ask of the store and the publisher SDK, which sit
// above the buildings: whether purchases are on, the store catalogue's records of a bundle and of
// a paid resource offer, the offers' analytics event and the free-and-paid widget's look of an
// offer session. The base answers mean "not there": purchases are off, the catalogue holds
// nothing, nothing is reported and no free-and-paid look is known. The store's screens open
// through BuildingScreens by name; the live event through OrderStallServices.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/iap_store_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

class FreePaidSessionData;

// A paid resource offer's catalogue record.
struct IAPResourceOfferSettings {
    std::string offerId{};
    std::vector<StoreScreenRewardSettings> rewards{};
    // 0: no cooldown after a purchase.
    int cooldownSec = 0;
    bool showOnEnable = false;
    float showOnEnableDelay = 0;
    // A second offer is shown beside it.
    bool hasAdditionalOffer = false;
};

// The data of the offers' analytics event.
struct IAPOfferEventData {
    std::string offerId{};
    std::string iapId{};
    std::string location{};
    std::string source{};
};

// The free-and-paid widget's look of an offer session (its colour preset's style, and the
// titles of its ladder).
struct FreePaidWidgetStyle {
    SpriteReference widgetIcon{};
    Engine::Color labelTopColor{};
    Engine::Color labelBottomColor{};
    std::string titleKey{};
    std::string bottomTitleKey{};
};

class OfferTraderServices {
public:
    virtual ~OfferTraderServices() = default;

    // The registered services, or the base answers when none is.
    static OfferTraderServices& Current();

    static void SetCurrent(std::shared_ptr<OfferTraderServices> services);

    // The publisher SDK lets the player buy.
    virtual bool PurchasesEnabled() { return false; }

    virtual std::optional<IAPStoreBundleSettings> GetBundleSettings(IAPStoreBundleType type) {
        (void)type;
        return std::nullopt;
    }

    virtual std::optional<IAPResourceOfferSettings>
    GetOfferResourcesSettings(const std::string& offerId) {
        (void)offerId;
        return std::nullopt;
    }

    // `name` with its event type and data.
    virtual void TrackIAPOfferEvent(const std::string& name, const std::string& eventType,
                                    const IAPOfferEventData& data) {
        (void)name;
        (void)eventType;
        (void)data;
    }

    // None when the session's colour preset has no style.
    virtual std::optional<FreePaidWidgetStyle>
    GetFreePaidWidgetStyle(const FreePaidSessionData& session) {
        (void)session;
        return std::nullopt;
    }
};

}  // namespace Game
