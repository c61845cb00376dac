#pragma once

// The themed store's screen as the island's stall opens it: one card per enabled product of the
// store, in the store's order, each with its name, the purchases left of its limit, its prices
// and a buy button that asks the service for the purchase, as the player taps it. A sold-out
// card's button stays off; a card whose purchase is running waits for its end.
//
//     FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{.StoreId = "village_fair"});

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class StoreProduct;

// What a card shows, as the player reads it.
struct FacadeStoreCardView {
    std::string productId;
    std::string buttonName;
    std::string counter;
    std::string prices;
    bool locked = false;
};

// The cards of a store screen as it opens and after each purchase.
struct FacadeStoreScreenShown {
    std::string storeId;
    std::vector<FacadeStoreCardView> cards;
};

Runtime::Event<const FacadeStoreScreenShown&>& FacadeStoreScreensShown();

class FacadeStoreCard final : public Engine::Behaviour {
public:
    // Binds the card to a product of the store and names its button after the product.
    void Bind(const std::string& storeId, const StoreProduct& product);

    // The purchases left and the lock, from the player's record.
    FacadeStoreCardView Refresh();

    // Asks the service for the card's purchase, as a tap on its button does.
    void Buy();

    const std::string& StoreId() const { return _storeId; }

    const std::string& ProductId() const { return _productId; }

    template <class Self = FacadeStoreCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_nameText", &Self::_nameText), Field("_counterText", &Self::_counterText),
            Field("_priceText", &Self::_priceText), Field("_productButton", &Self::_productButton)};
    }

    // Raised after each answer of the service to this card's purchase.
    Runtime::Event<FacadeStoreCard&> PurchaseEnded;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::UIText> _nameText;
    Engine::Ref<Engine::UI::UIText> _counterText;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Engine::UI::Button> _productButton;
    std::string _storeId;
    std::string _productId;
    bool _purchasing = false;
    Runtime::ScopedSubscription _click;
};

struct FacadeStoreScreenParameters {
    std::string StoreId;
};

class FacadeStoreScreen final
    : public Loomwork::UI::UIScreen<FacadeStoreScreen, FacadeStoreScreenParameters> {
public:
    using Parameters = FacadeStoreScreenParameters;

    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    const std::vector<Engine::Ref<FacadeStoreCard>>& Cards() const { return _cards; }

    template <class Self = FacadeStoreScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_cardsRoot", &Self::_cardsRoot),
                          Field("_cardTemplate", &Self::_cardTemplate)};
    }

protected:
    using UIScreen::Close;

    void OnLoaded(const Parameters& parameters) override;

private:
    void Report();

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::RectTransform> _cardsRoot;
    Engine::Ref<FacadeStoreCard> _cardTemplate;
    std::string _storeId;
    std::vector<Engine::Ref<FacadeStoreCard>> _cards;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The zone of a themed store's stall: the hero walking in opens the store's screen, walking out
// closes it.
class FacadeStoreScreenTrigger final : public ResourceCollectorTrigger {
public:
    template <class Self = FacadeStoreScreenTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_storeId", &Self::_storeId)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    std::string _storeId;
};

RUNTIME_TYPE_NAME(FacadeStoreCard, "Game.FacadeStoreCard");
RUNTIME_TYPE_NAME(FacadeStoreScreen, "Game.FacadeStoreScreen");
RUNTIME_TYPE_NAME(FacadeStoreScreenTrigger, "Game.FacadeStoreScreenTrigger");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreCard);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreScreenTrigger);

void RegisterFacadeStoreScreenComponentTypes();

}  // namespace Game
