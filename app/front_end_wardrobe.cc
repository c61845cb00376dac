/*
 * Prints the wardrobe's state: the open screen, the tutorial, what the two characters preview, and
 * the materials on outfit pieces. Four per-frame callbacks each rebuild their text from the
 * current state and print it only when it differs from what they last kept. They share nothing but
 * the front end. When their subject is gone, the screen's callback forgets its text while the
 * others keep theirs.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "cosmetics/wardrobe_screens/wardrobe_items.h"
#include "cosmetics/wardrobe_screens/wardrobe_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_tutorial.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/character_outfit.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// The wardrobe screen as the player sees it: the character shown with its name, the switch
// button's next character, the category tabs and the grid's cells with their offers.
std::string WardrobeScreenText(const WardrobeScreen& screen) {
    std::string text;
    const Engine::Ref<WardrobeCharactersController>& characters = screen.Characters();
    // Without a characters controller this is an empty reference, and the whole character part is
    // left out.
    const Engine::Ref<WardrobeCharacter> shown =
        characters ? characters->ShownCharacter() : Engine::Ref<WardrobeCharacter>();
    if (shown) {
        // A custom name prints as the fixed words "the player's name"; otherwise the localization
        // key is quoted, or an empty pair of quotes when there is no name module.
        const auto& name = characters->CharacterName();
        text += Runtime::EnumName(shown->CharacterType()) + " shown as "
                + (name && name->HasCustomText() ? std::string("the player's name")
                                                 : "\"" + (name ? name->Key() : "") + "\"");
        if (const auto& next = characters->SwitchButton()) {
            text += ", switch to " + Runtime::EnumName(next->NextCharacter())
                    + (next->IsBadgeShown() ? " (new)" : "");
        }
    }
    // Added even when there are no tabs, so the text of an existing screen is never empty.
    // WatchWardrobe relies on this to take an empty text as "no screen".
    text += "; tabs:";
    if (const auto& tabs = screen.Tabs()) {
        using State = WardrobeItemsCategoryTab::State;
        for (const Engine::Ref<WardrobeItemsCategoryTab>& tab : tabs->Tabs()) {
            text += " " + tab->CategoryId()
                    + (tab->ActiveState() == State::Active   ? " (active)"
                       : tab->ActiveState() == State::Locked ? " (locked)"
                                                             : "")
                    + (tab->IsBadgeShown() ? " (new)" : "");
        }
        text += tabs->IsScrollEnabled() ? ", scrolled" : "";
    }
    if (const auto& items = screen.Items()) {
        text += "; " + std::to_string(items->ColumnCount()) + " columns:";
        int empty = 0;
        std::string cells;
        for (const Engine::Ref<WardrobeItemCell>& cell : items->Cells()) {
            // Inactive cells are skipped outright and do not count as empty; only active cells
            // without an item id do.
            if (!cell->SceneObject()->ActiveSelf()) {
                continue;
            }
            if (cell->ItemId().empty()) {
                ++empty;
                continue;
            }
            using Offer = WardrobeItemCell::Offer;
            const Offer offer = cell->ShownOffer();
            // Marks follow the id in a fixed order: choice, offer, badge. A chosen cell "hat"
            // priced "50" with a badge reads "hat (chosen) (price 50) (new)"; an offer not listed
            // here adds no mark.
            cells += (cells.empty() ? " " : ", ") + cell->ItemId()
                     + (cell->ActiveState() == WardrobeItemCell::State::Selected ? " (chosen)" : "")
                     + (offer == Offer::Locked   ? " (locked)"
                        : offer == Offer::Ticket ? " (ticket)"
                        : offer == Offer::Video  ? " (video)"
                        : offer == Offer::Price  ? " (price " + cell->PriceText() + ")"
                        : offer == Offer::Store  ? " (store)"
                                                 : "")
                     + (cell->IsBadgeShown() ? " (new)" : "");
        }
        text += cells + "; " + std::to_string(empty) + " empty";
    }
    // The cast drops the fraction, so an offset of 90.7 prints as 90, while an offset of exactly 0
    // adds nothing.
    if (screen.BottomOffset() != 0) {
        text += "; the lower parts raised by "
                + std::to_string(static_cast<int>(screen.BottomOffset())) + " over the ad banner";
    }
    return text;
}

}  // namespace

void WatchWardrobe(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto screens = Engine::FindObjectsByType<WardrobeScreen>();
        // Only the first screen found is described; with none the text is empty.
        const std::string now =
            screens.empty() ? std::string() : WardrobeScreenText(*screens.front());
        if (now != shown) {
            // Stored even when empty: closing the screen prints nothing but resets the text, so
            // reopening it in the same state prints again.
            shown = now;
            if (!now.empty()) {
                frontEnd.Show("Wardrobe", now + ".");
            }
        }
    });
    // The island's tutorial: the arrow over the home's building and the camera's flight due.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto wardrobe = WardrobeController::FromGameManager();
        const auto triggers = Engine::FindObjectsByType<WardrobeTutorialTrigger>();
        // Returning early keeps the last text, so a trigger that comes back unchanged is not
        // printed a second time.
        if (!wardrobe || triggers.empty()) {
            return;
        }
        const std::string now =
            std::string(triggers.front()->IsArrowShown() ? "the purple arrow points at "
                                                         : "no arrow over ")
            + triggers.front()->SceneObject()->Name() + "; the camera's flight "
            + (wardrobe->IsShowBuildingTutorialAvailable() ? "is due" : "is not due");
        if (now != shown) {
            shown = now;
            frontEnd.Show("Wardrobe tutorial", now + ".");
        }
    });
    // What each character wears and tries on, as the wardrobe's controller keeps it.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto wardrobe = WardrobeController::FromGameManager();
        // A closed wardrobe also keeps the last text: reopening it with the same items previewed
        // stays silent, and changes made while it was closed show at the next opening.
        if (!wardrobe || !wardrobe->IsOpened()) {
            return;
        }
        std::string now;
        // The fixed order of the two characters keeps the text comparable between frames. For
        // example, items a and b on the first and c on the second read "Hero shows a, b; Princess
        // shows c".
        for (const WardrobeCharacterType type :
             {WardrobeCharacterType::Hero, WardrobeCharacterType::Princess}) {
            std::string worn;
            for (const std::string& item : wardrobe->GetPreviewedItems(type)) {
                worn += (worn.empty() ? "" : ", ") + item;
            }
            now += (now.empty() ? "" : "; ") + Runtime::EnumName(type) + " shows " + worn;
        }
        if (now != shown) {
            shown = now;
            frontEnd.Show("Wardrobe", now + ".");
        }
    });
    // What each outfitted character's colour pieces wear, as their material names.
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        for (const auto& set : Engine::FindObjectsByType<CharacterOutfitMaterialItemsSet>()) {
            // By the pieces' names, so that the line does not follow where they sit in memory.
            std::set<const Engine::Renderer*> seen;
            std::vector<std::pair<std::string, std::string>> worn;
            for (const CharacterOutfitMaterialItem& item : set->MaterialItems()) {
                for (const Engine::Ref<Engine::Renderer>& renderer : item.Renderers()) {
                    // The order of the checks matters: the renderer, its list and its first
                    // material must exist before they are read, and the insert comes last so that
                    // only a usable renderer is marked. A renderer listed under several items is
                    // thus named once, with the material in its first slot.
                    if (renderer && !renderer->SharedMaterials().empty()
                        && renderer->SharedMaterials().front()
                        && seen.insert(renderer.Get()).second) {
                        worn.emplace_back(renderer->SceneObject()->Name(),
                                          renderer->SharedMaterials().front()->Name());
                    }
                }
            }
            // Pairs sort by piece name, then by material name, so pieces that share a name also
            // keep a steady order.
            std::sort(worn.begin(), worn.end());
            std::string now;
            for (const auto& [piece, material] : worn) {
                now += (now.empty() ? "" : ", ") + piece + " " + material;
            }
            const std::string owner = set->SceneObject()->Name();
            // On first sight try_emplace has already stored the new text, so comparing texts would
            // find no difference; the added flag is what gets that first line printed.
            auto [entry, added] = shown.try_emplace(owner, now);
            if (added || entry->second != now) {
                entry->second = now;
                frontEnd.Show("Outfit", owner + " wears " + now + ".");
            }
        }
    });
}

}  // namespace Game
