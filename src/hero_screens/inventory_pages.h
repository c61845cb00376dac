#pragma once

// The inventory's paged grids:
// - InventoryPage: the grid of one page, with its column count (worked out once from the
//   nearest canvas's width, else the scene's; never below 1) and its minimum of rows;
// - IInventoryTab: what the inventory knows of every page: its kind, grid and tab button, whose
//   click raises TabWasPressed with the page's kind;
// - InventoryTab<T>: a page over a card template T; FillEmptySlots adds empty cards while the
//   page has fewer than MinRows x Columns cards or a row is not whole;
// - InventoryMaterialsTab: one material card per material of the lists on its object, bound to
//   a storage (zero amounts left out unless shown), then the empty fillers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/inventory_material_card.h"
#include "hud/tab_buttons.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "world/entity_id.h"

namespace Game {

enum class InventoryTabType : std::int32_t {
    Equipment = 0,
    Materials = 1,
    Backpacks = 2,
};

class InventoryPage final : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::UI::RectTransform> content;
        Engine::Ref<Engine::UI::RectTransform> grid;
        Engine::Ref<Engine::UI::GridLayoutGroup> gridLayout;
        int minRows = 0;
        bool fillEmptySlots = true;
    };

    void SetParts(Parts parts);

    const Engine::Ref<Engine::SceneObject>& Root() const { return _root; }

    const Engine::Ref<Engine::UI::RectTransform>& Content() const { return _content; }

    const Engine::Ref<Engine::UI::RectTransform>& Grid() const { return _grid; }

    int MinRows() const { return _minRows; }

    bool FillEmptySlots() const { return _fillEmptySlots; }

    // At least 1, so that filling to whole rows ends.
    int Columns();

    int MinElements() { return _minRows * Columns(); }

    template <class Self = InventoryPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_root", &Self::_root),       Field("_content", &Self::_content),
            Field("_grid", &Self::_grid),       Field("_gridLayout", &Self::_gridLayout),
            Field("_minRows", &Self::_minRows), Field("_fillEmptySlots", &Self::_fillEmptySlots)};
    }

protected:
    void Start() override { (void)Columns(); }

private:
    void WorkOutColumns();

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::RectTransform> _grid;
    Engine::Ref<Engine::UI::GridLayoutGroup> _gridLayout;
    int _minRows = 0;
    bool _fillEmptySlots = true;
    bool _isInitialized = false;
};

// A page of the inventory, whatever its cards.
class IInventoryTab : public Engine::Behaviour {
public:
    // The page's tab button was clicked.
    Runtime::Event<InventoryTabType> TabWasPressed;

    [[nodiscard]] virtual InventoryTabType Type() const = 0;

    const Engine::Ref<InventoryPage>& Page() const { return _page; }

    const Engine::Ref<JumpingTab>& Tab() const { return _tab; }

    void SetTab(Engine::Ref<JumpingTab> tab) { _tab = std::move(tab); }

    template <class Self = IInventoryTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tab", &Self::_tab), Field("_page", &Self::_page)};
    }

protected:
    void SetPage(Engine::Ref<InventoryPage> page) { _page = std::move(page); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<JumpingTab> _tab;
    Engine::Ref<InventoryPage> _page;
    Runtime::ScopedSubscription _tabClick;
};

template <class T>
class InventoryTab : public IInventoryTab {
public:
    Runtime::Event<T&> CardWasPressed;

    const std::vector<Engine::Ref<T>>& Cards() const { return _cards; }

    const Engine::Ref<T>& CardSource() const { return _cardSource; }

    void SetTabParts(Engine::Ref<T> cardSource, Engine::Ref<InventoryPage> page,
                     bool shouldLoadContent = true) {
        _cardSource = std::move(cardSource);
        SetPage(std::move(page));
        _shouldLoadContent = shouldLoadContent;
    }

    // A shown copy of the template (which may be hidden) at the end of the page's grid.
    Engine::Ref<T> CreateCard(const std::function<void(T&)>& initialize = {}) {
        Engine::Ref<T> card = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_cardSource, Page()->Grid() ? &Page()->Grid()->Transform() : &Page()->Transform());
        card->SceneObject()->SetActive(true);
        _cards.push_back(card);
        if (initialize) {
            initialize(*card);
        }
        return card;
    }

    // Empty cards from `createCard` until the page holds its minimum and whole rows.
    void FillEmptySlots(const std::function<void()>& createCard) {
        if (!Page()->FillEmptySlots()) {
            return;
        }
        const auto count = [this] {
            return static_cast<int>(_cards.size());
        };
        while (count() < Page()->MinElements() || count() % Page()->Columns() != 0) {
            createCard();
        }
    }

    void InvokeCardWasPressed(T& card) { CardWasPressed.Raise(card); }

    template <class Self = InventoryTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(IInventoryTab::Fields<Self>(),
                              std::tuple{Field("_cardSource", &Self::_cardSource),
                                         Field("_shouldLoadContent", &Self::_shouldLoadContent)});
    }

protected:
    bool ShouldLoadContent() const { return _shouldLoadContent; }

    // The same cards in a new order.
    void SetCards(std::vector<Engine::Ref<T>> cards) { _cards = std::move(cards); }

    void MoveToEnd(const T& card) {
        const auto found = std::ranges::find_if(
            _cards, [&card](const Engine::Ref<T>& each) { return each.Get() == &card; });
        if (found != _cards.end()) {
            std::rotate(found, found + 1, _cards.end());
        }
    }

private:
    Engine::Ref<T> _cardSource;
    bool _shouldLoadContent = true;
    std::vector<Engine::Ref<T>> _cards;
};

class InventoryMaterialsTab final : public InventoryTab<InventoryMaterialCard> {
public:
    InventoryTabType Type() const override { return InventoryTabType::Materials; }

    void SetMaterialsParts(Engine::Ref<EntityId> playerStorageId, bool showZeroAmount) {
        _playerStorageId = std::move(playerStorageId);
        _showZeroAmount = showZeroAmount;
    }

    // The materials shown, as the last load found them.
    const std::vector<ResourceType>& Materials() const { return _materials; }

    // Finds the materials and, unless the page does not load content, makes their cards and
    // the fillers; whether it made them. `cardCreated` gets each material's card.
    bool TryLoadContent(const std::function<void(InventoryMaterialCard&)>& cardCreated = {});

    template <class Self = InventoryMaterialsTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(InventoryTab::Fields<Self>(),
                              std::tuple{Field("_playerStorageId", &Self::_playerStorageId),
                                         Field("_showZeroAmount", &Self::_showZeroAmount)});
    }

private:
    Engine::Ref<EntityId> _playerStorageId;
    bool _showZeroAmount = true;
    std::vector<ResourceType> _materials;
    std::vector<Runtime::ScopedSubscription> _presses;
};

RUNTIME_TYPE_NAME(InventoryPage, "Game.InventoryPage");
RUNTIME_TYPE_NAME(InventoryMaterialsTab, "Game.InventoryMaterialsTab");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryPage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryMaterialsTab);

}  // namespace Game
