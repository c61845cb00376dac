/*
 * Follows the hero screen's inventory by polling it each frame and printing what differs from the
 * frame before. One look goes from the current page to the equipment page's sort list and then to
 * the material cards, so a change of page is printed ahead of what the page holds. Closing the
 * screen clears the remembered page and cards, so the next opening reports them afresh.
 */
#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/hero_screen.h"
#include "hero_screens/inventory.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hero_screens/inventory_pages.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The filled cards as "Gold 12, OrbUncommon 0 (info)", "(info)" marking a card's info button,
// and the empty ones counted: "...; 3 empty".
std::string MaterialCards(const InventoryMaterialsTab& tab) {
    std::string cards;
    int empty = 0;
    for (const auto& card : tab.Cards()) {
        // A missing card is skipped altogether and does not add to the count of empty ones.
        if (!card) {
            continue;
        }
        if (card->IsEmpty()) {
            ++empty;
            continue;
        }
        cards += (cards.empty() ? "" : ", ")
                 + std::string(Runtime::EnumName(card->GetResourceType())) + " "
                 + (card->Counter() ? card->Counter()->Text() : std::string("?"))
                 + (card->ShowsInfoButton() ? " (info)" : "");
    }
    // The empty count is part of the compared text, so a change in the number of empty cards alone
    // is enough to print the page again. With no filled card and three empty ones it reads "no
    // materials; 3 empty".
    return (cards.empty() ? std::string("no materials") : cards) + "; " + std::to_string(empty)
           + " empty";
}

const char* PageName(InventoryTabType page) {
    switch (page) {
    case InventoryTabType::Equipment:
        return "equipment";
    case InventoryTabType::Materials:
        return "materials";
    case InventoryTabType::Backpacks:
        return "backpacks";
    }
    // The switch has no default, so a compiler can warn about an enumerator left out; this line
    // answers for a value outside the three.
    return "unknown";
}

// The hero screen's inventory page as it changes, and its materials page as it shows, and again
// when an amount on it changes.
class InventoryPagesWatch {
public:
    explicit InventoryPagesWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<HeroScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<HeroScreen>();
        if (!screen || !screen->InventoryView()) {
            _shown.clear();
            _page.reset();
            return;
        }
        // Until the screen takes input, nothing is printed and nothing is forgotten; the page and
        // cards are compared once it does.
        if (!screen->Interactable()) {
            return;
        }
        const InventoryTabType page = screen->InventoryView()->CurrentPage();
        // After a reset the optional is empty and differs from any page, so the first page seen
        // always prints.
        if (page != _page) {
            _frontEnd.Show("Inventory", std::string("the ") + PageName(page) + " page shows.");
            _page = page;
        }
        LookAtSorting(*screen);
        const Engine::Ref<InventoryMaterialsTab>& materials = screen->MaterialsTab();
        // Each test guards the step that follows it. When the page is not visible the cards are
        // forgotten, so turning back to it prints them even if no amount has changed.
        if (!materials || !materials->Page() || !materials->Page()->Root()
            || !materials->Page()->Root()->ActiveInHierarchy()) {
            _shown.clear();
            return;
        }
        const InventoryMaterialsTab& tab = *materials;
        const std::string cards = MaterialCards(tab);
        if (cards == _shown) {
            return;
        }
        _frontEnd.Show("Inventory", "materials page, " + std::to_string(tab.Page()->Columns())
                                        + " columns: " + cards + ".");
        _shown = cards;
    }

private:
    // The equipment page's sort list as it opens: its options and the direction arrow.
    void LookAtSorting(const HeroScreen& screen) {
        const Engine::Ref<InventoryEquipmentTab>& tab = screen.EquipmentTab();
        const bool open = tab && tab->SortingDropdown() && tab->SortingDropdown()->IsExpanded();
        // Only the step from closed to open prints; a list that stays open is not described again,
        // even if its options change.
        if (open && !_sortListOpen) {
            std::string options;
            for (const auto& option : *tab->SortingDropdown()->Options()) {
                options += (options.empty() ? "" : ", ") + (option ? option->text : "?");
            }
            const Engine::Ref<Engine::UI::Image>& arrow = tab->SortingDirectionIcon();
            // The arrow's turn about z decides the word: 90 degrees lies between 0 and 180 and
            // reads as down, while 0, 180 and 270 read as up. A missing arrow reads as up too.
            const bool down = arrow && arrow->Transform().LocalEulerAngles().z > 0
                              && arrow->Transform().LocalEulerAngles().z < 180;
            _frontEnd.Show("Inventory", "the sort list shows " + options + "; the arrow points "
                                            + (down ? "down" : "up") + ".");
        }
        _sortListOpen = open;
    }

    const FrontEnd& _frontEnd;
    bool _sortListOpen = false;
    std::string _shown;
    std::optional<InventoryTabType> _page;
};

}  // namespace

void WatchInventoryPages(FrontEnd& frontEnd) {
    auto watch = std::make_shared<InventoryPagesWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
