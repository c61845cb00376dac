/*
 * Sizes an inventory page's grid, forwards tab button clicks and fills the materials page with
 * cards. The column count is worked out on first demand, so a load that runs before the page's
 * Start gets the same count as one after it. Loading collects the materials, drops those without
 * an amount if asked to, makes their cards, and then adds empty ones by the page's row and column
 * rules.
 */
#include "hero_screens/inventory_pages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/material_lists.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ui/canvas.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

// Clearing the flag makes the next Columns call measure again, for the new grid.
void InventoryPage::SetParts(Parts parts) {
    _root = std::move(parts.root);
    _content = std::move(parts.content);
    _grid = std::move(parts.grid);
    _gridLayout = std::move(parts.gridLayout);
    _minRows = parts.minRows;
    _fillEmptySlots = parts.fillEmptySlots;
    _isInitialized = false;
}

int InventoryPage::Columns() {
    if (!_isInitialized) {
        WorkOutColumns();
    }
    return _gridLayout ? std::max(_gridLayout->ConstraintCount(), 1) : 1;
}

// The flag is set before the checks, so a failed attempt is not repeated until SetParts. For
// example, a width of 1199 with cells of 180 and spacing of 20 gives 1199 / 200, rounded down to
// 5.
void InventoryPage::WorkOutColumns() {
    _isInitialized = true;
    const Engine::Ref<Engine::UI::Canvas> canvas =
        SceneObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas || canvas->Transform().LocalScale().x < 1 || !_gridLayout) {
        return;
    }
    // Brings pending layout up to date, so that the width read below is current.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const auto rect = canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const float cell = _gridLayout->CellSize().x + _gridLayout->Spacing().x;
    // Written as a negation so that a NaN cell size is refused too.
    if (!rect || !(cell > 0)) {
        return;
    }
    // A canvas narrower than one cell keeps the scene's count.
    const float columns = std::floor(rect->Rect().width / cell);
    // The upper bound is checked before the cast, because converting a float beyond the range of
    // int is undefined.
    if (columns >= 1 && columns <= static_cast<float>(1 << 16)) {
        _gridLayout->SetConstraintCount(static_cast<int>(columns));
    }
}

// The tab button must be set before this runs: one set later is not subscribed.
void IInventoryTab::Awake() {
    if (_tab) {
        _tabClick = _tab->OnClick.Subscribe([this] { TabWasPressed.Raise(Type()); });
    }
}

void IInventoryTab::OnDestroy() {
    _tabClick.Reset();
}

bool InventoryMaterialsTab::TryLoadContent(
    const std::function<void(InventoryMaterialCard&)>& cardCreated) {
    _materials = CollectMaterials(*SceneObject());
    if (!_showZeroAmount) {
        const std::shared_ptr<ResourceStorageArea> storages =
            CurrentSaveArea<ResourceStorageArea>();
        const std::string storage = _playerStorageId ? _playerStorageId->Id() : std::string();
        // Without a storage area no amount can be read, so all materials are dropped.
        std::erase_if(_materials, [&](ResourceType type) {
            return !storages || storages->GetResource(storage, type) <= 0;
        });
    }
    if (!ShouldLoadContent() || !CardSource() || !Page()) {
        return false;
    }
    const auto makeCard = [this](ResourceType type) {
        // CreateCard runs this once the copy is active and listed. The type goes first because
        // Initialize binds the card to it. Fillers take the same path, so their presses are
        // forwarded too.
        return CreateCard([this, type](InventoryMaterialCard& card) {
            card.SetResourceType(type);
            card.Initialize(_playerStorageId);
            _presses.push_back(card.Pressed.Subscribe(
                [this](InventoryMaterialCard& pressed) { InvokeCardWasPressed(pressed); }));
        });
    };
    for (const ResourceType type : _materials) {
        Engine::Ref<InventoryMaterialCard> card = makeCard(type);
        if (cardCreated) {
            cardCreated(*card);
        }
    }
    FillEmptySlots([&makeCard] { (void)makeCard(ResourceType::None); });
    return true;
}

RUNTIME_RECORD_CONVERSIONS(InventoryPage)
RUNTIME_RECORD_CONVERSIONS(InventoryMaterialsTab)

void RegisterInventoryPagesComponentTypes() {
    Engine::ComponentTypes::Register<InventoryPage>();
    Engine::ComponentTypes::Register<InventoryMaterialsTab>();
}

}  // namespace Game
