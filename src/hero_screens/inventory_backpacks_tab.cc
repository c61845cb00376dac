/*
 * Turns the save's owned backpacks into cards and keeps their badges and the page's new mark in
 * step. TryLoadContent() builds the page in collection order and AddNewBackpacks() later reworks
 * the same cards; both skip ids the settings do not know, then fill up with empty cards and
 * recompute the mark. The cards come from NewCard(), which wires their press and badge events to
 * the tab, and Show() gives them their content.
 */
#include "hero_screens/inventory_backpacks_tab.h"

#include <algorithm>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

std::string ActiveBackpack() {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    return save ? save->GetActivePlayerBackpack() : std::string();
}

}  // namespace

std::vector<std::string> InventoryBackpacksTab::GetOwnedBackpacksIDs(bool ascending) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save == nullptr) {
        return {};
    }
    std::vector<std::string> owned = save->GetBackpacksInventory();
    const GameSettings::BackpackSettings& settings = GameSettings::Get().Backpacks();
    // The stable sort keeps ties in owned order in both directions: with orders a=2, b=1, c=2,
    // ascending gives b, a, c and descending a, c, b.
    std::ranges::stable_sort(owned, [&settings, ascending](const auto& left, const auto& right) {
        const int a = settings.GetBackpackOrder(left);
        const int b = settings.GetBackpackOrder(right);
        return ascending ? a < b : a > b;
    });
    return owned;
}

Engine::Ref<InventoryBackpackCard> InventoryBackpacksTab::NewCard() {
    return CreateCard([this](InventoryBackpackCard& card) {
        _subscriptions.push_back(card.Pressed.Subscribe([this](BackpackCard& pressed) {
            // Pressed belongs to the base card and hands over a BackpackCard; the cast relies on a
            // card raising the event with itself.
            InvokeCardWasPressed(static_cast<InventoryBackpackCard&>(pressed));
        }));
        _subscriptions.push_back(card.NewStateChanged.Subscribe(
            [this](InventoryBackpackCard&, bool) { UpdateNewNotification(); }));
    });
}

void InventoryBackpacksTab::Show(InventoryBackpackCard& card, const std::string* id) {
    card.SetEquipped(id != nullptr && *id == ActiveBackpack());
    card.Initialize(id ? GameSettings::Get().Backpacks().GetDescriptor(*id) : nullptr);
    card.SceneObject()->SetName(id ? "InventoryBackpack_" + *id : "InventoryBackpack");
}

bool InventoryBackpacksTab::TryLoadContent(
    const std::function<void(InventoryBackpackCard&)>& cardCreated) {
    if (!ShouldLoadContent() || !CardSource() || !Page()) {
        return false;
    }
    for (const std::string& id : GetOwnedBackpacksIDs(true)) {
        if (GameSettings::Get().Backpacks().GetDescriptor(id) == nullptr) {
            continue;
        }
        const Engine::Ref<InventoryBackpackCard> card = NewCard();
        Show(*card, &id);
        if (cardCreated) {
            cardCreated(*card);
        }
    }
    // Fillers also come from NewCard(), so they are already subscribed when AddNewBackpacks()
    // turns one into a backpack's card. They are not passed to `cardCreated`.
    FillEmptySlots([this] { Show(*NewCard(), nullptr); });
    UpdateNewNotification();
    return true;
}

void InventoryBackpacksTab::AddNewBackpacks() {
    if (!CardSource() || !Page()) {
        return;
    }
    // Walks the ids from last to first because each card is moved to the front: orders 1, 2, 3 are
    // visited as 3, 2, 1 and end up as 1, 2, 3.
    for (const std::string& id : GetOwnedBackpacksIDs(false)) {
        if (GameSettings::Get().Backpacks().GetDescriptor(id) == nullptr) {
            continue;
        }
        const auto& cards = Cards();
        auto found = std::ranges::find_if(
            cards, [&id](const auto& card) { return card->ID() && *card->ID() == id; });
        if (found == cards.end()) {
            found = std::ranges::find_if(cards, [](const auto& card) { return card->IsEmpty(); });
        }
        Engine::Ref<InventoryBackpackCard> card = found != cards.end() ? *found : NewCard();
        // Only a blank card is drawn; one that already shows this backpack is just moved.
        if (card->IsEmpty()) {
            Show(*card, &id);
        }
        card->Transform().SetAsFirstSibling();
        // Mirrors the sibling move in the card list, so that list and grid agree. `card` is a
        // reference of its own, since SetCards() replaces the list that `found` points into.
        std::vector<Engine::Ref<InventoryBackpackCard>> ordered{card};
        for (const auto& each : Cards()) {
            if (each != card) {
                ordered.push_back(each);
            }
        }
        SetCards(std::move(ordered));
    }
    FillEmptySlots([this] { Show(*NewCard(), nullptr); });
    UpdateNewNotification();
}

void InventoryBackpacksTab::UpdateEquippedStates() {
    const std::string active = ActiveBackpack();
    for (const Engine::Ref<InventoryBackpackCard>& card : Cards()) {
        const bool worn = card->ID() && *card->ID() == active;
        card->SetEquipped(worn);
        if (worn) {
            // When this turns the badge off, NewStateChanged leads back to
            // UpdateNewNotification(), so the page's mark follows without a call here.
            card->HideNewBadge();
        }
    }
}

void InventoryBackpacksTab::Hide() {
    if (Page() && Page()->Root()) {
        Page()->Root()->SetActive(false);
    }
}

void InventoryBackpacksTab::UpdateNewNotification() {
    if (_newNotification) {
        _newNotification->SetActive(
            std::ranges::any_of(Cards(), [](const auto& card) { return card->IsNew(); }));
    }
}

RUNTIME_RECORD_CONVERSIONS(InventoryBackpacksTab)

void RegisterInventoryBackpacksTabComponentTypes() {
    Engine::ComponentTypes::Register<InventoryBackpacksTab>();
}

}  // namespace Game
