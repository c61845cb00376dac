/*
 * Follows the player's backpacks through four screens and the save, and tells the front end of
 * each change it notices. The screen checks work on edges: a flag remembers whether the screen was
 * already showing, and the text is built only when that flag turns on. The save checks compare the
 * carried backpack and the marks of new ones with what was last seen. One look runs all the checks
 * in turn, and each keeps its own memory, so none depends on another having run first.
 */
#include <memory>
#include <set>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/backpacks/backpack_info_screen.h"
#include "hero_screens/backpacks/backpack_screen.h"
#include "hero_screens/backpacks/backpacks_collection_screen.h"
#include "hero_screens/backpacks/buy_backpack_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_bag.h"
#include "resources/resource_type.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The button of the offer that shows: "ticket", "video" or "get".
std::string OfferButton(const BackpackScreen& screen) {
    // A free offer is settled before the module is looked at. Otherwise anything but the ticket
    // state, a missing module included, reads as "video".
    if (screen.Offer().IsFree) {
        return "get";
    }
    const Engine::Ref<TicketRewardedVideoButtonModule>& module = screen.TicketAdModule();
    return module && module->State() == TicketAdState::Ticket ? "ticket" : "video";
}

// The backpack offer once it takes input, and each backpack the hero comes to carry.
class BackpackWatch {
public:
    // Nothing is read here. The first look sets the starting point for the carried backpack, but
    // tells at once of screens already taking input and of backpacks already marked new.
    explicit BackpackWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtScreen();
        LookAtSave();
        LookAtCollection();
        LookAtCollectionScreen();
        LookAtPurchaseScreen();
        LookAtInfoScreen();
    }

private:
    void LookAtScreen() {
        const Engine::Ref<BackpackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpackScreen>();
        // Once told, the offer stays marked open until the screen is gone. Losing input for a
        // while and regaining it does not repeat the report.
        if (screen && !_open && screen->Interactable()) {
            _open = true;
            // The texts' keys: the headless run localizes nothing.
            const std::string description =
                screen->DescriptionText() ? screen->DescriptionText()->Key() : std::string();
            const std::string places =
                screen->PlacesShown() ? "+" + std::to_string(screen->Offer().Places) + " places"
                                      : "no places line";
            _frontEnd.Show("Backpack", "the offer of '" + screen->Offer().ID + "' reads \""
                                           + description + "\", " + places + ", with the "
                                           + OfferButton(*screen) + " button.");
        } else if (!screen) {
            _open = false;
        }
    }

    void LookAtSave() {
        const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
        // There may be no save area to read yet. Leaving early keeps the remembered backpack as it
        // was.
        if (save == nullptr) {
            return;
        }
        const std::string& active = save->GetActivePlayerBackpack();
        if (active == _carried) {
            return;
        }
        // An empty memory means no backpack has been seen yet, so the first id found is taken as
        // the starting point and not told as a change.
        const bool first = _carried.empty();
        // Stored before the early return below. Otherwise each look would count as the first, and
        // no change would be told.
        _carried = active;
        if (first) {
            return;
        }
        std::string owned;
        for (const std::string& id : save->GetBackpacksInventory()) {
            owned += (owned.empty() ? "" : ", ") + id;
        }
        _frontEnd.Show("Backpack", "the hero carries '" + active + "'; owned: " + owned
                                       + "; places earned: "
                                       + std::to_string(save->PlayerBackpackEarnSpace()) + ".");
    }

    // Each backpack that comes to be marked new in the collection.
    void LookAtCollection() {
        const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
        if (save == nullptr) {
            return;
        }
        for (const GameSettings::BackpackDescriptor& backpack :
             GameSettings::Get().Backpacks().Descriptors()) {
            const bool marked = save->IsBackpackNewInCollection(backpack.Id());
            // The insertion succeeds only for an id not yet in the set, so a lasting mark is told
            // once. With the mark gone the id is erased, and a later mark on the same backpack is
            // told again.
            if (marked && _newInCollection.insert(backpack.Id()).second) {
                _frontEnd.Show("Backpack", "'" + backpack.Id() + "' is new in the collection.");
            } else if (!marked) {
                _newInCollection.erase(backpack.Id());
            }
        }
    }

    // The collection's cards once it takes input, each time a child screen closes over it, and
    // the hero's backpack and bag when it closes.
    void LookAtCollectionScreen() {
        const Engine::Ref<BackpacksCollectionScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpacksCollectionScreen>();
        // An open child popup makes the collection count as not shown. When the popup closes this
        // turns true again, and the cards are listed afresh with whatever the popup changed.
        const bool shown = screen && screen->Interactable() && !screen->IsChildPopupOpen();
        if (shown && !_collectionShown) {
            std::string cards;
            for (const Engine::Ref<CollectionBackpackCard>& card : screen->Cards()) {
                cards += (cards.empty() ? "" : ", ") + DescribeCard(*card);
            }
            _frontEnd.Show("Backpacks collection", cards + ".");
        }
        // Closing is judged by the screen's presence and not by its input, so a child popup does
        // not pass for it. It is told even for a collection that never came to take input.
        if (!screen && _collectionOpen) {
            const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
            _frontEnd.Show("Backpacks collection",
                           "closed; the hero carries '"
                               + (save ? save->GetActivePlayerBackpack() : std::string())
                               + "', the bag holds up to " + std::to_string(PlayerBag::Limit())
                               + " places.");
        }
        // Both flags are set last, since the tests above need the values from the previous look.
        _collectionShown = shown;
        _collectionOpen = static_cast<bool>(screen);
    }

    // "satchel AvailableForPurchase +8", "pouch Owned, worn", "lantern_pack Unknown, new".
    static std::string DescribeCard(const CollectionBackpackCard& card) {
        // A card without an id shows "-" in its place, so the list keeps one entry per card.
        std::string text = (card.ID() ? *card.ID() : std::string("-")) + " "
                           + std::string(Runtime::EnumName(card.CurrentState()));
        const auto* backpack = card.Descriptor();
        // The bonus is left out for unknown and owned backpacks, and for those that add less than
        // one place.
        if (backpack && card.CurrentState() != CollectionBackpackCard::State::Unknown
            && card.CurrentState() != CollectionBackpackCard::State::Owned
            && backpack->CapacityBonus() >= 1) {
            text += " +" + std::to_string(backpack->CapacityBonus());
        }
        if (card.IsEquipped()) {
            text += ", worn";
        }
        if (card.IsNew()) {
            text += ", new";
        }
        return text;
    }

    // The purchase screen's way once it takes input.
    void LookAtPurchaseScreen() {
        const Engine::Ref<BuyBackpackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BuyBackpackScreen>();
        const bool shown = screen && screen->Interactable();
        // The module and its product must be there on the look at which the screen starts taking
        // input, as that is the only one that tells the purchase.
        if (shown && !_purchaseShown && screen->Module() && screen->Module()->Product()) {
            const BuyBackpackModule& module = *screen->Module();
            const std::string& id = module.Product()->Id();
            const auto* backpack = GameSettings::Get().Backpacks().GetDescriptor(id);
            // The store is the starting answer and stays for any way not matched below. A price in
            // resources also needs the backpack's descriptor, since the amount and the resource
            // come from it.
            std::string way = "the store";
            if (module.Way() == ProductPaymentWay::RewardedVideo) {
                way = "a video";
            } else if (module.Way() == ProductPaymentWay::ResourcePrice && backpack) {
                way = std::to_string(backpack->Price().Value()) + " "
                      + std::string(Runtime::EnumName(backpack->Price().Type()));
            }
            _frontEnd.Show("Backpack", "the purchase of '" + id + "' adds "
                                           + std::to_string(module.Product()->Amount())
                                           + " places, for " + way + ".");
        }
        // Set on every look, told or not, so the next report needs the screen to stop taking input
        // first.
        _purchaseShown = shown;
    }

    // The info screen's texts and controls once it takes input.
    void LookAtInfoScreen() {
        const Engine::Ref<BackpackInfoScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpackInfoScreen>();
        const bool shown = screen && screen->Interactable();
        if (shown && !_infoShown) {
            // The texts' keys: the headless run localizes nothing.
            const auto key = [](const auto& text) {
                return text ? text->Key() : std::string();
            };
            std::string controls;
            // The find button comes first: when it shows, the purchase is not mentioned. Both are
            // described by the same action text.
            if (screen->FindShown()) {
                controls = "the find button under \"" + key(screen->ActionText()) + "\"";
            } else if (screen->ActionShown()) {
                controls = "the purchase under \"" + key(screen->ActionText()) + "\"";
            }
            if (screen->CloseShown()) {
                // The joining word is added only after another control. With the find button
                // showing too, the result is the find button with its key, then " and the close
                // button"; alone it is just "the close button".
                controls += std::string(controls.empty() ? "" : " and ") + "the close button";
            }
            _frontEnd.Show("Backpack info",
                           "\"" + key(screen->Title()) + "\" reads \"" + key(screen->Description())
                               + "\", with " + (controls.empty() ? "no control" : controls) + ".");
        }
        _infoShown = shown;
    }

    const FrontEnd& _frontEnd;
    // The ids marked new at the last look. Without it, a mark would be told again on every frame.
    std::set<std::string> _newInCollection;
    bool _collectionShown = false;
    // Kept apart from the flag above: this one says the screen exists, the other that it takes
    // input with no child over it.
    bool _collectionOpen = false;
    bool _purchaseShown = false;
    bool _infoShown = false;
    bool _open = false;
    std::string _carried;
};

}  // namespace

// One watcher serves all later frames, kept alive by the callback's copy of the pointer. A new
// watcher per frame would lose its flags and repeat its reports.
void WatchBackpacks(FrontEnd& frontEnd) {
    auto watch = std::make_shared<BackpackWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
