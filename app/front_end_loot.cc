/*
 * Looks at the open loot screen once a frame and tells the front end what differs from the values
 * it remembers. WatchLootScreens registers the frame call, Look does the comparing, and LootCards
 * joins the names that RewardCardName takes from each card's components. When no screen is found
 * the remembered texts are cleared, so the next screen is told from the start.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/backpack_card.h"
#include "hero_screens/building_skin_card.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/loot/loot_screen.h"
#include "hero_screens/wardrobe_item_card.h"
#include "hud/loot_chest.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/loot_resource_indicator.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// "cap, sack, Wood 3": the loot screen's cards in order.
std::string LootCards(const LootScreen& screen) {
    std::string cards;
    for (const auto& item : screen.Items()) {
        if (item) {
            cards += (cards.empty() ? "" : ", ") + RewardCardName(*item);
        }
    }
    return cards.empty() ? "no cards" : cards;
}

// The loot screen's title and cards as it opens and as the bonus replaces them, its bonus
// button and the bonus chest as it plays its opening and goes.
class LootScreensWatch {
public:
    explicit LootScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<LootScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<LootScreen>();
        if (!screen) {
            // _bonus may keep its old value here: LootCards never returns an empty string, so an
            // empty _cards differs from whatever the next screen holds and its line is shown in
            // any case.
            _cards.clear();
            _title.clear();
            _chest = Chest::None;
            return;
        }
        const Engine::Ref<LootChest>& chest = screen->BonusChest();
        // A chest that the screen still refers to but that is inactive counts as gone; a missing
        // reference is no chest at all and is never announced.
        const Chest seen = !chest                                      ? Chest::None
                           : chest->SceneObject()->ActiveInHierarchy() ? Chest::Opening
                                                                       : Chest::Gone;
        if (seen != _chest && seen != Chest::None) {
            _frontEnd.Show("Loot", seen == Chest::Opening ? "the bonus chest plays its opening."
                                                          : "the bonus chest has opened and goes.");
        }
        // Stored before the state check below, so the chest is followed while the screen is still
        // opening and each phase is told once.
        _chest = seen;
        // Its cards are laid out as it finishes opening: before, it shows none.
        if (screen->State() == Loomwork::UI::ScreenState::None) {
            return;
        }
        const std::string title = screen->TitleText();
        if (title != _title && !title.empty()) {
            _frontEnd.Show("Loot", "the title reads \"" + title + "\".");
        }
        // A blank title is stored but not shown, so the same title coming back after a blank is
        // told again.
        _title = title;
        const std::string cards = LootCards(*screen);
        const bool bonus = screen->IsBonusButtonShown();
        if (cards == _cards && bonus == _bonus) {
            return;
        }
        _frontEnd.Show("Loot", cards + (bonus ? "; the bonus button shows." : "."));
        _cards = cards;
        _bonus = bonus;
    }

private:
    const FrontEnd& _frontEnd;
    std::string _cards;
    std::string _title;
    bool _bonus = false;
    enum class Chest {
        None,
        Opening,
        Gone
    } _chest = Chest::None;
};

}  // namespace

// The first component found decides the name, so the order of the checks matters for a card that
// carries more than one of them. A card with none of them gives "?".
std::string RewardCardName(const Engine::SceneObject& card) {
    if (const auto equipment = card.GetComponent<EquipmentItemCard>()) {
        return equipment->ItemID();
    }
    if (const auto backpack = card.GetComponent<BackpackCard>()) {
        return backpack->ID() ? *backpack->ID() : std::string("empty backpack");
    }
    if (const auto outfit = card.GetComponent<WardrobeItemCard>()) {
        return "outfit " + outfit->OutfitId();
    }
    if (const auto skin = card.GetComponent<BuildingSkinCard>()) {
        return "skin " + skin->SkinId();
    }
    if (const auto resource = card.GetComponent<LootResourceIndicator>()) {
        return std::string(Runtime::EnumName(resource->GetResourceType())) + " "
               + std::to_string(resource->Count());
    }
    return "?";
}

void WatchLootScreens(FrontEnd& frontEnd) {
    // The closure's shared pointer keeps the watch alive between frames. The watch holds only a
    // reference to frontEnd, which must outlive the frame calls.
    auto watch = std::make_shared<LootScreensWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
