#pragma once

// The home's tests press a purchase button's money button as a tap does.

#include "cosmetics/home/home_shop_purchase_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/widgets/loom_button.h"

namespace Game::Testing {

// Clicks the money button "Buy" of `button`'s template.
inline void ClickBuy(const HomeShopPurchaseButton& button) {
    button.Transform()
        .Find("Buy")
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
}

}  // namespace Game::Testing
