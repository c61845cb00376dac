/*
 * Shows or hides the no-ads button and opens the no-ads pack when it is pressed. IsOnSale works
 * out the answer afresh on each call, and UpdateView applies it once at Start. Nothing here
 * watches for later changes, so whoever changes the sale, the VIP state or the premium state has
 * to call UpdateView again.
 */
#include "store/no_ads/no_ads_button_controller.h"

#include "game/play/game_session.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "publisher/quill_kit.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/no_ads_settings.h"
#include "store/helpers/no_ads_offer_helper.h"
#include "store/no_ads/no_ads_pack.h"
#include "store/purchases/purchase_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

bool NoAdsButtonController::IsOnSale() {
    const Sunmeadow::NoAdsSettings& settings = GameSettings::Get().NoAdsSettings();
    if (!settings.IsNoAdsAvailable() || QuillKitInternal::QuillKit::isPremium()) {
        return false;
    }
    if (!settings.IsNoAdsAvailableWithActiveVip() && GameSaveServices::Current().IsVipActive()) {
        return false;
    }
    const Sunmeadow::IAPNoAdsBundle* bundle =
        FindNoAdsBundle(NoAdsOfferHelper::GetActiveOfferIdOrDefault());
    if (bundle == nullptr) {
        return false;
    }
    // A temporary control is used only to look up the price; a product without a price text counts
    // as not on sale.
    IapPurchaseControl control;
    control.SetProduct(bundle->ProductID(), nullptr);
    return control.PriceText().has_value();
}

void NoAdsButtonController::UpdateView() {
    if (_button) {
        _button->SceneObject()->SetActive(IsOnSale());
    }
}

void NoAdsButtonController::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] {
            // The offer id is read at the press and not when subscribing, so a sale that began or
            // ended since then is respected.
            GameSession::ShowStoreNoAdsPackScreen(NoAdsOfferHelper::GetActiveOfferIdOrDefault(),
                                                  _actionSource, ActionInitiator::User);
        });
    }
}

void NoAdsButtonController::Start() {
    UpdateView();
}

RUNTIME_RECORD_CONVERSIONS(NoAdsButtonController)

}  // namespace Game
