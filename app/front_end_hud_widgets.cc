#include <memory>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/island/store_button.h"
#include "hud/island/ui_alert_button.h"
#include "hud/island/ui_alert_icon.h"
#include "hud/island/ui_inventory_button.h"
#include "hud/island/workers_counter.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"

namespace Game {

namespace {

// The counter as a player reads it: "40 / 40 (full)" for the yellow total of a full bag.
std::string Readable(std::string_view counter) {
    constexpr std::string_view open = "<color=#ffff3d>";
    constexpr std::string_view close = "</color>";
    if (!counter.starts_with(open)) {
        return std::string(counter);
    }
    std::string text(counter.substr(open.size()));
    if (const auto at = text.find(close); at != std::string::npos) {
        text.erase(at, close.size());
    }
    return text + " (full)";
}

// The last of each widget's texts printed, so that a refresh that changes nothing stays quiet.
struct HudWidgetsShown {
    std::string inventory;
    std::string inventoryIcon;
    std::string workers;
};

// The picture on the inventory button: the backpack's icon as drawn; empty without one.
std::string IconShown(const UIInventoryButton& button) {
    const auto& icon = button.Icon();
    return icon && icon->Sprite() ? icon->Sprite()->Name() : std::string();
}

}  // namespace

void WatchHudWidgets(FrontEnd& frontEnd) {
    if (!frontEnd.ShowsHudWidgets()) {
        return;
    }
    auto shown = std::make_shared<HudWidgetsShown>();
    frontEnd.Keep(UIInventoryButton::Changed().Subscribe(
        [&frontEnd, shown](const UIInventoryButton& button, UIInventoryButton::Shake shake) {
            if (std::string text = Readable(button.CounterText()); text != shown->inventory) {
                shown->inventory = std::move(text);
                frontEnd.Show("Inventory", shown->inventory + ".");
            }
            if (std::string icon = IconShown(button);
                !icon.empty() && icon != shown->inventoryIcon) {
                shown->inventoryIcon = std::move(icon);
                frontEnd.Show("Inventory",
                              "the button shows the backpack icon '" + shown->inventoryIcon + "'.");
            }
            if (shake == UIInventoryButton::Shake::Sell) {
                frontEnd.Show("Inventory", "the sell shake.");
            } else if (shake == UIInventoryButton::Shake::Full) {
                frontEnd.Show("Inventory", "no room, the full shake.");
            }
        }));
    frontEnd.Keep(StoreButton::BadgeChanged().Subscribe([&frontEnd](const StoreButton& button) {
        frontEnd.Show("Store button", button.IsBadgeActive() ? "the badge shows." : "no badge.");
    }));
    frontEnd.Keep(UIAlertButton::Changed().Subscribe([&frontEnd](const UIAlertButton& button) {
        frontEnd.Show("Enemy alert",
                      button.EnemiesSpawned() ? "the icon shows." : "the icon goes.");
    }));
    frontEnd.Keep(UIAlertIcon::Changed().Subscribe([&frontEnd](const UIAlertIcon& icon) {
        frontEnd.Show("Enemy alert", "the icon heads for '" + icon.Target()->SceneObject()->Name()
                                         + "'; the arrow "
                                         + (icon.ArrowShown() ? "shows." : "hides."));
    }));
    frontEnd.Keep(
        WorkersCounter::Changed().Subscribe([&frontEnd, shown](const WorkersCounter& label) {
            if (label.Text() != shown->workers) {
                shown->workers = label.Text();
                frontEnd.Show("Workers", shown->workers + ".");
            }
        }));
}

}  // namespace Game
