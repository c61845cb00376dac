#include "hero_screens/inventory_selector.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "resources/equipment_item.h"

namespace Game {

void InventorySelector::Initialize(const std::function<void(EquipmentItemCard&)>& cardCreated) {
    if (!_equipmentTab) {
        return;
    }
    _cardPressed = _equipmentTab->CardWasPressed.Subscribe(
        [this](EquipmentItemCard& card) { CardPressed(card); });
    (void)_equipmentTab->TryLoadContent(cardCreated);
}

void InventorySelector::SetTitle(TitleText text) {
    if (_title) {
        _title->SetKey(text == TitleText::NoItems ? NoItemsTitleKey : SelectItemTitleKey);
    }
}

void InventorySelector::RefreshTitle() {
    const bool any = _equipmentTab
                     && std::ranges::any_of(
                         _equipmentTab->Cards(), [](const Engine::Ref<EquipmentItemCard>& card) {
                             return card && !card->IsEmpty() && card->IsAvailable();
                         });
    SetTitle(any ? TitleText::SelectItem : TitleText::NoItems);
}

void InventorySelector::ResortInventory() {
    if (_equipmentTab) {
        _equipmentTab->UpdateSorting();
    }
}

bool InventorySelector::GetAvailability(const EquipmentItem& item) const {
    return !_equipmentTab || _equipmentTab->IsItemAllowed(item);
}

bool InventorySelector::UpdateSelectedCard(bool deselect) {
    if (!_selectedCard) {
        return false;
    }
    _selectedCard->RefreshView();
    const bool available = _selectedCard->GetItem() && GetAvailability(*_selectedCard->GetItem());
    _selectedCard->SetLockMask(!available);
    _selectedCard->SetSelected(available);
    if (deselect || !available) {
        ResetSelection();
    }
    return available;
}

void InventorySelector::ResetSelection() {
    if (_selectedCard) {
        _selectedCard->SetSelected(false);
        _selectedCard = {};
    }
    MoveInventory(_topInventoryOffset);
    ItemDeselected.Raise();
}

void InventorySelector::RemoveSelectedCard() {
    if (!_selectedCard) {
        return;
    }
    if (_equipmentTab) {
        _equipmentTab->ClearCard(*_selectedCard);
    }
    ResetSelection();
}

void InventorySelector::CardPressed(EquipmentItemCard& card) {
    if (card.IsEmpty() || !card.IsAvailable()) {
        return;
    }
    if (_selectedCard) {
        const bool same = _selectedCard.Get() == &card;
        _selectedCard->SetSelected(false);
        if (same) {
            ResetSelection();
            return;
        }
    }
    _selectedCard = Engine::Ref<EquipmentItemCard>::From(&card);
    card.SetSelected(true);
    ItemSelected.Raise(card);
    MoveInventory(_bottomInventoryOffset);
}

void InventorySelector::MoveInventory(float topOffset) {
    AvailabilityChanged.Raise(false);
    const Engine::TweenId id(this);
    Engine::Tweens::Kill(id);
    Engine::UI::RectTransform* panel = _inventoryTransform.Get();
    Engine::Tween move = Engine::Tweens::To(
        Engine::Ref<Engine::Object>::From(this),
        [panel] { return panel ? panel->OffsetMax().y : 0.f; },
        [panel](float offset) {
            if (panel) {
                panel->SetOffsetMax({panel->OffsetMax().x, offset});
            }
        },
        topOffset, _animationLength);
    move.SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([self = Engine::Ref<InventorySelector>::From(this)] {
            if (self) {
                self->AvailabilityChanged.Raise(true);
            }
        });
}

void InventorySelector::OnDestroy() {
    _cardPressed = {};
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(InventorySelector)

void RegisterInventorySelectorComponentTypes() {
    Engine::ComponentTypes::Register<InventorySelector>();
}

}  // namespace Game
