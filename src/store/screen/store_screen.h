#pragma once

// The store: its sections one under another in a scroll view, each with a card per product of
// the platform's store and the resources it gives. It opens scrolled to the section or container
// an opener asks for ("coins" for a player short of Money, "Bank" for the section), else at the
// top (or, for a player sent to buy what the store does not sell, closes unbought on the frame
// after it loaded). A card's press buys its product; a paid purchase gives the resources, journals
// them and acknowledges the order, and the store stays open for more; any other answer frees the
// cards again. The packs section also holds a card per resource offer of the catalogue that the
// player has been shown (by its trader or the session's offers): its press opens the offer's card
// as the store's own, whose purchase closes the store. The screen closes with whether anything was
// bought there.
//
//     StoreScreen::Show(StoreScreen::SceneName,
//                       {.SnapTo = "coins", .ActionSource = "revive_screen"},
//                       [](const StoreScreen::Result& result) {});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_pairs.h"
#include "save/game_save_services.h"
#include "save/store_section_type.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

class IapPurchaseControl;
class PurchaseResult;

// One card: the container openers name it by, the platform store's product and what it gives.
struct StoreScreenProduct {
    std::string _containerId;
    std::string _productId;
    std::vector<ResourceIntPair> _resources;

    template <class Self = StoreScreenProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_containerId", &Self::_containerId),
                          Field("_productId", &Self::_productId),
                          Field("_resources", &Self::_resources)};
    }
};

// A section of the store: where its cards stand in the scroll content and which they are.
struct StoreScreenSection {
    StoreSectionType _type = StoreSectionType::None;
    Engine::Ref<Engine::UI::RectTransform> _root;
    std::vector<StoreScreenProduct> _products;

    template <class Self = StoreScreenSection>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_root", &Self::_root),
                          Field("_products", &Self::_products)};
    }
};

struct StoreScreenParameters {
    // A container id or a section's name; none or unknown: the top.
    std::optional<std::string> SnapTo;
    // For a player short of what `SnapTo` sells: a store without it closes unbought at once.
    bool RequireSnapTarget = false;
    std::string ActionSource;
    Game::ActionInitiator ActionInitiator = Game::ActionInitiator::Undefined;
    // Once the store stands open.
    std::function<void()> Shown;
};

struct StoreScreenResult {
    bool Purchased = false;
};

// What a card shows: its container, the product's price (empty when the store does not sell it,
// and the card is then locked) and what it gives ("Money 500"). A resource offer's card is named
// by its offer id, which `OfferId` also holds.
struct StoreScreenCard {
    StoreSectionType Section = StoreSectionType::None;
    std::string ContainerId;
    std::string OfferId;
    std::string ProductId;
    std::string Price;
    std::string Content;
};

class StoreScreen final
    : public PopupScreen<StoreScreen, StoreScreenParameters, StoreScreenResult> {
public:
    using Parameters = StoreScreenParameters;
    using Result = StoreScreenResult;

    static constexpr const char* SceneName = "StoreScreen";
    static constexpr const char* RewardPlacement = "store_screen";
    // The container of the tickets, where a player who spent the last one is sent.
    static constexpr const char* TicketsContainer = "tickets";
    // The source a resource offer's card opened from the packs reports.
    static constexpr const char* OfferCardSource = "store";

    StoreScreen();
    ~StoreScreen() override;

    const Parameters& Params() const { return _params; }

    // In the sections' order.
    const std::vector<StoreScreenCard>& Cards() const { return _cards; }

    // The section the store opened at and the container it snapped to (empty for a section).
    StoreSectionType SnappedSection() const { return _snappedSection; }

    // Whether it stays: false for a store sent to what it does not sell, which closes unbought.
    bool Stays() const {
        return !_params.RequireSnapTarget || _snappedSection != StoreSectionType::None;
    }

    const std::string& SnappedContainer() const { return _snappedContainer; }

    // Closes the open store, if any, with whether the player bought.
    static void CloseOpen(bool purchased);

    // Raised after each paid purchase, with the card bought.
    static Runtime::Event<const StoreScreenCard&>& Bought();

    template <class Self = StoreScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_window", &Self::_window),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_scroll", &Self::_scroll),
                          Field("_cardTemplate", &Self::_cardTemplate),
                          Field("_sections", &Self::_sections)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;
    // A store that never answers must not hold the cards: coming back to the game frees them.
    void OnApplicationPause(bool paused) override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _window; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void CreateCards();
    void AddCard(StoreScreenCard card, const StoreScreenProduct* product,
                 const Engine::Ref<Engine::UI::RectTransform>& root);
    void OpenOfferCard(std::size_t card);
    void SnapTo(const std::optional<std::string>& target);
    void Purchase(std::size_t card);
    void OnPurchaseCompleted(const PurchaseResult& result);
    void SetPurchasing(bool purchasing);
    Engine::Routine CloseNextFrame();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _window;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<Engine::UI::Button> _cardTemplate;
    std::vector<StoreScreenSection> _sections;

    Parameters _params;
    std::vector<StoreScreenCard> _cards;
    std::vector<Engine::Ref<Engine::UI::Button>> _cardButtons;
    // The product each card sells; none for a resource offer's card.
    std::vector<const StoreScreenProduct*> _cardProducts;
    StoreSectionType _snappedSection = StoreSectionType::None;
    std::string _snappedContainer;
    std::optional<std::size_t> _purchasing;
    // The resource offer card opened from here, while it stands.
    std::optional<std::size_t> _offerCardOpen;
    Runtime::ScopedSubscription _offerCardGiven;
    bool _purchased = false;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(StoreScreen, "Game.StoreScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreScreenProduct);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreScreenSection);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreScreen);

// The store's and the VIP store's screens, for their scenes.
void RegisterStoreScreenComponentTypes();

}  // namespace Game
