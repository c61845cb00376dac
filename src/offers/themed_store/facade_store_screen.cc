/*
 * Builds the store's cards, keeps them in step with the player's purchase record and passes taps
 * on to the service. OnLoaded clones the template once per enabled product and binds each clone. A
 * tap runs Buy, the service answers through a callback, the card raises PurchaseEnded, and the
 * screen's Report then refreshes the cards and publishes what they show. Cards keep only ids and
 * look product and record up again each time. The trigger at the end opens and closes the screen
 * as the hero enters and leaves.
 */
#include "offers/themed_store/facade_store_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/facade_store_save_data.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Returns a pointer into the descriptor's own product list, or null when the service, the store or
// the product is not found. Callers look it up for each use and do not store it.
const StoreProduct* FacadeStoreProductOf(const std::string& storeId, const std::string& productId) {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreDescriptor* descriptor = service ? service->GetStoreDescriptor(storeId) : nullptr;
    if (descriptor == nullptr) {
        return nullptr;
    }
    const auto found =
        std::ranges::find(descriptor->ProductsSettings(), productId, &StoreProduct::Id);
    return found == descriptor->ProductsSettings().end() ? nullptr : &*found;
}

// A single Money price of 10 reads "Money 10"; further prices follow after a comma. A negative
// amount reads 0, which is also what the service charges for it.
std::string FacadeStorePricesText(const StoreProduct& product) {
    std::string text;
    for (const ResourcePrice& price : product.Prices()) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(price.Type())) + " "
                + std::to_string(std::max(price.Amount(), 0));
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace

// The event is a function-local static, so it is created on first use and outlives the screens
// that raise it; a listener can subscribe before a screen exists.
Runtime::Event<const FacadeStoreScreenShown&>& FacadeStoreScreensShown() {
    static Runtime::Event<const FacadeStoreScreenShown&> event;
    return event;
}

void FacadeStoreCard::Bind(const std::string& storeId, const StoreProduct& product) {
    _storeId = storeId;
    _productId = product.Id();
    if (_nameText) {
        // A product without a name key falls back to its id, so the label is not left blank.
        _nameText->SetText(product.NameKey().empty() ? product.Id() : product.NameKey());
    }
    if (_priceText) {
        _priceText->SetText(FacadeStorePricesText(product));
    }
    if (_productButton) {
        // Refresh reports the same "Buy_" name in its view, so both places must change together or
        // the reported name no longer finds the button.
        _productButton->SceneObject()->SetName("Buy_" + product.Id());
        _click = _productButton->OnClick.Subscribe([this] { Buy(); });
    }
}

FacadeStoreCardView FacadeStoreCard::Refresh() {
    FacadeStoreCardView view{_productId, "Buy_" + _productId, "", "", false};
    const StoreProduct* product = FacadeStoreProductOf(_storeId, _productId);
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreProductPurchaseData* data =
        service ? service->GetActiveProductData(_storeId, _productId) : nullptr;
    // Without a product or a purchase record the card locks and its counter and prices stay empty,
    // since nothing could be bought through it.
    if (product == nullptr || data == nullptr) {
        view.locked = true;
    } else {
        // A limit below one counts as one, as in the service's own check. With a limit of 3 and 1
        // purchase the text is "2 of 3 left"; with 5 recorded purchases it is "0 of 3 left", not a
        // negative number.
        const int limit = std::max(product->Count(), 1);
        view.counter = std::to_string(std::max(limit - data->PurchasesCount, 0)) + " of "
                       + std::to_string(limit) + " left";
        view.prices = FacadeStorePricesText(*product);
        view.locked = data->PurchasesCount >= limit;
    }
    if (_counterText) {
        _counterText->SetText(view.counter);
    }
    if (_productButton) {
        // A running purchase turns the button off without marking the view as locked, because
        // locked means sold out or unavailable.
        _productButton->SetInteractable(!view.locked && !_purchasing);
    }
    return view;
}

void FacadeStoreCard::Buy() {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreProduct* product = FacadeStoreProductOf(_storeId, _productId);
    if (_purchasing || !service || product == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<IProduct>> rewards;
    for (const RewardSettings& reward : product->Rewards()) {
        // One entry is pushed per reward, in the settings' order. The service compares the two
        // list sizes before it pairs products with rewards, so dropping an entry here would break
        // the pairing.
        rewards.push_back(ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                                     reward.Id(), reward.Amount(), reward.Level()));
    }
    // The chest is only offered here; whether this purchase yields it or the rewards is decided by
    // the service.
    std::shared_ptr<IProduct> chest =
        product->IsChestBehavior() ? ProductsHelper::GetProduct(
            RewardType::Chest, ResourceType::None, product->ChestId(), 1, 0)
                                   : nullptr;
    // The flag must be set before the call: a refusal answers inside TryPurchaseProduct, and
    // setting it afterwards would leave the card waiting for an answer that has already come.
    _purchasing = true;
    _productButton->SetInteractable(false);
    // The answer may arrive after several screens have closed, when the card may be gone, so the
    // callback holds a checked reference instead of a bare this.
    const auto self = Engine::Ref<FacadeStoreCard>::From(this);
    service->TryPurchaseProduct(_storeId, *product, std::move(rewards), nullptr, std::move(chest),
                                "facade_store_screen", [self](bool, NotEnoughBehaviour) {
                                    if (self) {
                                        // Cleared before the event, because the screen's handler
                                        // refreshes this card at once and would otherwise leave
                                        // its button off.
                                        self->_purchasing = false;
                                        self->PurchaseEnded.Raise(*self);
                                    }
                                });
}

void FacadeStoreCard::OnDestroy() {
    _click.Reset();
    PurchaseEnded.Clear();
}

void FacadeStoreScreen::OnLoaded(const Parameters& parameters) {
    _storeId = parameters.StoreId;
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreDescriptor* descriptor = service ? service->GetStoreDescriptor(_storeId) : nullptr;
    // The template itself is never shown. It is switched off before cloning, and each clone is
    // switched on by itself below.
    if (_cardTemplate) {
        _cardTemplate->SceneObject()->SetActive(false);
    }
    if (descriptor == nullptr) {
        Runtime::Console::LogError("The themed store \"" + _storeId + "\" has no settings.");
    } else if (_cardTemplate && _cardsRoot) {
        for (const StoreProduct& product : descriptor->ProductsSettings()) {
            if (!product.IsEnabled()) {
                continue;
            }
            const Engine::Ref<Engine::SceneObject> object =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_cardTemplate->SceneObject(), &_cardsRoot->Transform());
            object->SetName(product.Id());
            object->SetActive(true);
            const Engine::Ref<FacadeStoreCard> card = object->GetComponent<FacadeStoreCard>();
            card->Bind(_storeId, product);
            // The end of one card's purchase refreshes all cards, not just its own, so listeners
            // get the complete screen each time.
            _subscriptions.push_back(
                card->PurchaseEnded.Subscribe([this](FacadeStoreCard&) { Report(); }));
            _cards.push_back(card);
        }
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    // Runs once the cards are all bound, and also for a store without settings, which is reported
    // with an empty card list.
    Report();
    UIScreen::OnLoaded(parameters);
}

void FacadeStoreScreen::Report() {
    FacadeStoreScreenShown shown{_storeId, {}};
    for (const Engine::Ref<FacadeStoreCard>& card : _cards) {
        if (card) {
            shown.cards.push_back(card->Refresh());
        }
    }
    FacadeStoreScreensShown().Raise(shown);
}

void FacadeStoreScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    // Entering the zone while a store screen is already open does not stack a second one on it.
    if (!Loomwork::UI::UIScreenLayout::FindScreen<FacadeStoreScreen>()) {
        FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{_storeId});
    }
}

void FacadeStoreScreenTrigger::OnEndInteraction(ResourceCollector&) {
    // The screen is searched for instead of remembered, because the player may have closed it with
    // its button before walking out; then there is nothing left to do.
    if (const Engine::Ref<FacadeStoreScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<FacadeStoreScreen>()) {
        screen->Close();
    }
}

RUNTIME_RECORD_CONVERSIONS(FacadeStoreCard)
RUNTIME_RECORD_CONVERSIONS(FacadeStoreScreen)
RUNTIME_RECORD_CONVERSIONS(FacadeStoreScreenTrigger)

void RegisterFacadeStoreScreenComponentTypes() {
    Engine::ComponentTypes::Register<FacadeStoreCard>();
    Engine::ComponentTypes::Register<FacadeStoreScreen>();
    Engine::ComponentTypes::Register<FacadeStoreScreenTrigger>();
}

}  // namespace Game
