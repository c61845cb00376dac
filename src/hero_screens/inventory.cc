/*
 * Keeps up to three tabs as one list and shows the page that matches _currentPage. SetTabs()
 * supplies the tabs, and Tabs() caches the present ones for the redraw and the subscriptions. A
 * tab press goes through SetPage(), which redraws and then tells listeners. LoadContent() fills
 * the pages, redraws without raising the event, and after an equipment load starts a delayed
 * tutorial whose progress lives in the save's EquipmentArea.
 */
#include "hero_screens/inventory.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/inventory_backpacks_tab.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"

namespace Game {

void Inventory::SetTabs(Engine::Ref<InventoryEquipmentTab> equipment,
                        Engine::Ref<InventoryMaterialsTab> materials,
                        Engine::Ref<InventoryBackpacksTab> backpacks) {
    _equipmentTab = std::move(equipment);
    _materialsTab = std::move(materials);
    _backpacksTab = std::move(backpacks);
    // Makes the next Tabs() call rebuild its cache, which would otherwise go on holding the former
    // tabs. Presses are subscribed in OnEnable() alone, so the tabs need to be set before the
    // inventory is enabled.
    _tabsBuilt = false;
}

const std::vector<Engine::Ref<IInventoryTab>>& Inventory::Tabs() {
    if (!_tabsBuilt) {
        _tabsBuilt = true;
        _tabs.clear();
        // Each pass copies a reference into `tab`, so the move below empties that copy and leaves
        // the member intact. With no materials tab the list is equipment, backpacks, and callers
        // need no null check.
        for (Engine::Ref<IInventoryTab> tab :
             {Engine::Ref<IInventoryTab>(_equipmentTab), Engine::Ref<IInventoryTab>(_materialsTab),
              Engine::Ref<IInventoryTab>(_backpacksTab)}) {
            if (tab) {
                _tabs.push_back(std::move(tab));
            }
        }
    }
    return _tabs;
}

void Inventory::LoadContent(
    bool loadBackpacks, const std::function<void(EquipmentItemCard&)>& equipmentCardCreated,
    const std::function<void(InventoryMaterialCard&)>& materialCardCreated,
    const std::function<void(InventoryBackpackCard&)>& backpackCardCreated) {
    if (_equipmentTab && _equipmentTab->TryLoadContent(equipmentCardCreated)) {
        // The wait carries `this` as its id so that OnDestroy() can kill it, and runs in unscaled
        // time so that a slowed or paused game does not stretch it.
        Engine::Tweens::Sequence()
            .AppendInterval(TutorialDelaySeconds)
            .AppendCallback([self = Engine::Ref<Inventory>::From(this)] {
                if (self) {
                    self->ShowTutorial();
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_materialsTab) {
        (void)_materialsTab->TryLoadContent(materialCardCreated);
    }
    if (_backpacksTab) {
        if (loadBackpacks) {
            (void)_backpacksTab->TryLoadContent(backpackCardCreated);
        } else if (_backpacksTab->Tab()) {
            _backpacksTab->Tab()->DisablePlacements();
        }
    }
    UpdatePageView();
}

void Inventory::SetPage(InventoryTabType page) {
    _currentPage = page;
    UpdatePageView();
    // Raised even when `page` was already current, and after the redraw, so listeners find the new
    // page in place.
    PageWasChanged.Raise(page);
}

void Inventory::UpdatePageView() {
    for (const Engine::Ref<IInventoryTab>& tab : Tabs()) {
        const bool current = tab->Type() == _currentPage;
        if (tab->Tab()) {
            tab->Tab()->SetIsSelected(current);
        }
        const Engine::Ref<InventoryPage>& page = tab->Page();
        if (!page) {
            continue;
        }
        if (page->Root()) {
            page->Root()->SetActive(current);
        }
        if (!current) {
            continue;
        }
        // Layout is rebuilt only for the shown page, after its root was activated; a hidden page
        // gets its rebuild when it is selected.
        for (const auto& rect : {page->Grid(), page->Content()}) {
            if (rect) {
                Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            }
        }
    }
}

void Inventory::OnEnable() {
    for (const Engine::Ref<IInventoryTab>& tab : Tabs()) {
        _tabPresses.push_back(
            tab->TabWasPressed.Subscribe([this](InventoryTabType page) { SetPage(page); }));
    }
}

void Inventory::OnDisable() {
    // Dropping the scoped subscriptions unsubscribes; without it the next OnEnable() would add a
    // second set and one press would call SetPage() twice.
    _tabPresses.clear();
}

void Inventory::OnDestroy() {
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

void Inventory::ShowTutorial() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    // A player who went to another page meanwhile is not shown a hidden card; the step waits
    // for the next opening.
    if (!save || !_equipmentTab || _currentPage != InventoryTabType::Equipment) {
        return;
    }
    const auto& cards = _equipmentTab->Cards();
    // Step 1 means the pointer is due, 2 that this step is done. A due first-equipped step ends
    // the method even without a card to point at: it stays at 1 for a later load, and the sword
    // step waits behind it.
    if (save->FirstEquippedItemTutorialStep() == 1) {
        if (!cards.empty() && cards.front()) {
            PointAt(*cards.front());
            save->SetFirstEquippedItemTutorialStep(2);
        }
        return;
    }
    if (save->FirstSwordTutorialStep() != 1) {
        return;
    }
    // A card may hold no item, so GetItem() is tested before the item's id is used.
    const auto weapon = std::ranges::find_if(cards, [](const Engine::Ref<EquipmentItemCard>& card) {
        return card && card->GetItem()
               && GameSettings::Get().GetEquipmentType(card->GetItem()->Id())
                      == EquipmentItemType::Weapon;
    });
    if (weapon != cards.end()) {
        PointAt(**weapon);
        save->SetFirstSwordTutorialStep(2);
    }
}

void Inventory::PointAt(EquipmentItemCard& card) {
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    if (!tutorials) {
        return;
    }
    // The shade and the click pointer are shown independently: a missing one does not hold back
    // the other.
    if (const Engine::Ref<TutorialShade>& shade = tutorials->Shade()) {
        if (const auto rect = card.SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            TutorialShadeExtensions::ShowBindedToRectTransform(*shade, rect, true, 0, false);
        }
    }
    if (const Engine::Ref<ClickTutorial> click = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*click, card.SceneObject(), {0, -40, 0}, true,
                                                      0);
    }
}

RUNTIME_RECORD_CONVERSIONS(Inventory)

void RegisterInventoryComponentTypes() {
    Engine::ComponentTypes::Register<Inventory>();
}

}  // namespace Game
