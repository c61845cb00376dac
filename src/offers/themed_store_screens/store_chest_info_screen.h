#pragma once

// What a themed store's product whose first reward is a chest brings, before the player buys it:
// the chest's picture, the product's name, the purchases left, one price label per price and the
// purchase button, in the info pop-ups' frame (store_info_popup.h).
//
//     StoreChestInfoScreen::Show({.Product = product, .ProductPurchaseData = record,
//                                 .PurchaseCallback = [card] { card->OnStoreProductInfoPurchase();
//                                 }});

#include <functional>
#include <optional>
#include <tuple>

#include "events/game_event_screen_colors.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/store_info_popup.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/facade_store_save_data.h"
#include "settings/reward_chests_settings.h"
#include "settings/store_descriptor.h"

namespace Sunmeadow::UI {
class ResourcePriceModule;
}  // namespace Sunmeadow::UI

namespace Game {

struct StoreChestInfoScreenParameters {
    StoreProduct Product;
    StoreProductPurchaseData ProductPurchaseData;
    // The chest reward's definition, carried for the screen's callers; the screen shows the
    // product's own picture and prices.
    std::optional<Game::RewardChest> RewardChest;
    std::function<void()> PurchaseCallback;
    Engine::Ref<Engine::SceneObject> ChestInfoDecor;
    // The colours of the pop-up's colour elements, from the store's look; none leaves them.
    std::optional<GameEventScreenColorSchemeData> ColorSchemeData;
    // The store's price colours, from its look.
    StorePriceModuleViewSettings StorePriceViewColorScheme;
};

class StoreChestInfoScreen final
    : public StoreInfoPopup<StoreChestInfoScreen, StoreChestInfoScreenParameters> {
public:
    template <class Self = StoreChestInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_backTransform", &Self::_backTransform),
                          Field("_chestName", &Self::_chestName),
                          Field("_chestPicture", &Self::_chestPicture),
                          Field("_counter", &Self::_counter),
                          Field("_counterKey", &Self::_counterKey),
                          Field("_priceItemsRoot", &Self::_priceItemsRoot),
                          Field("_priceItemTemplate", &Self::_priceItemTemplate),
                          Field("_purchaseButton", &Self::_purchaseButton),
                          Field("_feedbackOutline", &Self::_feedbackOutline)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;

private:
    void SetUpElements();
    void Report() const;

    Engine::Ref<Engine::SceneObject> _backTransform;
    Engine::Ref<Engine::UI::UIText> _chestName;
    // The chest's icon, until the store's downloadable look brings its model.
    Engine::Ref<Engine::UI::Image> _chestPicture;
    Engine::Ref<Engine::UI::UIText> _counter;
    std::string _counterKey;
    Engine::Ref<Engine::UI::RectTransform> _priceItemsRoot;
    Engine::Ref<Sunmeadow::UI::ResourcePriceModule> _priceItemTemplate;

    int _left = 0;
    Engine::Ref<Engine::SceneObject> _decor;
};

RUNTIME_TYPE_NAME(StoreChestInfoScreen, "Game.StoreChestInfoScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreChestInfoScreen);

}  // namespace Game
