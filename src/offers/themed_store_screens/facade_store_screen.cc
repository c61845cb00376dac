/*
 * Builds a themed store's screen: it looks up the store's descriptor, clones a card for each
 * enabled product into rows, and keeps the cards current while the screen is open. Showing the
 * store creates the cards, reports them, and then asks for the store's look, which Update keeps
 * trying to apply until it has loaded. Purchases come back as events that refresh the cards and
 * report the screen again, while purchases that fail for lack of resources are passed to
 * listeners, by way of a tooltip for stores that use missions. A trigger opens and closes the
 * screen as an interaction begins and ends.
 */
#include "offers/themed_store_screens/facade_store_screen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/game/resource_preview_bubble.h"
#include "hud/game/tooltip_handler.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/console.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The most cells a card spans along one side; a size that is no number spans none.
constexpr float kStoreProductMaxCells = 100;

// The finite check comes first because clamping would let NaN through. For example, 250 gives 100,
// -1 gives 0, and infinity gives 0 rather than the maximum.
float StoreProductCells(float cells) {
    return std::isfinite(cells) ? std::clamp(cells, 0.0f, kStoreProductMaxCells) : 0.0f;
}

}  // namespace

// The event is a function-local static, created on first use, so listeners can subscribe before
// any store screen exists.
Runtime::Event<const FacadeStoreScreenShown&>& FacadeStoreScreensShown() {
    static Runtime::Event<const FacadeStoreScreenShown&> event;
    return event;
}

Runtime::Event<const FacadeStoreLookShown&>& FacadeStoreLooksShown() {
    static Runtime::Event<const FacadeStoreLookShown&> event;
    return event;
}

// Index 0 gives layer 22, 9 gives 31, and 10 starts again at 22. A negative index counts as 0,
// which keeps the remainder from going negative.
int StoreProductLayer(int index) {
    return kStoreProductFirstLayer + std::max(index, 0) % kStoreProductLayers;
}

// The cards are created before the base class handles the load.
void FacadeStoreScreen::OnLoaded(const Parameters& parameters) {
    ShowStore(parameters.StoreId);
    UIScreen::OnLoaded(parameters);
}

void FacadeStoreScreen::ShowStore(const std::string& storeId) {
    _storeId = storeId;
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const StoreDescriptor* descriptor = service ? service->GetStoreDescriptor(_storeId) : nullptr;
    // The row and card in the scene serve only as templates to clone, so they are hidden, even for
    // a store that turns out to be unknown.
    if (_horizontalLayoutGroup) {
        _horizontalLayoutGroup->SceneObject()->SetActive(false);
    }
    if (_productTemplate) {
        _productTemplate->SceneObject()->SetActive(false);
    }
    // An unknown store gets no cards, but the code after this branch still wires the close button
    // and sends a report without rows.
    if (descriptor == nullptr) {
        Runtime::Console::LogError("The themed store \"" + _storeId + "\" has no settings.");
    } else {
        const auto storage = CurrentSaveArea<ResourceStorageArea>();
        // Sends the amount of the store's main resource held at opening, or 0 when there is no
        // storage in the save.
        AnalyticsHelper::TrackFacadeStoreOpen(
            storage ? storage->GetResource(FacadeStoreService::kPlayerStorage,
                                           descriptor->MainStoreResource())
                    : 0);
        // Every card with the purchased id is updated, not just the first, since a store may list
        // one id twice. The handler captures this, so it must not outlive the screen; OnDestroy
        // drops it.
        _subscriptions.push_back(
            service->EventProductPurchased.Subscribe([this](const std::string& productId) {
                for (const Engine::Ref<StoreProductView>& card : _cards) {
                    if (card && card->Product().Id() == productId) {
                        card->UpdateProductState();
                    }
                }
            }));
        if (_verticalLayoutGroup) {
            _verticalLayoutGroup->SetSpacing(_productsSpace.y);
        }
        CreateProducts(descriptor->ProductsSettings());
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    // The report goes out before any look is applied, so listeners hear of the cards first and of
    // their look afterwards.
    Report();
    // The cards wear the store's look as soon as it is in, now or on a later frame.
    if (descriptor != nullptr && !descriptor->VisualBundleId().empty()) {
        // Only a store with a visual bundle gets here. For others the flag keeps its initial true
        // and Update never looks for a look. A look that is already loaded is applied at once;
        // otherwise the flag turns false and Update takes over.
        service->TryLoadViewSettingsByStoreId(_storeId);
        _lookApplied = TryApplyLook();
    }
}

// Clones the row template beside itself, under the same parent. The clone must be activated
// because the template was hidden earlier. Names count from 1, as the row is added to the list
// only after it is named. The caller checks that the template exists.
Engine::Ref<Engine::UI::HorizontalLayoutGroup> FacadeStoreScreen::CreateRow() {
    const Engine::Ref<Engine::SceneObject> object =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_horizontalLayoutGroup->SceneObject(), _horizontalLayoutGroup->Transform().Parent());
    object->SetName("Row" + std::to_string(_rows.size() + 1));
    object->SetActive(true);
    const auto row = object->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(_productsSpace.x);
    _rows.push_back(row);
    return row;
}

// Fills rows from left to right with the enabled products and forces the layout of each row as it
// is completed. With three columns, seven enabled products give rows of 3, 3 and 1.
void FacadeStoreScreen::CreateProducts(const std::vector<StoreProduct>& products) {
    if (!_productTemplate || !_horizontalLayoutGroup) {
        return;
    }
    // With a column count of 0 the very first card would already count as overflow and leave an
    // empty row behind, so at least one column is used.
    const int columns = std::max(_columns, 1);
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> row = CreateRow();
    int column = 0;
    int index = 0;
    std::set<std::string> ids;
    for (const StoreProduct& product : products) {
        // A disabled product takes up no column and no render layer, so the cards after it close
        // the gap.
        if (!product.IsEnabled()) {
            continue;
        }
        // A second product of an id still shows, on the first one's purchase record.
        if (!ids.insert(product.Id()).second) {
            Runtime::Console::LogError("The themed store \"" + _storeId + "\" lists the product \""
                                       + product.Id() + "\" more than once.");
        }
        // The full row is laid out before the next one starts; the last row never reaches this
        // point and is laid out after the loop.
        if (column >= columns) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
                *row->SceneObject()->GetComponent<Engine::UI::RectTransform>());
            row = CreateRow();
            column = 0;
        }
        const Engine::Ref<Engine::SceneObject> object =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_productTemplate->SceneObject(),
                                                                   &row->Transform());
        object->SetName(product.Id());
        object->SetActive(true);
        // Width and height are whole-cell multiples without the spacing: with the default cell of
        // 280 by 400, a size of 2 by 1 gives 560 by 400. A wide card still counts as one column.
        object->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(
            {StoreProductCells(product.StoreItemSize().x) * _cellSize.x,
             StoreProductCells(product.StoreItemSize().y) * _cellSize.y});
        const Engine::Ref<StoreProductView> card = object->GetComponent<StoreProductView>();
        card->Initialize(
            {.storeId = _storeId, .product = product, .productLayer = StoreProductLayer(index)});
        // The card's events are connected after it has been initialised, and the subscriptions are
        // kept with the screen's others so that they end together.
        _subscriptions.push_back(card->NotEnoughResourcesProductPurchase.Subscribe(
            this, &FacadeStoreScreen::OnCardNotEnough));
        _subscriptions.push_back(
            card->PurchaseEnded.Subscribe([this](StoreProductView&) { Report(); }));
        _cards.push_back(card);
        // Kept in step with the list of cards, one entry each; Report relies on this to put the
        // cards back into rows.
        _cardRows.push_back(static_cast<int>(_rows.size()) - 1);
        ++column;
        ++index;
    }
    // Layouts are rebuilt from the inside out: the last row, then the vertical list, then the
    // scroll content, because each container's size depends on what it holds.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
        *row->SceneObject()->GetComponent<Engine::UI::RectTransform>());
    if (_verticalLayoutGroup) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *_verticalLayoutGroup->SceneObject()->GetComponent<Engine::UI::RectTransform>());
    }
    if (_scrollRect && _scrollRect->Content()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scrollRect->Content());
    }
}

// Only the missions behaviour takes the detour through the tooltip; any other is raised to the
// screen's listeners straight away.
void FacadeStoreScreen::OnCardNotEnough(StoreProductView& card, NotEnoughBehaviour behaviour) {
    if (behaviour == NotEnoughBehaviour::Missions) {
        ShowTooltip(card);
        return;
    }
    OnNotEnoughResourcesProductPurchase.Raise(card, behaviour);
}

void FacadeStoreScreen::ShowTooltip(StoreProductView& card) {
    const std::vector<ResourcePrice>& prices = card.Product().Prices();
    // With no bubble to show or no price to explain, the event is raised at once, so the player's
    // request still reaches the listeners.
    if (!_resourcePreviewBubble || prices.empty()) {
        OnNotEnoughResourcesProductPurchase.Raise(card, NotEnoughBehaviour::Missions);
        return;
    }
    // Only the first price is shown, even if the product has several.
    const ResourcePrice& price = prices.front();
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    const int held =
        storage ? storage->GetResource(FacadeStoreService::kPlayerStorage, price.Type()) : 0;
    // The callback holds references instead of raw pointers and checks both, because the hint may
    // be used after the screen or the card has been destroyed.
    const auto self = Engine::Ref<FacadeStoreScreen>::From(this);
    const auto shown = Engine::Ref<StoreProductView>::From(&card);
    TooltipHandler::ShowTooltip(*_resourcePreviewBubble, card.Transform().Position(), price.Type(),
                                held, std::max(price.Amount(), 0), [self, shown] {
                                    if (self && shown) {
                                        self->OnNotEnoughResourcesProductPurchase.Raise(
                                            *shown, NotEnoughBehaviour::Missions);
                                    }
                                });
}

// Rebuilds the rows from the cards and their row numbers: numbers 0, 0, 0, 1 give one row of three
// and one of one. Destroyed cards are left out, and a row that never got a card adds nothing at
// the end.
void FacadeStoreScreen::Report() {
    FacadeStoreScreenShown shown{_storeId, {}};
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        if (!_cards[index]) {
            continue;
        }
        const auto row = static_cast<std::size_t>(_cardRows[index]);
        if (shown.rows.size() <= row) {
            shown.rows.resize(row + 1);
        }
        shown.rows[row].push_back(_cards[index]->Shown());
    }
    FacadeStoreScreensShown().Raise(shown);
}

// Returns false while the service or the look isn't there yet, which makes Update try again on the
// next frame. Once the look is found it returns true, even if there are no cards to paint.
bool FacadeStoreScreen::TryApplyLook() {
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    const Engine::Ref<FacadeStoreViewSettings> look =
        service ? service->GetViewSettingsByStoreId(_storeId)
                : Engine::Ref<FacadeStoreViewSettings>();
    if (!look) {
        return false;
    }
    FacadeStoreLookShown shown{_storeId, look->Id(), {}};
    for (const Engine::Ref<StoreProductView>& card : _cards) {
        if (card) {
            // The look is applied before the card is asked what it shows, so the report describes
            // the painted card.
            card->ApplyLook(*look);
            shown.cards.push_back(card->LookShown());
        }
    }
    FacadeStoreLooksShown().Raise(shown);
    return true;
}

// Tries once a frame until the look is applied, then does nothing more.
void FacadeStoreScreen::Update() {
    if (!_lookApplied) {
        _lookApplied = TryApplyLook();
    }
}

// The subscriptions go first, since their handlers point to this screen; the screen's own
// listeners are cleared next, and the base class finishes last.
void FacadeStoreScreen::OnDestroy() {
    _subscriptions.clear();
    OnNotEnoughResourcesProductPurchase.Clear();
    UIScreen::OnDestroy();
}

// Opens the store only if no store screen is found, so beginning the interaction again doesn't
// stack a second one. The check is by screen type, not by store id.
void FacadeStoreScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    if (!Loomwork::UI::UIScreenLayout::FindScreen<FacadeStoreScreen>()) {
        FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{_storeId});
    }
}

// Closes whichever store screen is found; if it has already been closed, for example with its
// close button, nothing happens.
void FacadeStoreScreenTrigger::OnEndInteraction(ResourceCollector&) {
    if (const Engine::Ref<FacadeStoreScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<FacadeStoreScreen>()) {
        screen->Close();
    }
}

RUNTIME_RECORD_CONVERSIONS(FacadeStoreScreen)
RUNTIME_RECORD_CONVERSIONS(FacadeStoreScreenTrigger)

void RegisterFacadeStoreScreenComponentTypes() {
    // The card types are registered together with the screen, because its template and all the
    // cards cloned from it are made of them.
    Engine::ComponentTypes::Register<StoreProductContent>();
    Engine::ComponentTypes::Register<StoreProductView>();
    Engine::ComponentTypes::Register<FacadeStoreScreen>();
    Engine::ComponentTypes::Register<FacadeStoreScreenTrigger>();
}

}  // namespace Game
