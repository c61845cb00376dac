// The upgrade slots as the player sees them: the open upgrade screen's rows with what each offers
// (a level to buy, a running upgrade, a wait for a free slot), the slot purchase screen with its
// price, and the slot count each time a slot is added. Looked at after each frame.
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_screen.h"
#include "island_screens/purchase_upgrade_slot_screen.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

const char* UpgradeRowOffer(UpgradeElement::ButtonsState state) {
    switch (state) {
    case UpgradeElement::ButtonsState::Upgrading:
        return "upgrading";
    case UpgradeElement::ButtonsState::Ready:
        return "ready";
    case UpgradeElement::ButtonsState::Waiting:
        return "waits for a slot";
    case UpgradeElement::ButtonsState::Finished:
        return "at its last level";
    case UpgradeElement::ButtonsState::NotInitialized:
        break;
    }
    return "empty";
}

// "Axe upgrading, Pickaxe waits for a slot, VacuumCleanerTool ready" while an upgrade screen is
// open and taking input.
std::string UpgradeRowsOffers() {
    const Engine::Ref<UpgradeScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
        return {};
    }
    std::string rows;
    for (const Engine::Ref<UpgradeElement>& row : screen->Elements()) {
        if (row) {
            rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(row->UpgradeType()) + " "
                    + UpgradeRowOffer(row->State());
        }
    }
    return rows;
}

struct UpgradeSlotsSeen {
    std::string rows;
    bool slotScreen = false;
    // The controller last looked at and its slot count, so a new level does not count as a slot.
    const UpgradeController* controller = nullptr;
    int slots = 0;
};

}  // namespace

void WatchUpgradeSlots(FrontEnd& frontEnd) {
    auto seen = std::make_shared<UpgradeSlotsSeen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        if (std::string rows = UpgradeRowsOffers(); rows != seen->rows) {
            seen->rows = std::move(rows);
            if (!seen->rows.empty()) {
                frontEnd.Show("Upgrade screen", "rows: " + seen->rows + ".");
            }
        }
        const Engine::Ref<PurchaseUpgradeSlotScreen> slotScreen =
            Loomwork::UI::UIScreenLayout::FindScreen<PurchaseUpgradeSlotScreen>();
        const bool open = slotScreen && slotScreen->State() == Loomwork::UI::ScreenState::Active;
        if (open != seen->slotScreen) {
            seen->slotScreen = open;
            if (open) {
                frontEnd.Show("Upgrade slot", "one more slot for " + slotScreen->PriceText() + ".");
            }
        }
        const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
        if (!controller || !controller->Initialized()) {
            seen->controller = nullptr;
            return;
        }
        const int slots = controller->UpgradeSlotCount();
        if (controller.Get() == seen->controller && slots != seen->slots) {
            frontEnd.Show("Upgrade slot", "upgrades run in " + std::to_string(slots)
                                              + " slots at once"
                                              + (controller->HasUpgradeSlotToUnlock()
                                                     ? ", more can be bought."
                                                     : ", the most there can be."));
        }
        seen->controller = controller.Get();
        seen->slots = slots;
    });
}

}  // namespace Game
