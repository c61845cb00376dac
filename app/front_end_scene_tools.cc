/*
 * Tells in words what the cheat and debug tools in the scene show, with a new line each time that
 * changes. WatchSceneTools registers one callback, which runs the looks in a fixed order each
 * frame. A look finds its components afresh, builds a text of their state and compares it with the
 * text last told, kept in one map that the looks share. The map is keyed by object name, with
 * fixed keys for the drop source and the hero's health, so entries stay apart while those names
 * differ. A look that skips a hidden tool leaves its entry alone, so a tool that comes back
 * unchanged prints nothing.
 */
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/scripted_hero.h"
#include "cheats/drop_source.h"
#include "cheats/god_mode_buttons.h"
#include "cheats/heal_button.h"
#include "cheats/resource_test_spawner.h"
#include "devconsole/debug/debug_ui_fields.h"
#include "devconsole/debug/fps_display.h"
#include "hud/ui_flare_fx.h"
#include "level/objects/resource.h"
#include "level/offers/offer_resource.h"
#include "platform/engine/color.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/grid.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_health.h"
#include "player/player_character.h"

namespace Game {

namespace {

constexpr const char* kSceneToolsTopic = "Scene tools";

// The colours the tools show their states in by name, any other by its components.
std::string ColourName(const Engine::Color& colour) {
    // The match is exact and needs full alpha: green at half alpha is not "green" but falls
    // through to "(0.00, 1.00, 0.00, 0.50)".
    const auto is = [&colour](float r, float g, float b) {
        return colour.r == r && colour.g == g && colour.b == b && colour.a == 1;
    };
    if (is(0, 1, 0)) {
        return "green";
    }
    if (is(0, 0, 0)) {
        return "black";
    }
    if (is(1, 1, 1)) {
        return "white";
    }
    if (is(1, 0, 0)) {
        return "red";
    }
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(colour.r),
                  static_cast<double>(colour.g), static_cast<double>(colour.b),
                  static_cast<double>(colour.a));
    return text;
}

// '"Player God Mode" in green': a tool's first label as a player reads it.
std::string LabelText(const Engine::SceneObject& tool) {
    // The loop returns on its first pass; it is there so that an object without labels falls
    // through to the text below.
    for (const auto& text : tool.GetComponentsInChildren<Engine::UI::UIText>()) {
        return "\"" + text->Text() + "\" in " + ColourName(text->Color());
    }
    return "no label";
}

// The text joins the button's own label with the flag the caller passes in, so it is told again
// when either changes, even if the other stays behind. A label "God" in green with the player flag
// set gives '"God" in green, player god mode on'.
template <class Button>
void LookAtGodModeButtons(const FrontEnd& frontEnd, std::map<std::string, std::string>& shown,
                          const char* mode, bool on) {
    for (const auto& button : Engine::FindObjectsByType<Button>()) {
        const Engine::SceneObject& object = *button->SceneObject();
        if (!object.ActiveInHierarchy()) {
            continue;
        }
        std::string state = LabelText(object) + ", " + mode + " god mode " + (on ? "on" : "off");
        // The first sight of a button makes an empty entry here. A state is never empty, so that
        // first look prints.
        std::string& last = shown[object.Name()];
        if (last != state) {
            frontEnd.Show(kSceneToolsTopic, "'" + object.Name() + "' reads " + state + ".");
            // The move comes after Show, because the state's text cannot be relied on once it is
            // moved from.
            last = std::move(state);
        }
    }
}

// A debug panel's enumeration selector as the player reads it: the option shown with the
// list's first and last.
template <class Selector>
void LookAtSelector(const FrontEnd& frontEnd, std::map<std::string, std::string>& shown,
                    const char* what) {
    for (const auto& selector : Engine::FindObjectsByType<Selector>()) {
        const auto& dropdown = selector->Dropdown();
        // The dropdown reference can be empty, so it is tested before its options are read below.
        if (!dropdown || !selector->SceneObject()->ActiveInHierarchy()) {
            continue;
        }
        const auto& options = *dropdown->Options();
        const auto text = [&options](std::size_t index) {
            return index < options.size() && options[index] ? options[index]->text
                                                            : std::string("<none>");
        };
        const auto current = dropdown->Value();
        std::string state = "reads \"" + (current < 0 ? std::string("<none>") : text(current))
                            + "\" of " + std::to_string(options.size()) + " options, from \""
                            + text(0) + "\" to \"" + text(options.empty() ? 0 : options.size() - 1)
                            + "\"";
        std::string& last = shown[selector->SceneObject()->Name()];
        if (last != state) {
            frontEnd.Show(kSceneToolsTopic, std::string("the ") + what + " " + state + ".");
            last = std::move(state);
        }
    }
}

// The debug panel's amount field: the typed text.
void LookAtAmountFields(const FrontEnd& frontEnd, std::map<std::string, std::string>& shown) {
    for (const auto& field : Engine::FindObjectsByType<UIIntInputField>()) {
        const auto& input = field->InputField();
        if (!input || !field->SceneObject()->ActiveInHierarchy()) {
            continue;
        }
        std::string& last = shown[field->SceneObject()->Name()];
        // A new entry is empty, so a field that starts out empty prints nothing until something is
        // typed. Clearing it later does print, as the entry then holds the old text.
        if (last != input->Text()) {
            frontEnd.Show(kSceneToolsTopic, "the amount field reads \"" + input->Text() + "\".");
            last = input->Text();
        }
    }
}

// "Wood" for a resource drop, "an item" for any other.
std::string DropName(const Engine::Ref<Engine::Behaviour>& drop) {
    // The cast gives an empty reference for a drop that is not a Resource, which selects the
    // general wording.
    const auto resource = drop.As<Resource>();
    return resource ? Runtime::EnumName(resource->Type()) : "an item";
}

// The pickup spawner's drops as they lie: how many, the last one, and once they stand on its
// grid, where the 21st stands (the first of the second row with the shipped 20 columns).
void LookAtPickupSpawner(const FrontEnd& frontEnd, std::map<std::string, std::string>& shown) {
    for (const auto& spawner : Engine::FindObjectsByType<ResourceTestSpawner>()) {
        const auto& drops = spawner->Resources();
        std::string state = std::to_string(drops.size()) + " drops";
        // An entry of the list can be an empty reference. It still counts in the number of drops
        // but is not named.
        if (!drops.empty() && drops.back()) {
            state += ", the last " + DropName(drops.back());
        }
        // Index 20 is the 21st drop, so the size is tested before the entry is touched.
        if (drops.size() >= 21 && drops[20]) {
            const auto& twentyFirst = drops[20];
            // The grid is looked for on the drop's parent. Without a parent or a Grid there, the
            // whole clause about the 21st drop is left out.
            const auto grid =
                twentyFirst->Transform().Parent()
                    ? twentyFirst->Transform().Parent()->SceneObject()->GetComponent<Engine::Grid>()
                    : Engine::Ref<Engine::Grid>();
            if (grid) {
                const auto at = twentyFirst->Transform().LocalPosition();
                // The local position of cell (1, 1) serves as the step from one cell to the next,
                // so dividing the drop's position by it gives its place, counted from 0. With a
                // step of (1.5, 2) a drop at (0, 2) stands at column 0, row 1. A zero step reads
                // as 0 instead of dividing by zero, and %.0f rounds a drop slightly off its cell
                // to the nearest one.
                const auto cell = grid->CellToLocal(1, 1, 0);
                char text[96];
                std::snprintf(text, sizeof text, ", on the grid at column %.0f, row %.0f",
                              static_cast<double>(cell.x != 0 ? at.x / cell.x : 0),
                              static_cast<double>(cell.y != 0 ? at.y / cell.y : 0));
                state += "; the 21st, " + DropName(twentyFirst) + text;
            }
        }
        std::string& last = shown[spawner->SceneObject()->Name()];
        if (last != state) {
            frontEnd.Show(kSceneToolsTopic, "the pickup spawner holds " + state + ".");
            last = std::move(state);
        }
    }
}

// What lies within three units of the drop source: its resources by kind and its offers.
void LookAtDropSource(const FrontEnd& frontEnd, std::map<std::string, std::string>& shown) {
    for (const auto& source : Engine::FindObjectsByType<DropSource>()) {
        const auto at = source->Transform().Position();
        // Distance is measured on the ground, with height ignored, and compared squared to spare
        // the root. An offset of x 2, z 2 gives 8 and counts; x 3, z 1 gives 10 and does not.
        const auto near = [&at](const Engine::Behaviour& pickup) {
            const auto offset = pickup.Transform().Position() - at;
            return pickup.SceneObject()->ActiveInHierarchy()
                   && offset.x * offset.x + offset.z * offset.z <= 9;
        };
        std::string lying;
        const auto add = [&lying](const std::string& name) {
            lying += (lying.empty() ? "" : ", ") + name;
        };
        // Resources come before offers, each in the order the search returns them. The joined text
        // is what gets compared, so a changed order counts as a change too.
        for (const auto& resource : Engine::FindObjectsByType<Resource>()) {
            if (near(*resource)) {
                add(Runtime::EnumName(resource->Type()));
            }
        }
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            if (near(*offer)) {
                add("a " + Runtime::EnumName(offer->Type()) + " offer");
            }
        }
        // The entry and the list both start out empty, so a bare drop source prints nothing at
        // first. "no drops" is told once something has lain there and gone.
        std::string& last = shown["drop source"];
        if (last != lying) {
            frontEnd.Show(kSceneToolsTopic, "at the drop source lie "
                                                + (lying.empty() ? std::string("no drops") : lying)
                                                + ".");
            last = std::move(lying);
        }
    }
}

}  // namespace

void WatchSceneTools(FrontEnd& frontEnd) {
    // The callback holds the map through a shared pointer, so it outlives this call and copies of
    // the callback would still use one map. The front end is captured by reference and must
    // outlive the callback.
    auto shown = std::make_shared<std::map<std::string, std::string>>();
    frontEnd.EachFrame([&frontEnd, shown] {
        LookAtGodModeButtons<PlayerGodModeButton>(frontEnd, *shown, "player",
                                                  CharacterHealth::PlayerGodMode());
        LookAtGodModeButtons<EnemyGodModeButton>(frontEnd, *shown, "enemy",
                                                 CharacterHealth::EnemyGodMode());
        for (const auto& heal : Engine::FindObjectsByType<HealButton>()) {
            // The component stays; its button shows and hides with the hero's potions.
            const Engine::SceneObject& object = *heal->SceneObject();
            // An active button without a label in its children counts as hidden as well.
            const bool shows = object.ActiveInHierarchy()
                               && !object.GetComponentsInChildren<Engine::UI::UIText>().empty();
            const auto flares = object.GetComponentsInChildren<UIFlareFx>();
            // A hidden button has a text of its own here rather than being skipped, so its going
            // is told. The flare is mentioned only while the button shows.
            std::string state =
                shows ? "shows the potion count " + LabelText(object)
                            + (!flares.empty() && flares.front()->Running() ? ", flaring" : "")
                      : "is hidden";
            std::string& last = (*shown)[object.Name()];
            if (last != state) {
                frontEnd.Show(kSceneToolsTopic, "the potion button " + state + ".");
                last = std::move(state);
            }
            // What the potion button answers to.
            const auto hero = ScriptedHero();
            // This runs inside the loop over heal buttons, so health is told only while such a
            // button is found. Without a hero or his health the last reading stays.
            const auto health = hero ? hero->Health() : nullptr;
            if (health) {
                // Comparing the rounded text keeps small changes quiet: 0.752 and 0.748 both read
                // 0.75.
                char text[64];
                std::snprintf(text, sizeof text, "%.2f",
                              static_cast<double>(health->NormalizedValue()));
                std::string& shownHealth = (*shown)["hero health"];
                if (shownHealth != text) {
                    frontEnd.Show(kSceneToolsTopic, std::string("the hero's health reads ") + text
                                                        + " of its initial health.");
                    shownHealth = text;
                }
            }
        }
        LookAtSelector<ResourceTypeSelector>(frontEnd, *shown, "resource selector");
        LookAtSelector<UpgradeTypeSelector>(frontEnd, *shown, "upgrade selector");
        LookAtSelector<CharacterPetTypeSelector>(frontEnd, *shown, "pet selector");
        LookAtAmountFields(frontEnd, *shown);
        LookAtPickupSpawner(frontEnd, *shown);
        LookAtDropSource(frontEnd, *shown);
        for (const auto& fps : Engine::FindObjectsByType<FPSDisplay>()) {
            // The label stays empty until the first period is over, and hidden until the display
            // is enabled: it counts all the same.
            const Engine::SceneObject& object = *fps->SceneObject();
            const auto texts = object.GetComponentsInChildren<Engine::UI::UIText>();
            if (!object.ActiveInHierarchy() || texts.empty() || texts.front()->Text().empty()) {
                continue;
            }
            // Here the object is active and its label filled, so "hidden" means that the text
            // component itself is disabled.
            std::string state =
                (texts.front()->Enabled() ? "reads " : "is hidden, holding ") + LabelText(object);
            std::string& last = (*shown)[object.Name()];
            if (last != state) {
                frontEnd.Show(kSceneToolsTopic, "the frame-rate label " + state + ".");
                last = std::move(state);
            }
        }
    });
}

}  // namespace Game
