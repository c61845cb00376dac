#pragma once

// The purchase widget of one wardrobe outfit: the store product when the outfit has one (even
// when a video or a price would also sell it), else a rewarded video when it is available for
// one, else its resource price. The store purchase carries a reward record of the outfit's id
// for a purchase the game completes at its next start. Its success gives the outfit at the hero,
// plays the money's spend feedback whatever the price was paid in and raises
// `ProductWasPurchased`.

#include <optional>
#include <string>

#include "hero_screens/buy_product_module.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "store/rewards/products.h"

namespace Game {

class CharacterOutfitItem;

class BuyOutfitModule final : public BuyProductModule {
public:
    static constexpr const char* AdsPlacement = "ad_rewarded_wardrobe";

    // The outfit was given.
    Runtime::Event<const OutfitProduct&> ProductWasPurchased;

    // False, and the widget as it was, for an outfit not for sale; else binds it and shows its
    // way. `placement` is the purchase's (the video's ticket placement too).
    bool Init(const CharacterOutfitItem& item, const std::string& placement);

    const std::optional<OutfitProduct>& Product() const { return _product; }

    template <class Self = BuyOutfitModule>
    static constexpr auto Fields() {
        return BuyProductModule::Fields<Self>();
    }

protected:
    void CollectProduct(const ProductPayment& payment) override;

private:
    std::optional<OutfitProduct> _product;
};

RUNTIME_TYPE_NAME(BuyOutfitModule, "Game.BuyOutfitModule");

// The conversions of BuyOutfitModule's fields compile once, in buy_outfit_module.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuyOutfitModule);

}  // namespace Game
