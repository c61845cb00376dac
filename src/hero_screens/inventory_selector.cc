/*
 * Lets the player pick an equipment item from the inventory, and slides the panel and title
 * between a full view and a lowered one. A press on an equipment card selects it and lowers the
 * inventory; dropping the selection raises it again. Presses on material cards are passed on
 * without touching the selection. Initialize has to run before any move, because the title's two
 * heights are both derived from the position it records.
 */
#include "hero_screens/inventory_selector.h"

#include <algorithm>
#include <utility>

#include "hero_screens/inventory_pages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "resources/equipment_item.h"
#include "settings/rarity_palette.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// `color` with the alpha the graphic has now.
void SetColorKeepingAlpha(Engine::UI::Graphic* graphic, Engine::Color color) {
    // Keeps the graphic's own transparency, so a recolor cannot undo a fade or the scene's
    // setting.
    if (graphic) {
        color.a = graphic->Color().a;
        graphic->SetColor(color);
    }
}

}  // namespace

void InventorySelector::Initialize(
    const std::function<void(EquipmentItemCard&)>& equipmentCardCreated,
    const std::function<void(InventoryMaterialCard&)>& materialCardCreated) {
    // Must be read while the title is at rest: the full view returns to this height and the
    // lowered view adds _titleOffset to it.
    if (_title) {
        _titlePosition = _title->Transform().LocalPosition().y;
    }
    if (!_inventory) {
        return;
    }
    if (const auto& equipment = _inventory->EquipmentTab()) {
        _cardPressed = equipment->CardWasPressed.Subscribe(
            [this](EquipmentItemCard& card) { CardPressed(card); });
    }
    if (const auto& materials = _inventory->MaterialsTab()) {
        _materialPressed = materials->CardWasPressed.Subscribe(
            [this](InventoryMaterialCard& card) { MaterialSelected.Raise(card); });
    }
    _inventory->LoadContent(false, equipmentCardCreated, materialCardCreated, {});
}

Engine::Ref<InventoryEquipmentTab> InventorySelector::EquipmentTab() const {
    return _inventory ? _inventory->EquipmentTab() : Engine::Ref<InventoryEquipmentTab>();
}

const std::vector<Engine::Ref<EquipmentItemCard>>& InventorySelector::EquipmentCards() const {
    // Lets the method return a reference even when there is no tab, as the empty list outlives the
    // call.
    static const std::vector<Engine::Ref<EquipmentItemCard>> none;
    return _inventory && _inventory->EquipmentTab() ? _inventory->EquipmentTab()->Cards() : none;
}

const std::vector<Engine::Ref<InventoryMaterialCard>>& InventorySelector::MaterialCards() const {
    static const std::vector<Engine::Ref<InventoryMaterialCard>> none;
    return _inventory && _inventory->MaterialsTab() ? _inventory->MaterialsTab()->Cards() : none;
}

void InventorySelector::SetTitle(TitleText text) {
    if (_title) {
        _title->SetKey(text == TitleText::NoItems ? NoItemsTitleKey : SelectItemTitleKey);
    }
}

void InventorySelector::RefreshTitle() {
    // Locked and empty cards do not count, so a page full of locked items still gets the "no
    // items" title.
    const bool any =
        std::ranges::any_of(EquipmentCards(), [](const Engine::Ref<EquipmentItemCard>& card) {
            return card && !card->IsEmpty() && card->IsAvailable();
        });
    SetTitle(any ? TitleText::SelectItem : TitleText::NoItems);
}

void InventorySelector::ResetMaterialsMinValues() {
    for (const auto& card : MaterialCards()) {
        if (card) {
            // -1 is the minimum below which no amount falls, so no counter stays red.
            card->SetMinResourceCount(-1);
        }
    }
}

void InventorySelector::SetMaterialMinValueTo(ResourceType type, int minValue) {
    const auto& cards = MaterialCards();
    // Changes the first card of the type. A type without a card is ignored.
    const auto found =
        std::ranges::find_if(cards, [type](const Engine::Ref<InventoryMaterialCard>& card) {
            return card && card->GetResourceType() == type;
        });
    if (found != cards.end()) {
        (*found)->SetMinResourceCount(minValue);
    }
}

void InventorySelector::SetColors(const Tarn::ColorScheme& scheme) {
    // The background takes the scheme's dark color; the foreground and the rays take its light
    // one.
    SetColorKeepingAlpha(_glowSpotBackground.Get(), RarityPalette::Dark(scheme));
    SetColorKeepingAlpha(_slowSpotForeground.Get(), RarityPalette::Light(scheme));
    SetColorKeepingAlpha(_rays.Get(), RarityPalette::Light(scheme));
}

void InventorySelector::SetRarityColors(ItemRarity rarity) {
    if (const auto& palette = Palette::Instance()) {
        SetColors(palette->GetRarityColors(rarity));
    }
}

void InventorySelector::SelectPage(InventoryTabType page) {
    if (_inventory) {
        _inventory->SetPage(page);
    }
}

void InventorySelector::ResortInventory() {
    if (const auto tab = EquipmentTab()) {
        tab->UpdateSorting();
    }
}

bool InventorySelector::GetAvailability(const EquipmentItem& item) const {
    const auto tab = EquipmentTab();
    // Without an equipment tab there is no rule to refuse the item, so it counts as available.
    return !tab || tab->IsItemAllowed(item);
}

// Tells whether the selected item may still be used, and drops the selection if not or if asked
// to. With `deselect` on an allowed item, the card is unlocked, marked, then unmarked by
// ResetSelection, and the result is still true.
bool InventorySelector::UpdateSelectedCard(bool deselect) {
    // IsSet separates a selection that was never made from one whose card has since been
    // destroyed, which the next check handles.
    if (!_selectedCard.IsSet()) {
        return false;
    }
    if (!_selectedCard) {
        // The card went with its page; nothing tells against the item.
        return true;
    }
    _selectedCard->RefreshView();
    // A card that lost its item counts as unavailable, and the null check comes first because the
    // item is dereferenced.
    const bool available = _selectedCard->GetItem() && GetAvailability(*_selectedCard->GetItem());
    _selectedCard->SetLockMask(!available);
    _selectedCard->SetSelected(available);
    if (deselect || !available) {
        ResetSelection();
    }
    return available;
}

// The reference is cleared before ItemDeselected is raised, so listeners find nothing selected.
// The event is raised even when there was no selection.
void InventorySelector::ResetSelection() {
    if (_selectedCard) {
        _selectedCard->SetSelected(false);
    }
    _selectedCard = {};
    ShowFullscreenInventory(false);
    ItemDeselected.Raise();
}

void InventorySelector::RemoveSelectedCard() {
    if (!_selectedCard) {
        return;
    }
    // The card is cleared first, because ResetSelection drops the reference to it.
    if (const auto tab = EquipmentTab()) {
        tab->ClearCard(*_selectedCard);
    }
    ResetSelection();
}

// The full view always shows equipment, so another open page is switched away before the panel
// moves.
void InventorySelector::ShowFullscreenInventory(bool immediate) {
    if (_inventory && _inventory->CurrentPage() != InventoryTabType::Equipment) {
        _inventory->SetPage(InventoryTabType::Equipment);
    }
    _fullscreen = true;
    MoveInventory(_topInventoryOffset, _titlePosition, immediate);
}

void InventorySelector::HideFullscreenInventory(bool immediate) {
    _fullscreen = false;
    MoveInventory(_bottomInventoryOffset, _titlePosition + _titleOffset, immediate);
}

// Pressing the selected card again deselects it. Pressing a different one moves the mark and
// raises ItemSelected alone, with no ItemDeselected between the two.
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
    // Stored before the event, so that listeners which call back into the selector act on the new
    // card.
    _selectedCard = Engine::Ref<EquipmentItemCard>::From(&card);
    card.SetSelected(true);
    ItemSelected.Raise(card);
    HideFullscreenInventory(false);
}

// Moves the panel's top edge and the title's height together. An animated move raises
// AvailabilityChanged with false at its start and true at its end; an immediate one raises
// neither.
void InventorySelector::MoveInventory(float panelOffset, float titleHeight, bool immediate) {
    // Both tweens carry this id, so one Kill stops the panel and the title of an unfinished move
    // before a new one starts.
    const Engine::TweenId id(this);
    Engine::Tweens::Kill(id);
    Engine::UI::RectTransform* panel = _inventoryTransform.Get();
    Engine::Transform* title = _title ? &_title->Transform() : nullptr;
    if (immediate) {
        if (panel) {
            panel->SetOffsetMax({panel->OffsetMax().x, panelOffset});
        }
        if (title) {
            Engine::Vector3 position = title->LocalPosition();
            position.y = titleHeight;
            title->SetLocalPosition(position);
        }
        return;
    }
    AvailabilityChanged.Raise(false);
    const auto owner = Engine::Ref<Engine::Object>::From(this);
    // The curve is captured by value, so the easing does not reach back into the selector.
    const auto ease = [curve = _animationEasing](float t) {
        return curve.Evaluate(t);
    };
    // Starts from the panel's present offset, so a move that interrupts another continues from
    // where the panel stands. Unscaled time keeps it running when the game's time scale is 0.
    Engine::Tweens::To(
        owner, [panel] { return panel ? panel->OffsetMax().y : 0.f; },
        [panel](float offset) {
            if (panel) {
                panel->SetOffsetMax({panel->OffsetMax().x, offset});
            }
        },
        panelOffset, _animationLength)
        .SetEase(ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([self = Engine::Ref<InventorySelector>::From(this)] {
            if (self) {
                self->AvailabilityChanged.Raise(true);
            }
        });
    // Has no completion handler: it lasts as long as the panel's tween, whose handler reports the
    // end for both.
    Engine::Tweens::To(
        owner, [title] { return title ? title->LocalPosition().y : 0.f; },
        [title](float height) {
            if (title) {
                Engine::Vector3 position = title->LocalPosition();
                position.y = height;
                title->SetLocalPosition(position);
            }
        },
        titleHeight, _animationLength)
        .SetEase(ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
}

// Drops the card subscriptions and stops the tweens, both of which call back into this object,
// before the base class finishes.
void InventorySelector::OnDestroy() {
    _cardPressed = {};
    _materialPressed = {};
    Engine::Tweens::Kill(this);
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(InventorySelector)

void RegisterInventorySelectorComponentTypes() {
    Engine::ComponentTypes::Register<InventorySelector>();
    // The rays behind the picked item.
    Engine::ComponentTypes::Register<Loomwork::UI::RaysImage>();
}

}  // namespace Game
