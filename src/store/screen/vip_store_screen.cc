/*
 * Turns the opener's product ids into priced cards, runs one purchase at a time through a single
 * control, and closes with the outcome. Loading builds the cards and their buttons in step, and a
 * click carries only the index of its card. The `_purchasing` flag ties the rest together: a press
 * raises it, an answer is heeded only while it is up, and an answer or a return from pause lowers
 * it.
 */
#include "store/screen/vip_store_screen.h"

#include <optional>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/store_area.h"
#include "store/purchases/purchase_service.h"
#include "store/vip/vip_purchase.h"

namespace Game {

VipStoreScreen::VipStoreScreen() = default;
VipStoreScreen::~VipStoreScreen() = default;

void VipStoreScreen::Awake() {
    PopupScreen::Awake();
    _control = std::make_shared<IapPurchaseControl>();
    _wiring.clear();
    // The handler holds a bare `this`, so its subscription lives in `_wiring`, which OnDestroy
    // clears.
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    CloseOnPress(_closeButton);
}

void VipStoreScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _params = parameters;
    for (const std::string& productId : _params.Products) {
        // A throwaway control per product only asks for the price; `_control` gets its product at
        // the press.
        IapPurchaseControl price;
        price.SetProduct(productId, nullptr);
        // A product the store does not sell is left out.
        if (std::optional<std::string> text = price.PriceText()) {
            AddCard(VipStoreCard{.ProductId = productId, .Price = std::move(*text)});
        }
    }
    // This tests what was sold, not what was asked for, so an empty product list ends here too.
    // Returning now leaves the offer unmarked in the save.
    if (_cards.empty()) {
        Runtime::Console::LogWarning("The VIP store has no product on sale and closes unbought.");
        StartRoutine(CloseNextFrame());
        return;
    }
    if (_params.Miner) {
        if (const auto mine = CurrentSaveArea<MineAndFreePaidOffersArea>()) {
            mine->MinerVipOfferWasShown();
        }
    } else if (const auto store = CurrentSaveArea<StoreArea>()) {
        store->VipOfferWasShown();
    }
    PopWindowIn();
}

void VipStoreScreen::AddCard(VipStoreCard card) {
    Engine::Ref<Engine::UI::Button> button;
    if (_cardTemplate && _cardsRoot) {
        const Engine::Ref<Engine::SceneObject> copy =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_cardTemplate->SceneObject(),
                                                                   &_cardsRoot->Transform());
        copy->SetName(card.ProductId);
        copy->SetActive(true);
        for (const auto& label : copy->GetComponentsInChildren<Engine::UI::UIText>()) {
            label->SetText(card.Price);
        }
        button = copy->GetComponent<Engine::UI::Button>();
        if (button) {
            // The size is read before the push below, so the first card captures 0, its own
            // position in `_cards`.
            _wiring.push_back(
                button->OnClick.Subscribe([this, index = _cards.size()] { Purchase(index); }));
        }
    }
    _cards.push_back(std::move(card));
    // Pushed even when empty, to keep buttons and cards at equal indexes; SetPurchasing skips the
    // empty ones.
    _cardButtons.push_back(button);
}

void VipStoreScreen::Purchase(std::size_t card) {
    if (_purchasing || IsClosing() || card >= _cards.size()) {
        return;
    }
    // Raised before Buy, because an answer arriving during that call would otherwise be dropped by
    // OnPurchaseCompleted.
    SetPurchasing(true);
    _control->SetProduct(_cards[card].ProductId, nullptr);
    _control->Buy();
}

void VipStoreScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!_purchasing) {
        return;
    }
    SetPurchasing(false);
    if (result.IsPaid()) {
        // The VIP is given before Close, so it is already in place when the screen hands its
        // result over.
        GiveVipPurchase(result, _params.Miner ? VipKind::Miner : VipKind::Default);
        Close(Result{.Purchased = true});
    }
}

void VipStoreScreen::SetPurchasing(bool purchasing) {
    _purchasing = purchasing;
    for (const Engine::Ref<Engine::UI::Button>& button : _cardButtons) {
        if (button) {
            button->SetInteractable(!purchasing);
        }
    }
}

void VipStoreScreen::OnApplicationPause(bool paused) {
    if (!paused && _purchasing) {
        SetPurchasing(false);
    }
}

Engine::Routine VipStoreScreen::CloseNextFrame() {
    // Waits one frame, so that Close does not run inside OnLoaded.
    co_yield nullptr;
    Close(Result{});
}

void VipStoreScreen::OnDestroy() {
    _wiring.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(VipStoreScreen)

}  // namespace Game
