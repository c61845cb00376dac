/*
 * Builds the store's cards from the scene's sections and the resource offers the player was shown,
 * scrolls to the spot an opener asked for and runs purchases through one control. Awake wires that
 * control and the close button; OnLoaded then makes the cards, snaps, and either pops the window
 * in or closes a frame later. A press reaches Purchase or OpenOfferCard by card index, so _cards,
 * _cardButtons and _cardProducts must keep the same length and order. _purchasing and
 * _offerCardOpen hold such an index while a purchase or an offer's card is under way, and either
 * blocks new presses.
 */
#include "store/screen/store_screen.h"

#include <algorithm>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"
#include "store/screen/vip_store_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Joins names and amounts with commas: Money 1500 and Gold 100 become "Money 1500, Gold 100". An
// empty list gives an empty string.
std::string ContentText(const std::vector<ResourceIntPair>& resources) {
    std::string text;
    for (const ResourceIntPair& pair : resources) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(pair.Type())) + " "
                + std::to_string(pair.Value());
    }
    return text;
}

// A resource offer's rewards as the card's content.
std::vector<ResourceIntPair> OfferResources(const IAPStoreResourceOfferSettings& offer) {
    std::vector<ResourceIntPair> resources;
    for (const StoreScreenRewardSettings& reward : offer.rewards) {
        if (reward.RewardType == RewardType::Resource && reward.ResourceType != ResourceType::None
            && reward.Amount > 0) {
            resources.emplace_back(reward.ResourceType, reward.Amount);
        }
    }
    return resources;
}

// The catalogue's resource offers the player has been shown, once each, in the order shown.
std::vector<const IAPStoreResourceOfferSettings*> ShownResourceOffers() {
    std::vector<const IAPStoreResourceOfferSettings*> offers;
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    if (!save) {
        return offers;
    }
    for (const std::string& offerId : save->SpecialOffersWereShown()) {
        const IAPStoreResourceOfferSettings* offer =
            GameSettings::Get().IAPStoreSettings().GetResourceOfferSettings(offerId);
        // Repeats are found by comparing pointers, so two showings of one id count once when they
        // lead to the same settings entry. An id the catalogue does not hold gives null and is
        // skipped.
        if (offer != nullptr && !OfferResources(*offer).empty()
            && std::find(offers.begin(), offers.end(), offer) == offers.end()) {
            offers.push_back(offer);
        }
    }
    return offers;
}

}  // namespace

StoreScreen::StoreScreen() = default;
StoreScreen::~StoreScreen() = default;

Runtime::Event<const StoreScreenCard&>& StoreScreen::Bought() {
    static Runtime::Event<const StoreScreenCard&> event;
    return event;
}

void StoreScreen::CloseOpen(bool purchased) {
    if (const Engine::Ref<StoreScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>()) {
        // The store's own record is added to the caller's: after a paid purchase here,
        // CloseOpen(false) still reports Purchased as true.
        screen->Close(Result{.Purchased = purchased || screen->_purchased});
    }
}

void StoreScreen::Awake() {
    PopupScreen::Awake();
    _control = std::make_shared<IapPurchaseControl>();
    _wiring.clear();
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    if (_closeButton) {
        // Closing hands on whether anything was bought here.
        _wiring.push_back(_closeButton->OnClick.Subscribe([this] {
            if (!IsClosing()) {
                Close(Result{.Purchased = _purchased});
            }
        }));
    }
}

// The order matters: SnapTo searches _cards and reads _params for its warning, so both must be
// filled first. A store about to close for want of its target returns before the window pops in,
// so Shown is not called for it.
void StoreScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _params = parameters;
    CreateCards();
    SnapTo(_params.SnapTo);
    if (_params.RequireSnapTarget && _snappedSection == StoreSectionType::None) {
        StartRoutine(CloseNextFrame());
        return;
    }
    PopWindowIn();
    if (_params.Shown) {
        _params.Shown();
    }
}

void StoreScreen::CreateCards() {
    _cards.clear();
    _cardButtons.clear();
    _cardProducts.clear();
    for (const StoreScreenSection& section : _sections) {
        // AddCard keeps the address of this product, so _sections must not be changed while the
        // cards stand.
        for (const StoreScreenProduct& product : section._products) {
            AddCard(StoreScreenCard{.Section = section._type,
                                    .ContainerId = product._containerId,
                                    .OfferId = {},
                                    .ProductId = product._productId,
                                    .Price = {},
                                    .Content = ContentText(product._resources)},
                    &product, section._root);
        }
        if (section._type != StoreSectionType::Packs) {
            continue;
        }
        for (const IAPStoreResourceOfferSettings* offer : ShownResourceOffers()) {
            AddCard(StoreScreenCard{.Section = section._type,
                                    .ContainerId = offer->offerId,
                                    .OfferId = offer->offerId,
                                    .ProductId = offer->productId,
                                    .Price = {},
                                    .Content = ContentText(OfferResources(*offer))},
                    nullptr, section._root);
        }
    }
}

void StoreScreen::AddCard(StoreScreenCard card, const StoreScreenProduct* product,
                          const Engine::Ref<Engine::UI::RectTransform>& root) {
    // A throwaway control looks up the price, leaving _control free for the product being bought.
    // No price becomes an empty string, the mark of a locked card in the rest of the class.
    IapPurchaseControl price;
    price.SetProduct(card.ProductId, nullptr);
    card.Price = price.PriceText().value_or("");
    Engine::Ref<Engine::UI::Button> button;
    // With no template or root the card gets no button but is still recorded below, which keeps
    // the indices aligned.
    if (_cardTemplate && root) {
        const Engine::Ref<Engine::SceneObject> copy =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_cardTemplate->SceneObject(),
                                                                   &root->Transform());
        copy->SetName(card.ContainerId);
        copy->SetActive(true);
        button = copy->GetComponent<Engine::UI::Button>();
        for (const auto& label : copy->GetComponentsInChildren<Engine::UI::UIText>()) {
            label->SetText(card.Price);
        }
        if (button) {
            // A product the store does not sell cannot be bought.
            button->SetInteractable(!card.Price.empty());
            // The index is taken before the push below, so it is the place this card is about to
            // get: with five cards present it captures 5. An index stays valid when _cards
            // reallocates, where a reference would not.
            _wiring.push_back(button->OnClick.Subscribe([this, index = _cards.size()] {
                if (!_cards[index].OfferId.empty()) {
                    OpenOfferCard(index);
                } else {
                    Purchase(index);
                }
            }));
        }
    }
    _cards.push_back(std::move(card));
    _cardButtons.push_back(button);
    _cardProducts.push_back(product);
}

void StoreScreen::OpenOfferCard(std::size_t card) {
    if (_purchasing || _offerCardOpen || IsClosing() || _cards[card].Price.empty()) {
        return;
    }
    const IAPStoreResourceOfferSettings* offer =
        GameSettings::Get().IAPStoreSettings().GetResourceOfferSettings(_cards[card].OfferId);
    if (offer == nullptr) {
        return;
    }
    // Set before Show, so a second press in the same frame is already turned away, and Purchase
    // refuses product cards until the result callback clears it.
    _offerCardOpen = card;
    // The card's purchase closes the store as it goes: what it gave counts as bought here.
    _offerCardGiven = ResourceOfferScreen::Given().Subscribe(
        [this](const std::string& offerId, const std::vector<std::string>&) {
            if (_offerCardOpen && _cards[*_offerCardOpen].OfferId == offerId) {
                _purchased = true;
                Bought().Raise(_cards[*_offerCardOpen]);
            }
        });
    // The result may arrive after this store is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const auto self = Engine::Ref<StoreScreen>::From(this);
    ResourceOfferScreen::Show(
        ResourceOfferScreen::SceneName,
        ResourceOfferScreen::Parameters{
            .Offer = std::make_shared<const IAPStoreResourceOfferSettings>(*offer),
            .Source = OfferCardSource,
            .InStore = true},
        [self](const ResourceOfferScreen::Result&) {
            if (self) {
                self->_offerCardOpen.reset();
                self->_offerCardGiven = {};
            }
        });
}

// Looks for a container of that name first and a section second: "wood" gives the Packs section
// and container "wood", "Packs" gives the section and an empty container. The match is stored
// before any scrolling, because OnLoaded decides by it even without a scroll view.
void StoreScreen::SnapTo(const std::optional<std::string>& target) {
    _snappedSection = StoreSectionType::None;
    _snappedContainer.clear();
    if (target && !target->empty()) {
        for (const StoreScreenCard& card : _cards) {
            if (card.ContainerId == *target) {
                _snappedSection = card.Section;
                _snappedContainer = card.ContainerId;
                break;
            }
        }
        if (_snappedSection == StoreSectionType::None) {
            for (const StoreScreenSection& section : _sections) {
                if (Runtime::EnumName(section._type) == *target) {
                    _snappedSection = section._type;
                    break;
                }
            }
        }
        if (_snappedSection == StoreSectionType::None) {
            Runtime::Console::LogWarning("The store has no section or container '" + *target
                                         + (_params.RequireSnapTarget ? "' and closes unbought."
                                                                      : "' and opens at the top."));
        }
    }
    // The sections stand one under another from the content's top: the content moves up by
    // the heights of those above the one snapped to.
    if (!_scroll || !_scroll->Content()) {
        return;
    }
    float offset = 0;
    for (const StoreScreenSection& section : _sections) {
        if (section._type == _snappedSection || !section._root) {
            break;
        }
        offset += section._root->SizeDelta().y;
    }
    // With no match the loop has added up the sections it passed, for instance 3 x 700 = 2100, so
    // the sum is dropped to open at the top.
    if (_snappedSection == StoreSectionType::None) {
        offset = 0;
    }
    Engine::Vector2 position = _scroll->Content()->AnchoredPosition();
    position.y = offset;
    _scroll->Content()->SetAnchoredPosition(position);
}

void StoreScreen::Purchase(std::size_t card) {
    if (_purchasing || _offerCardOpen || IsClosing() || card >= _cards.size()
        || _cards[card].Price.empty() || _cardProducts[card] == nullptr) {
        return;
    }
    const StoreScreenProduct* product = _cardProducts[card];
    // The order carries its resources, so a purchase the game never heard of is given at the
    // next start.
    const ResourcesIapContent content(product->_resources);
    _control->SetProduct(product->_productId, &content);
    // The lock and the index are set before Buy: OnPurchaseCompleted ignores an answer while
    // _purchasing is empty, so one arriving inside the call would otherwise give nothing.
    SetPurchasing(true);
    _purchasing = card;
    _control->Buy();
}

void StoreScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    // An answer that comes once OnApplicationPause has cleared _purchasing ends here and is
    // neither given nor acknowledged by this screen.
    if (!_purchasing) {
        return;
    }
    const std::size_t index = *_purchasing;
    const StoreScreenCard card = _cards[index];
    SetPurchasing(false);
    if (!result.IsPaid()) {
        return;
    }
    std::vector<std::shared_ptr<IProduct>> products;
    for (const ResourceIntPair& pair : _cardProducts[index]->_resources) {
        products.push_back(std::make_shared<ResourceProduct>(pair.Type(), pair.Value()));
    }
    // Acknowledging comes last, so an order is not settled before its resources are given and
    // journalled. _purchased is set ahead of Bought, so a listener that closes the store still
    // reports the purchase.
    RewardUtils::GiveReward(products, RewardPlacement, nullptr, true);
    OffersPurchases::AddPurchase(card.ProductId, products);
    result.Acknowledge();
    _purchased = true;
    Bought().Raise(card);
}

// Locks or frees the buttons. Passing true leaves _purchasing for the caller to set, while false
// also clears it; cards without a price stay locked either way.
void StoreScreen::SetPurchasing(bool purchasing) {
    if (!purchasing) {
        _purchasing.reset();
    }
    for (std::size_t i = 0; i < _cardButtons.size(); ++i) {
        if (_cardButtons[i]) {
            _cardButtons[i]->SetInteractable(!purchasing && !_cards[i].Price.empty());
        }
    }
}

// The yield lets OnLoaded finish and a frame go by before the close; the default Result reports
// nothing bought.
Engine::Routine StoreScreen::CloseNextFrame() {
    co_yield nullptr;
    Close(Result{});
}

void StoreScreen::OnApplicationPause(bool paused) {
    if (!paused && _purchasing) {
        SetPurchasing(false);
    }
}

void StoreScreen::OnDestroy() {
    // The handlers capture this, so they are dropped before the base class tears down.
    _wiring.clear();
    _offerCardGiven = {};
    PopupScreen::OnDestroy();
}

void RegisterStoreScreenComponentTypes() {
    Engine::ComponentTypes::Register<StoreScreen>();
    Engine::ComponentTypes::Register<VipStoreScreen>();
}

RUNTIME_RECORD_CONVERSIONS(StoreScreenProduct)
RUNTIME_RECORD_CONVERSIONS(StoreScreenSection)
RUNTIME_RECORD_CONVERSIONS(StoreScreen)

}  // namespace Game
