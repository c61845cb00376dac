// The research lab as the player sees it: its button as the hero walks in, the screen's
// blueprints with their states and prices as it opens, each state change on the open screen, the
// celebration of a blueprint bought, the screen's last look as it closes, and the blueprint
// pickups that fall in the world and are picked up. Looked at after each frame.
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/screen_opening_triggers.h"
#include "hud/resource_button_module.h"
#include "island_screens/research_lab_blueprint_items.h"
#include "island_screens/research_lab_screen.h"
#include "level/objects/blueprint_resource.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr const char* kLab = "Research lab";

// What the last frame saw, against which the next one is compared. Each of the three looks below
// reads and writes its own fields only, so their order within a frame does not matter.
struct ResearchLabSeen {
    bool button = false;
    // The open screen's items' states by product id, as last printed; empty while closed.
    std::map<std::string, ResearchLabBlueprintItemView::State> states;
    bool screenOpen = false;
    bool celebration = false;
    // The pickups lying, by the object's address, with their product.
    std::map<const BlueprintResource*, std::string> pickups;
};

// The product id serves both as printed text and as the key of the remembered states; "?" stands
// in when the item has no blueprint.
std::string ProductOf(const ResearchLabBlueprintItemView& item) {
    return item.Blueprint() ? item.Blueprint()->ProductId() : std::string("?");
}

// "Level_Kiln_1 (Unlocked, 100 Money), ...; active 0"
std::string Listing(const ResearchLabScreen& screen) {
    std::string text;
    for (const auto& item : screen.Items()) {
        if (!item) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + ProductOf(*item) + " ("
                + Runtime::EnumName(item->ActiveState());
        // The price is added only where the item has a price button that holds one; otherwise the
        // brackets contain the state alone.
        if (const auto& price = item->PriceButton(); price && price->HasPrice()) {
            text += ", " + std::to_string(price->Amount()) + " "
                    + Runtime::EnumName(price->ResourceType());
        }
        text += ")";
    }
    // The active index is printed even when nothing was listed, as in "no blueprints; active 0".
    return (text.empty() ? std::string("no blueprints") : text) + "; active "
           + std::to_string(screen.ActiveBlueprintIndex());
}

// Gives the place on the ground as x and z with one decimal, leaving the height out: x 3.14, y 7,
// z -2.5 becomes "(3.1, -2.5)".
std::string LabPlace(const Engine::Vector3& position) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << "(" << position.x << ", " << position.z << ")";
    return text.str();
}

// Searches all the lab triggers in the world, and one with a control button is enough. A line
// appears only when the answer differs from the last frame's.
void LookAtTheButton(const FrontEnd& frontEnd, ResearchLabSeen& seen) {
    bool floats = false;
    for (const auto& lab : Engine::FindObjectsByType<SettlementResearchLabTrigger>()) {
        if (lab->ControlButton()) {
            floats = true;
        }
    }
    if (floats != seen.button) {
        frontEnd.Show(kLab, floats ? "the lab's button floats over it." : "the lab's button goes.");
        seen.button = floats;
    }
}

void LookAtTheScreen(const FrontEnd& frontEnd, ResearchLabSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<ResearchLabScreen>();
    // Only the Active state counts as open, so a screen that is found in another state is treated
    // as closed.
    const bool open = screen && screen->State() == Loomwork::UI::ScreenState::Active;
    if (!open) {
        // The closing line needs the screen object to read its last listing from. If the object is
        // already gone, the remembered state is reset below without a line.
        if (seen.screenOpen && screen) {
            frontEnd.Show(kLab, "the screen closes on " + Listing(*screen) + ".");
        }
        seen.screenOpen = false;
        seen.states.clear();
        // Cleared without telling an end, so a celebration cut short by the closing does not leak
        // into the next opening.
        seen.celebration = false;
        return;
    }
    if (!seen.screenOpen) {
        seen.screenOpen = true;
        frontEnd.Show(kLab, "the screen lists " + Listing(*screen) + ".");
        // Records the states just listed, so that the next frame reports only what has changed
        // since. The celebration is first looked at on that next frame, because the opening frame
        // returns here.
        for (const auto& item : screen->Items()) {
            if (item) {
                seen.states[ProductOf(*item)] = item->ActiveState();
            }
        }
        return;
    }
    for (const auto& item : screen->Items()) {
        if (!item) {
            continue;
        }
        // An item that was not there at the opening gets a value-initialised state, so it is told
        // as a change when its state is a different one.
        auto& last = seen.states[ProductOf(*item)];
        if (last != item->ActiveState()) {
            last = item->ActiveState();
            frontEnd.Show(kLab, ProductOf(*item) + " turns " + Runtime::EnumName(last) + ".");
        }
    }
    bool celebrating = false;
    // Previews may exist while hidden, so what counts is whether at least one is active in the
    // hierarchy.
    for (const auto& preview : Engine::FindObjectsByType<ResearchLabBlueprintPurchasingPreview>()) {
        celebrating = celebrating || preview->SceneObject()->ActiveInHierarchy();
    }
    if (celebrating != seen.celebration) {
        seen.celebration = celebrating;
        frontEnd.Show(kLab, celebrating ? "the new blueprint's celebration shows."
                                        : "the celebration ends.");
    }
}

// Compares the pickups found now with those of the last frame: a new address is a drop, a missing
// one is a pick-up.
void LookAtThePickups(const FrontEnd& frontEnd, ResearchLabSeen& seen) {
    std::map<const BlueprintResource*, std::string> lying;
    const Engine::Ref<Location>& location = Location::Instance();
    const auto hero = location ? location->PlayerCharacter() : Engine::Ref<PlayerCharacter>{};
    for (const auto& pickup : Engine::FindObjectsByType<BlueprintResource>()) {
        // Known pickups are entered too, before the check that skips them; without this they would
        // look picked up in the loop below.
        lying[pickup.Get()] = pickup->ProductId();
        if (seen.pickups.contains(pickup.Get())) {
            continue;
        }
        const Engine::Vector3 at = pickup->Transform().Position();
        std::string where = "at " + LabPlace(at);
        // Within a distance of less than 1 from the hero the drop is told as being at the hero
        // instead of by coordinates. Without a location there is no hero, and the coordinates
        // stay.
        if (hero && (hero->Transform().Position() - at).Magnitude() < 1) {
            where = "at the hero";
        }
        frontEnd.Show(kLab,
                      "a blueprint pickup of '" + pickup->ProductId() + "' drops " + where + ".");
    }
    // The objects behind these addresses may already be destroyed, so they serve as keys only and
    // the product comes from the text stored while the pickup lay there.
    for (const auto& [pickup, product] : seen.pickups) {
        if (!lying.contains(pickup)) {
            frontEnd.Show(kLab, "the hero picks up the blueprint of '" + product + "'.");
        }
    }
    // Replaces the remembered set only after the comparison, which needs the old one.
    seen.pickups = std::move(lying);
}

}  // namespace

void WatchResearchLab(FrontEnd& frontEnd) {
    auto seen = std::make_shared<ResearchLabSeen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        LookAtTheButton(frontEnd, *seen);
        LookAtTheScreen(frontEnd, *seen);
        LookAtThePickups(frontEnd, *seen);
    });
}

}  // namespace Game
