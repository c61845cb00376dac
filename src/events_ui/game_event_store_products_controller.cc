/*
 * Turns the running event's products into store cards at computed grid positions. A placement
 * function works on cell sizes alone and returns places in product order; the component then
 * instantiates its template once per place, converts cells to layout units and sets the root's
 * preferred height. Initialize keeps a fixed order: purchase subscription, the event's grid
 * settings, the cards, then a forced layout pass, because card creation reads the grid fields. The
 * purchase handler and the show steps share one list of cards, so a rebuild replaces that list as
 * a whole.
 */
#include "events_ui/game_event_store_products_controller.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/game_event_store_product.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"

namespace Game {
namespace {

// A side the grid never passes, whatever the settings: the occupancy table stays small.
constexpr int kStoreGridMaxSide = 256;

// Whether every cell of `size` from `cell` lies inside the grid and is free.
bool StoreGridFits(const std::vector<bool>& taken, int rows, int columns, Engine::Vector2Int cell,
                   Engine::Vector2Int size) {
    // The bounds test comes before the loops because they index a flat table: a size past the
    // right edge would read cells of the next row, and one past the bottom would read beyond the
    // end.
    if (cell.x + size.x > columns || cell.y + size.y > rows) {
        return false;
    }
    for (int row = cell.y; row < cell.y + size.y; ++row) {
        for (int column = cell.x; column < cell.x + size.x; ++column) {
            // Cells are stored row by row: in a grid of 3 columns, row 1 and column 2 is entry 1 *
            // 3 + 2 = 5.
            if (taken[static_cast<std::size_t>(row) * columns + column]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<GameEventStoreGridPlace>
PlaceGameEventStoreProducts(std::span<const Engine::Vector2Int> sizes, int rows, int columns) {
    // Only decides whether to warn; the clamps below repair the values either way. Zero rows is an
    // ordinary empty grid and brings no warning, unlike a negative count.
    bool hostile = columns < 1 || rows < 0;
    std::vector<Engine::Vector2Int> read;
    std::int64_t heights = 0;
    std::int64_t widths = 0;
    for (const Engine::Vector2Int& size : sizes) {
        hostile = hostile || size.x < 1 || size.y < 1;
        // The upper bound is one more than the largest grid side, so an oversized card stays too
        // big for any grid and is left out instead of being shrunk to fit. INT_MAX becomes 257
        // against at most 256 columns. It also keeps the later additions of cell and size far from
        // int overflow.
        const Engine::Vector2Int side{std::clamp(size.x, 1, kStoreGridMaxSide + 1),
                                      std::clamp(size.y, 1, kStoreGridMaxSide + 1)};
        read.push_back(side);
        heights += side.y;
        widths += side.x;
    }
    if (hostile) {
        Runtime::Console::LogWarning(
            "Event store grid: sizes below one cell or a grid without columns read as one");
    }
    // No more columns are needed than all products side by side would fill: widths 2 and 1 in a
    // grid of 10 columns leave 3. The inner lower bound of 1 matters for an empty list, where the
    // widths sum to 0 and std::clamp would otherwise get an upper limit below its lower one.
    columns = static_cast<int>(std::clamp<std::int64_t>(
        columns, 1, std::clamp<std::int64_t>(widths, 1, kStoreGridMaxSide)));
    // The summed heights are enough even when all cards stack in one column. Rows may become 0,
    // for negative input or no products, and then nothing is placed.
    rows = static_cast<int>(
        std::clamp<std::int64_t>(rows, 0, std::min<std::int64_t>(heights, kStoreGridMaxSide)));
    std::vector<bool> taken(static_cast<std::size_t>(rows) * columns, false);
    std::vector<GameEventStoreGridPlace> places;
    for (std::size_t index = 0; index < read.size(); ++index) {
        const Engine::Vector2Int size = read[index];
        bool placed = false;
        // Both loops stop as soon as the card is placed. A card larger than the grid never enters
        // them, so it costs no search and the next product still gets its turn.
        for (int row = 0; row + size.y <= rows && !placed; ++row) {
            for (int column = 0; column + size.x <= columns && !placed; ++column) {
                if (!StoreGridFits(taken, rows, columns, {column, row}, size)) {
                    continue;
                }
                for (int y = row; y < row + size.y; ++y) {
                    for (int x = column; x < column + size.x; ++x) {
                        taken[static_cast<std::size_t>(y) * columns + x] = true;
                    }
                }
                // The layer counts placed cards, not product indexes, so a skipped product uses
                // none. The sixth card gets 26 + 5 = 31, and the seventh would get 32 but is held
                // at 31.
                const int layer =
                    std::min(kGameEventStoreFirstLayer + static_cast<int>(places.size()),
                             kGameEventStoreLastLayer);
                // The index refers to the caller's list, which lets the caller find the right
                // product even after some were skipped.
                places.push_back({index, {column, row}, size, layer});
                placed = true;
            }
        }
    }
    return places;
}

void GameEventStoreProductsController::Initialize(GameEventsController& controller) {
    // The handler searches the cards at the moment of a purchase, so it can be subscribed before
    // they exist and stays right after a rebuild. A purchase of a product that got no card changes
    // nothing here.
    _productPurchased = controller.EventProductPurchased.Subscribe(
        [this](IGameEventsController&, const std::string& productId) {
            const auto card = std::ranges::find_if(_products, [&](const auto& each) {
                return each && each->Product().Id() == productId;
            });
            if (card != _products.end()) {
                (*card)->UpdateProductState();
            }
        });
    // Without active settings, or with them disabled, the component keeps the values of its own
    // fields.
    if (const GameEventSettings* settings = controller.GetActiveGameEventSettings();
        settings != nullptr && settings->ProductControllerProps()._isEnabled) {
        const ProductPageControllerSettings& grid = settings->ProductControllerProps();
        _cellSize = grid._cellSize;
        _productsSpace = {static_cast<float>(grid._productsSpace.x),
                          static_cast<float>(grid._productsSpace.y)};
        // This pair holds rows in x and columns in y, the reverse of cells and card sizes, where x
        // runs along the columns: {2, 4} means 2 rows of 4.
        _productRows = grid._rowsColumnsSize.x;
        _productColumns = grid._rowsColumnsSize.y;
    }
    CreateProducts(controller);
    if (_productsRoot) {
        // Comes last, since it needs the new cards and the preferred height that CreateProducts
        // has just set.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_productsRoot);
    }
}

void GameEventStoreProductsController::CreateProducts(GameEventsController& controller) {
    // Cards of an earlier call are destroyed first, so calling again replaces them instead of
    // adding duplicates. The list is emptied even when there is no template to build from.
    for (const Engine::Ref<GameEventStoreProduct>& card : _products) {
        if (card) {
            Engine::Object::Destroy(card->SceneObject().Get());
        }
    }
    _products.clear();
    if (!_productTemplate) {
        return;
    }
    const std::vector<const GameEventProduct*> products = controller.GetActiveEventProducts();
    std::vector<Engine::Vector2Int> sizes;
    // Sizes are collected in the order of the products, so the index in each returned place fits
    // both lists.
    for (const GameEventProduct* product : products) {
        sizes.push_back(product->StoreItemSize());
    }
    float bottom = 0;
    for (const GameEventStoreGridPlace& place :
         PlaceGameEventStoreProducts(sizes, _productRows, _productColumns)) {
        const GameEventProduct& product = *products[place.product];
        Engine::Ref<GameEventStoreProduct> card =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_productTemplate, _productsRoot ? &_productsRoot->Transform() : nullptr);
        card->SceneObject()->SetName("StoreCard_" + product.Id());
        card->SceneObject()->SetActive(true);
        // A card also covers the gaps between its own cells: with cells of 100 and a space of 10,
        // a width of 2 cells gives 100 * 2 + 10 * 1 = 210.
        const Engine::Vector2 size{
            _cellSize.x * place.size.x + _productsSpace.x * (place.size.x - 1),
            _cellSize.y * place.size.y + _productsSpace.y * (place.size.y - 1)};
        const Engine::Vector2 corner{(_cellSize.x + _productsSpace.x) * place.cell.x,
                                     (_cellSize.y + _productsSpace.y) * place.cell.y};
        if (const auto rect = card->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            // Anchored to the parent's top-left corner with a centred pivot, so the position set
            // below is the card's centre. Rows count downwards while y grows upwards, hence the
            // minus signs: with cells of 100 and a space of 10, a single-cell card at column 1,
            // row 1 has its corner at 110, 110 and its centre at 160, -160.
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition({corner.x + size.x / 2, -corner.y - size.y / 2});
        }
        // A maximum is needed because a later card can end higher than an earlier one, for example
        // a small card placed beside a tall one.
        bottom = std::max(bottom, size.y + (_cellSize.y + _productsSpace.y) * place.cell.y);
        card->Initialize(product, controller, place);
        _products.push_back(card);
    }
    // With no card placed the height becomes 0.
    if (_productsRootLayout) {
        _productsRootLayout->SetPreferredHeight(bottom);
    }
}

void GameEventStoreProductsController::PrepareElementsBeforeShow() {
    for (const Engine::Ref<GameEventStoreProduct>& card : _products) {
        card->PrepareBeforeShow();
    }
}

void GameEventStoreProductsController::ShowElements(float& delay, float step) {
    // One delay variable is handed through the cards in placement order, and the caller sees its
    // final value.
    for (const Engine::Ref<GameEventStoreProduct>& card : _products) {
        card->Show(delay, step);
    }
}

void GameEventStoreProductsController::OnDestroy() {
    // The callback captures this component, so it must not outlive it.
    _productPurchased.Reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductsController)
ENGINE_COMPONENT_TYPE(GameEventStoreProductsController)

}  // namespace Game
