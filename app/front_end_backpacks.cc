#include <memory>
#include <set>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/backpacks/backpack_screen.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The button of the offer that shows: "ticket", "video" or "get".
std::string OfferButton(const BackpackScreen& screen) {
    if (screen.Offer().IsFree) {
        return "get";
    }
    const Engine::Ref<TicketRewardedVideoButtonModule>& module = screen.TicketAdModule();
    return module && module->State() == TicketAdState::Ticket ? "ticket" : "video";
}

// The backpack offer once it takes input, and each backpack the hero comes to carry.
class BackpackWatch {
public:
    explicit BackpackWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtScreen();
        LookAtSave();
        LookAtCollection();
    }

private:
    void LookAtScreen() {
        const Engine::Ref<BackpackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpackScreen>();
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
        if (save == nullptr) {
            return;
        }
        const std::string& active = save->GetActivePlayerBackpack();
        if (active == _carried) {
            return;
        }
        const bool first = _carried.empty();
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
            if (marked && _newInCollection.insert(backpack.Id()).second) {
                _frontEnd.Show("Backpack", "'" + backpack.Id() + "' is new in the collection.");
            } else if (!marked) {
                _newInCollection.erase(backpack.Id());
            }
        }
    }

    const FrontEnd& _frontEnd;
    std::set<std::string> _newInCollection;
    bool _open = false;
    std::string _carried;
};

}  // namespace

void WatchBackpacks(FrontEnd& frontEnd) {
    auto watch = std::make_shared<BackpackWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
