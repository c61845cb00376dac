#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/backpacks/backpack_card.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/loot/loot_screen.h"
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
        std::string card = "?";
        if (!item) {
            continue;
        }
        if (const auto equipment = item->GetComponent<EquipmentItemCard>()) {
            card = equipment->ItemID();
        } else if (const auto backpack = item->GetComponent<BackpackCard>()) {
            card = backpack->ID() ? *backpack->ID() : std::string("empty backpack");
        } else if (const auto resource = item->GetComponent<LootResourceIndicator>()) {
            card = std::string(Runtime::EnumName(resource->GetResourceType())) + " "
                   + std::to_string(resource->Count());
        }
        cards += (cards.empty() ? "" : ", ") + card;
    }
    return cards.empty() ? "no cards" : cards;
}

// The loot screen's cards as it opens and as the bonus replaces them, and its bonus button.
class LootScreensWatch {
public:
    explicit LootScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<LootScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<LootScreen>();
        if (!screen) {
            _cards.clear();
            return;
        }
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
    bool _bonus = false;
};

}  // namespace

void WatchLootScreens(FrontEnd& frontEnd) {
    auto watch = std::make_shared<LootScreensWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
