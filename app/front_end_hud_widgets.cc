/*
 * Turns the events of the HUD's widgets into printed lines, provided the front end asks for them.
 * Nothing is polled: each subscription reads the widget handed to it and prints at once. Texts
 * that a widget may announce again unchanged are first compared with the last one printed, kept in
 * a single record that the handlers share; shakes, payments, badges and alerts are printed on each
 * event.
 */
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/animated_counter.h"
#include "hud/island/store_button.h"
#include "hud/island/ui_alert_button.h"
#include "hud/island/ui_alert_icon.h"
#include "hud/island/ui_inventory_button.h"
#include "hud/island/workers_counter.h"
#include "hud/resource_set_price.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// The counter as a player reads it: "40 / 40 (full)" for the yellow total of a full bag.
std::string Readable(std::string_view counter) {
    constexpr std::string_view open = "<color=#ffff3d>";
    constexpr std::string_view close = "</color>";
    // Only a counter that begins with exactly this colour tag counts as full; other text comes
    // back unchanged, including tags it may hold.
    if (!counter.starts_with(open)) {
        return std::string(counter);
    }
    std::string text(counter.substr(open.size()));
    // With the opening tag cut off, a yellow 40 followed by " / 40" still has the closing tag
    // after its first number. Removing that tag leaves "40 / 40", and the result is "40 / 40
    // (full)". If there is no closing tag, the text is kept as it is.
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
    // Each button has its own last text, so two buttons refreshing in turn do not make each other
    // print. The address is only a key and is not read through.
    std::map<const Sunmeadow::UI::ResourceSetButtonModule*, std::string> prices;
};

// "Wood 20, Stone 10".
std::string SetsText(const std::vector<ResourceSet>& sets) {
    std::string text;
    for (const ResourceSet& set : sets) {
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(set.Type()) + " "
                + std::to_string(set.Count());
    }
    return text;
}

std::string ObjectName(const Engine::Component& component) {
    return "'" + component.SceneObject()->Name() + "'";
}

void WatchPriceButtons(FrontEnd& frontEnd, const std::shared_ptr<HudWidgetsShown>& shown) {
    using Sunmeadow::UI::ResourceSetButtonModule;
    using Sunmeadow::UI::ResourceSetButtonView;
    frontEnd.Keep(ResourceSetButtonModule::Changed().Subscribe(
        [&frontEnd, shown](const ResourceSetButtonModule& button,
                           ResourceSetButtonModule::Outcome outcome, const ResourceSet& missing) {
            const std::string name = ObjectName(button);
            switch (outcome) {
            case ResourceSetButtonModule::Outcome::Refreshed: {
                std::string text = name + " asks " + SetsText(button.Price())
                                   + (button.IsEnough() ? ", affordable." : ", not affordable.");
                // Looking up a new button creates an empty text, and the line built above is never
                // empty, so a button's first refresh prints. The reference lets the stored text be
                // replaced in place.
                if (std::string& last = shown->prices[&button]; text != last) {
                    last = text;
                    frontEnd.Show("Price button", text);
                }
                break;
            }
            // Paying and falling short are printed each time, with no comparison, because the same
            // payment made twice is two events.
            case ResourceSetButtonModule::Outcome::Paid:
                frontEnd.Show("Price button", name + " paid " + SetsText(button.Price()) + ".");
                break;
            case ResourceSetButtonModule::Outcome::Short:
                frontEnd.Show("Price button", name + " is short of " + SetsText({missing}) + ".");
                break;
            }
        }));
    frontEnd.Keep(ResourceSetButtonView::Changed().Subscribe(
        [&frontEnd](const ResourceSetButtonView& view, ResourceSetButtonView::Shown look) {
            // The look's numeric value picks the word, so this list must keep the order and the
            // number of the enumerators; a look added without a word here would read past the end.
            constexpr const char* looks[] = {"available", "not available", "sold"};
            frontEnd.Show("Price button",
                          ObjectName(view) + " looks " + looks[static_cast<int>(look)] + ".");
        }));
    frontEnd.Keep(Ui::Elements::BaseAnimatedCounter::Written().Subscribe(
        [&frontEnd](const Ui::Elements::BaseAnimatedCounter& counter, bool popped) {
            frontEnd.Show("Counter", ObjectName(counter) + " reads \"" + counter.CurrentText()
                                         + "\"" + (popped ? ", popping." : "."));
        }));
}

// The picture on the inventory button: the backpack's icon as drawn; empty without one.
std::string IconShown(const UIInventoryButton& button) {
    const auto& icon = button.Icon();
    return icon && icon->Sprite() ? icon->Sprite()->Name() : std::string();
}

}  // namespace

void WatchHudWidgets(FrontEnd& frontEnd) {
    // The setting is read once, before anything is subscribed, so turning it on later does not
    // start these reports.
    if (!frontEnd.ShowsHudWidgets()) {
        return;
    }
    // The handlers outlive this function, so each that needs the record holds a share in its
    // ownership.
    auto shown = std::make_shared<HudWidgetsShown>();
    WatchPriceButtons(frontEnd, shown);
    frontEnd.Keep(UIInventoryButton::Changed().Subscribe(
        [&frontEnd, shown](const UIInventoryButton& button, UIInventoryButton::Shake shake) {
            // The new text is moved into the record before printing, so the line has to be built
            // from the record and not from the emptied local.
            if (std::string text = Readable(button.CounterText()); text != shown->inventory) {
                shown->inventory = std::move(text);
                frontEnd.Show("Inventory", shown->inventory + ".");
            }
            // A button without a picture is passed over and the last icon stays on record, so the
            // same icon coming back prints nothing.
            if (std::string icon = IconShown(button);
                !icon.empty() && icon != shown->inventoryIcon) {
                shown->inventoryIcon = std::move(icon);
                frontEnd.Show("Inventory",
                              "the button shows the backpack icon '" + shown->inventoryIcon + "'.");
            }
            // The shake is judged apart from the texts: it prints even when the counter and the
            // icon are unchanged, and a value other than these two prints nothing.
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
