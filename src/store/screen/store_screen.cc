#include "store/screen/store_screen.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

std::string ContentText(const std::vector<ResourceIntPair>& resources) {
    std::string text;
    for (const ResourceIntPair& pair : resources) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(pair.Type())) + " "
                + std::to_string(pair.Value());
    }
    return text;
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
    for (const StoreScreenSection& section : _sections) {
        for (const StoreScreenProduct& product : section._products) {
            IapPurchaseControl price;
            price.SetProduct(product._productId, nullptr);
            StoreScreenCard card{.Section = section._type,
                                 .ContainerId = product._containerId,
                                 .ProductId = product._productId,
                                 .Price = price.PriceText().value_or(""),
                                 .Content = ContentText(product._resources)};
            Engine::Ref<Engine::UI::Button> button;
            if (_cardTemplate && section._root) {
                const Engine::Ref<Engine::SceneObject> copy =
                    Tarn::Extensions::EngineClassesExtensions::Instantiate(
                        *_cardTemplate->SceneObject(), &section._root->Transform());
                copy->SetName(product._containerId);
                copy->SetActive(true);
                button = copy->GetComponent<Engine::UI::Button>();
                for (const auto& label : copy->GetComponentsInChildren<Engine::UI::UIText>()) {
                    label->SetText(card.Price);
                }
                if (button) {
                    // A product the store does not sell cannot be bought.
                    button->SetInteractable(!card.Price.empty());
                    _wiring.push_back(button->OnClick.Subscribe(
                        [this, index = _cards.size()] { Purchase(index); }));
                }
            }
            _cards.push_back(std::move(card));
            _cardButtons.push_back(button);
        }
    }
}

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
    if (_snappedSection == StoreSectionType::None) {
        offset = 0;
    }
    Engine::Vector2 position = _scroll->Content()->AnchoredPosition();
    position.y = offset;
    _scroll->Content()->SetAnchoredPosition(position);
}

void StoreScreen::Purchase(std::size_t card) {
    if (_purchasing || IsClosing() || card >= _cards.size() || _cards[card].Price.empty()) {
        return;
    }
    const StoreScreenProduct* product = nullptr;
    std::size_t index = 0;
    for (const StoreScreenSection& section : _sections) {
        for (const StoreScreenProduct& each : section._products) {
            if (index++ == card) {
                product = &each;
            }
        }
    }
    if (product == nullptr) {
        return;
    }
    // The order carries its resources, so a purchase the game never heard of is given at the
    // next start.
    const ResourcesIapContent content(product->_resources);
    _control->SetProduct(product->_productId, &content);
    SetPurchasing(true);
    _purchasing = card;
    _control->Buy();
}

void StoreScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!_purchasing) {
        return;
    }
    const StoreScreenCard card = _cards[*_purchasing];
    SetPurchasing(false);
    if (!result.IsPaid()) {
        return;
    }
    std::vector<std::shared_ptr<IProduct>> products;
    for (const StoreScreenSection& section : _sections) {
        for (const StoreScreenProduct& product : section._products) {
            if (product._containerId == card.ContainerId && product._productId == card.ProductId
                && products.empty()) {
                for (const ResourceIntPair& pair : product._resources) {
                    products.push_back(
                        std::make_shared<ResourceProduct>(pair.Type(), pair.Value()));
                }
            }
        }
    }
    RewardUtils::GiveReward(products, RewardPlacement, nullptr, true);
    OffersPurchases::AddPurchase(card.ProductId, products);
    result.Acknowledge();
    _purchased = true;
    Bought().Raise(card);
}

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
    _wiring.clear();
    PopupScreen::OnDestroy();
}

void RegisterStoreScreenComponentTypes() {
    Engine::ComponentTypes::Register<StoreScreen>();
}

RUNTIME_RECORD_CONVERSIONS(StoreScreenProduct)
RUNTIME_RECORD_CONVERSIONS(StoreScreenSection)
RUNTIME_RECORD_CONVERSIONS(StoreScreen)

}  // namespace Game
