#pragma once

// The purchase widget of one backpack: the store product when it has one; else a rewarded video
// (or a ticket) when it is available for video; else its resource price. Its success gives the
// backpack, plays the money's spend feedback and raises `ProductWasPurchased`.

#include <optional>
#include <string>

#include "hero_screens/buy_product_module.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings_fwd.h"
#include "store/rewards/products.h"

namespace Game {

// The way a backpack is paid for.
using BackpackPaymentWay = ProductPaymentWay;

class BuyBackpackModule final : public BuyProductModule {
public:
    static constexpr const char* AdsPlacement = "ad_rewarded_backpack_collection";

    // The backpack was given.
    Runtime::Event<const BackpackProduct&> ProductWasPurchased;

    // The way of `backpack`; None when it is not for sale.
    static BackpackPaymentWay PaymentWayOf(const SettingsRecords::BackpackDescriptor& backpack);

    // False, and the widget as it was, for a backpack not for sale; else binds it and shows its
    // way. `placement` is the purchase's (the video's ticket placement too).
    bool Init(const SettingsRecords::BackpackDescriptor& backpack, const std::string& placement);

    const std::optional<BackpackProduct>& Product() const { return _product; }

    template <class Self = BuyBackpackModule>
    static constexpr auto Fields() {
        return BuyProductModule::Fields<Self>();
    }

protected:
    void CollectProduct(const ProductPayment& payment) override;

private:
    std::optional<BackpackProduct> _product;
};

RUNTIME_TYPE_NAME(BuyBackpackModule, "Game.BuyBackpackModule");

// The conversions of BuyBackpackModule's fields compile once, in buy_backpack_module.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuyBackpackModule);

}  // namespace Game
