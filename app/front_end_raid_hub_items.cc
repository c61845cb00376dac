/*
 * Polls the three altar screens once a frame and turns what each shows into a line of text for the
 * front end. A look finds its screen, builds a sentence from the visible cards, the selection and
 * the price, and passes it to Show when it differs from the sentence kept from the look before.
 * Closing a screen clears that main sentence, so the next opening is told again even if nothing
 * changed meanwhile. The watches share the FrontEnd reference and nothing else, and they live
 * inside the closure handed to EachFrame.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/inventory_material_card.h"
#include "hero_screens/raid_hub/items_ascension_screen.h"
#include "hero_screens/raid_hub/items_descension_screen.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "hud/ui_poof_fx.h"
#include "hud/ui_resource_poof_fx.h"
#include "platform/engine/particle_system.h"
#include "platform/runtime/enum_traits.h"
#include "resources/equipment_item.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/view/palette.h"

namespace Game {

namespace {

constexpr const char* kSpheresTopic = "Spheres altar";
constexpr const char* kAscensionTopic = "Ascension altar";
constexpr const char* kDescensionTopic = "Descension altar";

// "OrbUncommon 0, OrbRare 0, OrbEpic 0, OrbLegend 0": the altar's cards as they count.
std::string SphereCards(const AscensionSpheresMergeScreen& screen) {
    std::string cards;
    // A screen without a card list yields an empty string, the same as a list whose cards are all
    // hidden.
    if (const auto& list = screen.Cards()) {
        for (const auto& card : *list) {
            if (card && card->SceneObject()->ActiveSelf()) {
                // The separator goes before a card once the text has content, so skipped cards
                // leave no stray commas.
                cards += (cards.empty() ? "" : ", ")
                         + std::string(Runtime::EnumName(card->GetResourceType())) + " "
                         + std::to_string(card->Count());
            }
        }
    }
    return cards;
}

// The sphere altar's cards, selection, cost and merge button, whenever one of them changes.
class SpheresMergeScreenWatch {
public:
    // The reference is kept for as long as the watch lives, so the front end has to outlive it.
    explicit SpheresMergeScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<AscensionSpheresMergeScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<AscensionSpheresMergeScreen>();
        // Presence alone counts here: unlike the two watches below, this one also reads a screen
        // that is not in the Active state.
        if (!screen) {
            _state.clear();
            return;
        }
        std::string state = SphereCards(*screen);
        // Cost, target and merge state belong to a chosen sphere, so without a selection the line
        // ends after the cards.
        if (screen->SelectedType() != ResourceType::None) {
            state += "; " + std::string(Runtime::EnumName(screen->SelectedType())) + " chosen";
            const std::string cost = screen->RequiredText();
            if (!cost.empty()) {
                // Any colour other than pure white reads as a shortage. With OrbUncommon chosen
                // and a required text of "1/3" in another colour, the line gains "; OrbUncommon
                // chosen, costs 1/3 (short)", then the target and merge parts.
                const bool red = screen->RequiredTextColor() != Engine::Color::White();
                state += ", costs " + cost + (red ? " (short)" : "");
            }
            state += screen->IsTargetShown() ? ", makes the next sphere" : ", makes nothing";
            state += screen->IsMergeActive() ? "; merge ready" : "; merge inactive";
        }
        // The kept text lacks the closing full stop, which is added on showing, so both sides of
        // this comparison have the same form.
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kSpheresTopic, state + ".");
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

// "steel_sword_new Common 1": an item as a card shows it.
std::string ItemText(const EquipmentItem& item) {
    // The level is the stored one, printed as a plain number after the rarity.
    return item.Id() + " " + std::string(Runtime::EnumName(item.Rarity())) + " "
           + std::to_string(item.StoredLevel());
}

// "Gold 20/20, OrbUncommon 0/3 (short)": material cards as they read.
template <class Cards>
std::string CostCards(const Cards& list) {
    std::string cards;
    for (const auto& card : list) {
        // Hidden, null and empty cards are left out, so a view that reuses a fixed set of cards
        // reports just those in use.
        if (card && card->SceneObject()->ActiveSelf() && !card->IsEmpty()) {
            // Shortage is read from the counter's colour, not worked out from amounts, so it holds
            // only while the cards paint a lacking count in this exact palette colour. A card
            // without a counter is named without a count and never marked short.
            const bool red = card->Counter() && card->Counter()->Color() == Palette::CounterRed;
            cards += (cards.empty() ? "" : ", ")
                     + std::string(Runtime::EnumName(card->GetResourceType())) + " "
                     + (card->Counter() ? card->Counter()->Text() : "") + (red ? " (short)" : "");
        }
    }
    // The word stands in for an empty list because callers put the result straight after "for" or
    // "shows".
    return cards.empty() ? "nothing" : cards;
}

// The ascension altar: the items to pick (in the page's order), the picked one with its next
// rarity and price, and the tutorial's pointer.
class AscensionScreenWatch {
public:
    explicit AscensionScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<ItemsAscensionScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ItemsAscensionScreen>();
        // A screen that exists in any state but Active is treated as closed, which puts off the
        // first report until it is fully up.
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            _state.clear();
            return;
        }
        std::string state;
        if (const auto& selector = screen->Selector()) {
            std::string items;
            for (const auto& card : selector->EquipmentCards()) {
                if (card && card->GetItem()) {
                    // Locked cards stay in the list with a mark, so unlocking one changes the text
                    // and is told.
                    items += (items.empty() ? "" : ", ") + ItemText(*card->GetItem())
                             + (card->IsAvailable() ? "" : " (locked)");
                }
            }
            state = "picks from " + (items.empty() ? std::string("nothing") : items);
        }
        // Both ends of the upgrade are needed: the first item is described in full, while the
        // target lends only its rarity. A Common item with an Uncommon target and a price of 20
        // Gold reads "steel_sword_new Common 1 becomes Uncommon for Gold 20/20".
        if (screen->SelectedItem() && screen->TargetItem()) {
            state += "; " + ItemText(*screen->SelectedItem()) + " becomes "
                     + std::string(Runtime::EnumName(screen->TargetItem()->Rarity())) + " for "
                     + (screen->CostView() ? CostCards(*screen->CostView()) : "nothing");
        }
        // The tutorial step is part of the compared text, so a step change alone repeats the whole
        // line with the new ending.
        switch (screen->Tutorial()) {
        case ItemsAscensionScreen::TutorialStep::PointAtCard:
            state += "; the guide points at the card";
            break;
        case ItemsAscensionScreen::TutorialStep::PointAtButton:
            state += "; the guide points at the button";
            break;
        case ItemsAscensionScreen::TutorialStep::Done:
            state += "; the guide is done";
            break;
        case ItemsAscensionScreen::TutorialStep::None:
            break;
        }
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kAscensionTopic, state + ".");
        }
        // Told after the main line and compared on its own, so a change of materials does not
        // repeat the list of items.
        TellMaterialsPage(*screen);
    }

private:
    // The selector's materials page while it shows, a card short of the price marked.
    void TellMaterialsPage(const ItemsAscensionScreen& screen) {
        const auto& selector = screen.Selector();
        std::string materials;
        // On any other tab the text stays empty, which is how leaving the page is noticed.
        if (selector && selector->GetInventory()
            && selector->GetInventory()->CurrentPage() == InventoryTabType::Materials) {
            materials = "the materials page shows " + CostCards(selector->MaterialCards());
        }
        // The empty text is stored but not shown. Going to another tab and back while the screen
        // is open therefore tells the materials again.
        if (materials != _materials) {
            _materials = materials;
            if (!materials.empty()) {
                _frontEnd.Show(kAscensionTopic, materials + ".");
            }
        }
    }

    const FrontEnd& _frontEnd;
    std::string _state;
    std::string _materials;
};

// The descension altar: the items to pick, the picked one with its button and refund.
class DescensionScreenWatch {
public:
    explicit DescensionScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<ItemsDescensionScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ItemsDescensionScreen>();
        // Dropping the flag along with the text makes the next opening take the effect counters as
        // a new starting point instead of reporting old bursts.
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            _state.clear();
            _effectsSeen = false;
            return;
        }
        std::string items;
        if (const auto& selector = screen->Selector()) {
            for (const auto& card : selector->EquipmentCards()) {
                if (card && card->GetItem()) {
                    items += (items.empty() ? "" : ", ") + ItemText(*card->GetItem());
                }
            }
        }
        // The sentence has this beginning even with no items, so it can't equal the cleared state
        // and the first look at an open screen is told.
        std::string state = "picks from " + (items.empty() ? std::string("nothing") : items);
        if (screen->SelectedItem()) {
            std::string refund;
            // The refund is read from the screen's price list, in its order. Entries of Gold 10
            // and OrbUncommon 1 give "Gold 10, OrbUncommon 1".
            for (const ResourcePrice& entry : screen->Resources()) {
                refund += (refund.empty() ? "" : ", ")
                          + std::string(Runtime::EnumName(entry.Type())) + " "
                          + std::to_string(entry.Amount());
            }
            state += "; " + ItemText(*screen->SelectedItem()) + ": \"" + screen->ButtonKey()
                     + "\" gives " + (refund.empty() ? std::string("nothing") : refund);
            // The column count is mentioned when the screen has fixed one; zero or less adds
            // nothing.
            if (screen->FixedColumns() > 0) {
                state += " in " + std::to_string(screen->FixedColumns()) + " columns";
            }
        }
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kDescensionTopic, state + ".");
        }
        TellEffects(*screen);
    }

private:
    // A descension's poof and refund icons as they burst; the first look only takes in the
    // counts.
    void TellEffects(const ItemsDescensionScreen& screen) {
        const auto& poof = screen.PoofFx();
        // A missing effect or particle system counts as zero, so its later appearance with sparks
        // already emitted is told as a burst.
        const int sparks = poof && poof->Particles() ? poof->Particles()->EmittedCount() : 0;
        const auto& refund = screen.ResourcePoofFx();
        const int icons = refund ? refund->Particles().LaunchedCount() : 0;
        // The counters are running totals, so the news is the difference: 3 icons before and 5 now
        // tell "2 refund icons pop up."
        if (_effectsSeen && icons > _icons) {
            _frontEnd.Show(kDescensionTopic,
                           std::to_string(icons - _icons) + " refund icons pop up.");
        }
        if (_effectsSeen && sparks > _sparks) {
            _frontEnd.Show(kDescensionTopic,
                           "the poof bursts " + std::to_string(sparks - _sparks) + " sparks.");
        }
        // Stored on each look, lower values included. After a drop from 5 to 0, a following 2 is
        // told as 2 new ones.
        _sparks = sparks;
        _icons = icons;
        _effectsSeen = true;
    }

    const FrontEnd& _frontEnd;
    std::string _state;
    // False until one look at the open screen has filled the two counters below.
    bool _effectsSeen = false;
    int _sparks = 0;
    int _icons = 0;
};

}  // namespace

void WatchRaidHubItemScreens(FrontEnd& frontEnd) {
    // Shared ownership lets the closure be copied while its copies go on using the same kept
    // texts; with watches held by value, each copy would have its own memory of what was told.
    auto spheres = std::make_shared<SpheresMergeScreenWatch>(frontEnd);
    auto ascension = std::make_shared<AscensionScreenWatch>(frontEnd);
    auto descension = std::make_shared<DescensionScreenWatch>(frontEnd);
    frontEnd.EachFrame([spheres, ascension, descension] {
        spheres->Look();
        ascension->Look();
        descension->Look();
    });
}

}  // namespace Game
