#pragma once

// The themed store's screen as the island's stall opens it: one card per enabled product of the
// store, in the store's order, laid out row by row in a vertical list, `_columns` cards a row,
// each card sized by the product's cells and given its own render layer (22 on, cycling through
// the ten layers up to 31). A card's purchase the player cannot pay is passed on: a store that
// sends the player to the missions first shows the bubble of the missing resource, whose hint
// passes it on. Each opening reports "facade_store_open".
//
//     FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{.StoreId = "village_fair"});

#include <string>
#include <tuple>
#include <vector>

#include "offers/themed_store_screens/store_product_view.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "settings/store_descriptor.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class ResourcePreviewBubble;

// The cards of a store screen, row by row, as it opens and after each purchase.
struct FacadeStoreScreenShown {
    std::string storeId;
    std::vector<std::vector<StoreProductCardShown>> rows;
};

Runtime::Event<const FacadeStoreScreenShown&>& FacadeStoreScreensShown();

// A store screen's cards as they take on the store's look, once it is loaded.
struct FacadeStoreLookShown {
    std::string storeId;
    std::string lookId;
    std::vector<StoreProductLookShown> cards;
};

Runtime::Event<const FacadeStoreLookShown&>& FacadeStoreLooksShown();

// The first render layer of a store's cards and how many layers they cycle through.
inline constexpr int kStoreProductFirstLayer = 22;
inline constexpr int kStoreProductLayers = 10;

// The render layer of the card at `index` in the store's order.
[[nodiscard]] int StoreProductLayer(int index);

struct FacadeStoreScreenParameters {
    std::string StoreId;
};

class FacadeStoreScreen final
    : public Loomwork::UI::UIScreen<FacadeStoreScreen, FacadeStoreScreenParameters> {
public:
    using Parameters = FacadeStoreScreenParameters;

    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    // The cards in the store's order.
    const std::vector<Engine::Ref<StoreProductView>>& Cards() const { return _cards; }

    // The store's cards, as an opening shows them; a page that embeds the screen calls it
    // itself.
    void ShowStore(const std::string& storeId);

    // A card's purchase failed for lack of resources, with the store's behaviour.
    Runtime::Event<StoreProductView&, NotEnoughBehaviour> OnNotEnoughResourcesProductPurchase;

    template <class Self = FacadeStoreScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_scrollRect", &Self::_scrollRect),
                          Field("_productTemplate", &Self::_productTemplate),
                          Field("_resourcePreviewBubble", &Self::_resourcePreviewBubble),
                          Field("_verticalLayoutGroup", &Self::_verticalLayoutGroup),
                          Field("_horizontalLayoutGroup", &Self::_horizontalLayoutGroup),
                          Field("_cellSize", &Self::_cellSize),
                          Field("_productsSpace", &Self::_productsSpace),
                          Field("_columns", &Self::_columns)};
    }

protected:
    using UIScreen::Close;

    void OnLoaded(const Parameters& parameters) override;
    // Paints the cards once the store's look has loaded.
    void Update() override;
    void OnDestroy() override;

private:
    void CreateProducts(const std::vector<StoreProduct>& products);
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> CreateRow();
    void OnCardNotEnough(StoreProductView& card, NotEnoughBehaviour behaviour);
    void ShowTooltip(StoreProductView& card);
    void Report();
    // Paints the cards in the store's look when it is loaded; true once they are.
    bool TryApplyLook();

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<StoreProductView> _productTemplate;
    Engine::Ref<ResourcePreviewBubble> _resourcePreviewBubble;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _verticalLayoutGroup;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _horizontalLayoutGroup;
    Engine::Vector2 _cellSize{280, 400};
    Engine::Vector2 _productsSpace{20, 20};
    int _columns = 3;
    std::string _storeId;
    std::vector<Engine::Ref<StoreProductView>> _cards;
    std::vector<Engine::Ref<Engine::UI::HorizontalLayoutGroup>> _rows;
    // The row of each card, by the cards' order.
    std::vector<int> _cardRows;
    // The cards wear the store's look (or the store has none).
    bool _lookApplied = true;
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

RUNTIME_TYPE_NAME(FacadeStoreScreen, "Game.FacadeStoreScreen");
RUNTIME_TYPE_NAME(FacadeStoreScreenTrigger, "Game.FacadeStoreScreenTrigger");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FacadeStoreScreenTrigger);

void RegisterFacadeStoreScreenComponentTypes();

}  // namespace Game
