#pragma once

// The live event's store page: its enabled products as cards on a grid of cells inside a
// vertical scroll. Each product takes the first free place of its size, scanning rows from the
// top and columns from the left; one that fits nowhere gets no card, and the next is still
// tried. The event's own grid settings, when enabled, replace the page's (3 x 3 by default).
//
//     controller->Initialize(events);
//     controller->PrepareElementsBeforeShow();
//     controller->ShowElements(delay, 0.05f);

#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class GameEventsController;
class GameEventStoreProduct;

// One placed product: its index among the products asked for, its top-left cell, its size in
// cells and its render layer.
struct GameEventStoreGridPlace {
    std::size_t product = 0;
    Engine::Vector2Int cell;
    Engine::Vector2Int size;
    int layer = 0;

    bool operator==(const GameEventStoreGridPlace&) const = default;
};

// The cards' render layers: the first placed card's, then one more per card up to the last the
// renderer has, which every later card shares.
inline constexpr int kGameEventStoreFirstLayer = 26;
inline constexpr int kGameEventStoreLastLayer = 31;

// Places products of the given sizes (x wide, y high) on a grid of `rows` x `columns` cells.
// Remote data may ask anything: a size below 1 reads as 1, a grid gets at least one column, and
// neither side grows past what all the products together could fill.
[[nodiscard]] std::vector<GameEventStoreGridPlace>
PlaceGameEventStoreProducts(std::span<const Engine::Vector2Int> sizes, int rows, int columns);

class GameEventStoreProductsController final : public Engine::Behaviour {
public:
    static constexpr int kDefaultRows = 3;
    static constexpr int kDefaultColumns = 3;

    // Builds the cards of the running event's enabled products and follows its purchases.
    void Initialize(GameEventsController& controller);
    void PrepareElementsBeforeShow();
    // Each card starts its show `step` seconds after the one before.
    void ShowElements(float& delay, float step);

    // The cards in grid order.
    const std::vector<Engine::Ref<GameEventStoreProduct>>& Products() const { return _products; }

    template <class Self = GameEventStoreProductsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_productTemplate", &Self::_productTemplate),
                          Field("_productsRoot", &Self::_productsRoot),
                          Field("_productsRootLayout", &Self::_productsRootLayout),
                          Field("_productsSpace", &Self::_productsSpace),
                          Field("_productRows", &Self::_productRows),
                          Field("_productColumns", &Self::_productColumns),
                          Field("_cellSize", &Self::_cellSize)};
    }

protected:
    void OnDestroy() override;

private:
    void CreateProducts(GameEventsController& controller);

    Engine::Ref<GameEventStoreProduct> _productTemplate;
    Engine::Ref<Engine::UI::RectTransform> _productsRoot;
    Engine::Ref<Engine::UI::LayoutElement> _productsRootLayout;
    Engine::Vector2 _productsSpace;
    int _productRows = kDefaultRows;
    int _productColumns = kDefaultColumns;
    Engine::Vector2 _cellSize;
    std::vector<Engine::Ref<GameEventStoreProduct>> _products;
    Runtime::ScopedSubscription _productPurchased;
};

RUNTIME_TYPE_NAME(GameEventStoreProductsController, "Game.GameEventStoreProductsController");

// The conversions of the controller's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductsController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreProductsController);

}  // namespace Game
