#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/upgrade_element.h"
#include "cosmetics/home/farm_house_screen.h"
#include "cosmetics/home/home_door.h"
#include "cosmetics/home/home_level_controller.h"
#include "hud/resource_button_module.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

std::string Kind(UpgradeType type) {
    switch (type) {
    case UpgradeType::MilkFactoryCapacity:
        return "cows";
    case UpgradeType::HoneyFactoryCapacity:
        return "bees";
    default:
        return "fluffies";
    }
}

// The open tab's rows as the player reads them: the factory's name and its price, or its
// upgrade's level once bought. Empty while the rows are let go, as the screen closes.
std::string Rows(const FarmHouseScreen& screen) {
    std::string text;
    for (const FarmHouseScreen::Row& row : screen.Rows()) {
        if (!row.upgrade->IsInitialized()) {
            return {};
        }
        const FarmHousePurchaseView& view = *row.purchase;
        const bool bought = row.upgrade->SceneObject()->ActiveSelf();
        const Engine::SceneObject& shownRow =
            bought ? *row.upgrade->SceneObject() : *row.purchase->SceneObject();
        if (!shownRow.ActiveInHierarchy()) {
            continue;
        }
        const auto label = view.NameText()->SceneObject()->GetComponent<Engine::UI::UIText>();
        std::string shown = label->Text();
        if (bought) {
            shown += " bought, upgrade level " + std::to_string(row.upgrade->CurrentLevel());
        } else {
            shown += (view.IsUnlocked() ? "" : " (locked)") + std::string(" for ")
                     + std::to_string(view.PriceButton()->Amount()) + " "
                     + Runtime::EnumName(view.PriceButton()->ResourceType());
        }
        text += (text.empty() ? Kind(view.Descriptor().UpgradeType()) + " tab: " : "; ") + shown;
    }
    return text;
}

}  // namespace

// The island's house label, each time it shows another text, and the building of the home's
// level once it stands alone (an upgrade shows two while the old one shrinks away).
void WatchHome(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::string>();
    auto building = std::make_shared<std::string>();
    frontEnd.EachFrame([&frontEnd, shown, building] {
        for (const Engine::Ref<Home>& home : Engine::FindObjectsByType<Home>()) {
            if (home->LevelLabel() && home->LevelLabel()->Text() != *shown) {
                *shown = home->LevelLabel()->Text();
                frontEnd.Show("Home", "the house shows \"" + *shown + "\".");
            }
        }
        for (const auto& controller : Engine::FindObjectsByType<HomeLevelController>()) {
            std::vector<std::string> standing;
            for (const Engine::Ref<Engine::SceneObject>& part : controller->Parts()) {
                if (part && part->ActiveSelf()) {
                    standing.push_back(part->Name());
                }
            }
            if (standing.size() == 1 && standing.front() != *building) {
                *building = standing.front();
                frontEnd.Show("Home", "the house stands as '" + *building + "' (home level "
                                          + std::to_string(controller->UpgradeLevel()) + ").");
            }
        }
    });
}

// The farm house's open tab as its screen opens and each time it changes while it is open.
void WatchFarmHouse(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    auto shown = std::make_shared<std::string>();
    frontEnd.EachFrame([&frontEnd, shown] {
        const auto screen = UIScreenLayout::FindScreen<FarmHouseScreen>();
        if (!screen) {
            shown->clear();
            return;
        }
        const std::string rows = Rows(*screen);
        if (!rows.empty() && rows != *shown) {
            *shown = rows;
            frontEnd.Show("Farm house", rows + ".");
        }
    });
}

}  // namespace Game
