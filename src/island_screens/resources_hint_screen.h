#pragma once

// Where to get a missing resource: the not-enough guidance opens this screen with the resource
// and the missing count. It shows the resource's icon, a card that buys the missing amount at
// once for Gold (when the gem price helper offers one), and one card per kind of place or source
// that really exists for the resource on this island (the store, a factory, an emitter, the
// market, the level portal, the exchanger, ...). A card's click closes the screen with its kind,
// which the guidance carries out; the close button, a tap outside, the back button and a
// purchase close with None. When only one card would show and nothing is for sale, the screen
// closes before it is seen, with that card's kind and no report.
//
// Of each group of alternative kinds only the first shown card stays. The shown cards fill the
// first row three at a time (two when there are exactly four), the rest the second row, which
// shows only for more than three. The first close wins: a later tap while the exit runs changes
// nothing. Reports: "hint_screen" when it shows, "hint_screen_click" on a card or a purchase.
//
//     ResourcesHintScreen::Show(ResourcesHintScreen::Input{.Resource = ResourceType::Wood,
//                                                          .RequiredCount = 7},
//                               [](const ResourcesHintScreen::Result& result) { ... });

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hud/resource_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/resource_hint_settings.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct ResourcesHintScreenInput {
    ResourceType Resource = ResourceType::Money;
    int RequiredCount = 0;
    // The receiver or product that needs the resource: the reports' source, and the purchase's
    // placement when ForwardPlacement is set.
    std::string ProductId;
    bool ShowStore = false;
    bool ForwardPlacement = false;
};

struct ResourcesHintScreenResult {
    ResourcesHintScreenHintType HintType = ResourcesHintScreenHintType::None;
};

class ResourcesHintScreen final
    : public Loomwork::UI::UIScreen<ResourcesHintScreen, ResourcesHintScreenInput,
                                    ResourcesHintScreenResult> {
public:
    using Input = ResourcesHintScreenInput;
    using Result = ResourcesHintScreenResult;
    using HintType = ResourcesHintScreenHintType;

    static constexpr const char* DefaultPlacement = "resourceHintScreen";
    static constexpr const char* PlaceOfExtractionKey = "place_of_extraction_key";

    // One card of the scene; a card is shown while its view is active in the hierarchy.
    struct CardData {
        HintType _cardType = HintType::None;
        Engine::Ref<Engine::UI::Button> _button;
        Engine::Ref<Engine::SceneObject> _cardView;
        Engine::Ref<Engine::UI::Image> _resourceIcon;
        Engine::Ref<Engine::UI::Image> _bagdeIconOverride;
        Engine::Ref<Engine::UI::UIText> _titleText;

        bool IsActive() const { return _cardView && _cardView->ActiveInHierarchy(); }

        template <class Self = CardData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_cardType", &Self::_cardType),
                              Field("_button", &Self::_button),
                              Field("_cardView", &Self::_cardView),
                              Field("_resourceIcon", &Self::_resourceIcon),
                              Field("_bagdeIconOverride", &Self::_bagdeIconOverride),
                              Field("_titleText", &Self::_titleText)};
        }
    };

    // Kinds that stand for each other: at most the first shown one stays.
    struct CardsGroup {
        std::vector<HintType> _cardTypes;

        template <class Self = CardsGroup>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_cardTypes", &Self::_cardTypes)};
        }
    };

    // The card kinds shown, in the rows' order.
    std::vector<HintType> ShownCards() const;

    // The buy card's Gold price; -1 when nothing is for sale.
    int BuyResourcePrice() const { return _buyResourcePrice; }

    bool IsBuyCardShown() const;

    bool IsSecondRowShown() const;

    // The kinds under the first and the second row, in order.
    std::vector<HintType> RowCards(int row) const;

    // The purchase's placement: the product id when forwarded (and not empty), else the
    // screen's own.
    std::string Placement() const;

    const Input& GetInput() const { return _input; }

    // A card's click, as its button does.
    void ChooseCard(HintType type);

    // The buy card's price button (none without one in the scene).
    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& BuyButton() const {
        return _buyResourceCardPriceButtonModule;
    }

    void Close() { Close(Result{}); }

    // Once: the exit, then the base close with the result.
    void Close(const Result& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // The hint screen recommends fast travel over the ship: the fast travel is enabled and
    // recommended so, and its button's tutorial is done.
    static bool RecomendFastTravelInsteadShip();

    template <class Self = ResourcesHintScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_content", &Self::_content),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_closeButton", &Self::_closeButton),
            Field("_resourceIcon", &Self::_resourceIcon),
            Field("_firstLineCardsParent", &Self::_firstLineCardsParent),
            Field("_secondLineCardsParent", &Self::_secondLineCardsParent),
            Field("_buyCardView", &Self::_buyCardView),
            Field("_buyResourceCardPriceButtonModule", &Self::_buyResourceCardPriceButtonModule),
            Field("_buyCardCountText", &Self::_buyCardCountText),
            Field("_buyCardResourceIcon", &Self::_buyCardResourceIcon),
            Field("_cardsData", &Self::_cardsData),
            Field("_cardGroups", &Self::_cardGroups),
            Field("_scrollsSprite", &Self::_scrollsSprite),
            Field("_gemsSprite", &Self::_gemsSprite),
            Field("_shipSprite", &Self::_shipSprite),
            Field("_portalSprite", &Self::_portalSprite),
            Field("_resourceEmitterSprite", &Self::_resourceEmitterSprite)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void SetupBuyCard();
    void SetupCards();
    void SetupCard(CardData& card);
    // Whether the card of `type` is shown, with its icon and title set.
    bool IsCardShown(CardData& card);
    void ApplyGroups();
    void ArrangeRows();
    void OnPurchased();
    void OnNotEnoughGold(ResourceType type, int missing);
    // The resource's icon on `image`, or `sprite` when it is set.
    void SetIcon(const Engine::Ref<Engine::UI::Image>& image,
                 const Engine::Ref<Engine::Sprite>& sprite = {}) const;
    std::vector<Engine::Ref<Engine::SceneObject>> ActiveCardViews() const;

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _content;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::SceneObject> _firstLineCardsParent;
    Engine::Ref<Engine::SceneObject> _secondLineCardsParent;
    Engine::Ref<Engine::SceneObject> _buyCardView;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _buyResourceCardPriceButtonModule;
    Engine::Ref<Engine::UI::UIText> _buyCardCountText;
    Engine::Ref<Engine::UI::Image> _buyCardResourceIcon;
    std::vector<CardData> _cardsData;
    std::vector<CardsGroup> _cardGroups;
    Engine::Ref<Engine::Sprite> _scrollsSprite;
    Engine::Ref<Engine::Sprite> _gemsSprite;
    Engine::Ref<Engine::Sprite> _shipSprite;
    Engine::Ref<Engine::Sprite> _portalSprite;
    Engine::Ref<Engine::Sprite> _resourceEmitterSprite;

    Input _input;
    int _buyResourcePrice = -1;
    // By kind: the index of its card in _cardsData (a later card of a kind replaces an earlier).
    std::map<HintType, std::size_t> _cards;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResourcesHintScreen, "Game.ResourcesHintScreen");
RUNTIME_TYPE_NAME(ResourcesHintScreen::CardData, "Game.ResourcesHintScreen.CardData");
RUNTIME_TYPE_NAME(ResourcesHintScreen::CardsGroup, "Game.ResourcesHintScreen.CardsGroup");

// The conversions of the screen's fields compile once, in resources_hint_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcesHintScreen);

}  // namespace Game
