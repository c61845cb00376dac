/*
 * Joins two sources: resource gains, which arrive by subscription to the player's storage, and the
 * chest loot screen, which is polled each frame. Gains usually come before their screen, so they
 * wait in a queue stamped with the frame number and are printed after the screen's opening line,
 * or dropped once too old. While a screen is being shown, gains are printed at once. The
 * subscription is tied to the current save and is made anew when the save changes.
 */
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "hero_screens/pets/pet_card.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kChestLootTopic = "Chest loot";
// The feature grants just before it opens the screen, whose scene loads a few frames later.
constexpr int kGrantFrames = 30;

// "Wood 100, Money 150": the cards in the order they fly.
std::string ChestCards(const ChestLootScreen& screen) {
    std::string cards;
    // Entries whose item is null are skipped, and if none is left the text is "no cards". A pet
    // card is recognised by its component and gets a general wording in place of a name.
    for (const auto& [item, product] : screen.Cards()) {
        if (item) {
            cards +=
                (cards.empty() ? "" : ", ")
                + (item->GetComponent<PetCard>() ? std::string("a pet") : RewardCardName(*item));
        }
    }
    return cards.empty() ? "no cards" : cards;
}

const char* PhaseText(ChestLootScreen::Phase phase) {
    switch (phase) {
    case ChestLootScreen::Phase::Arriving:
        return "the chest jumps in.";
    case ChestLootScreen::Phase::ReadyToOpen:
        return "the chest waits for its open button.";
    case ChestLootScreen::Phase::FlyingOut:
        return "the chest opens and its cards fly to their slots.";
    case ChestLootScreen::Phase::ReadyToClose:
        return "every card sits in its slot; the continue button shows.";
    case ChestLootScreen::Phase::Hiding:
        return "the cards fly to their counters and the chest hides.";
    }
    // Reached only by a value outside the listed phases. Leaving out a default case lets compilers
    // warn when a phase is added without a text.
    return "?";
}

// The chest loot screen's chest, cards and phases, and what the player's storage received for
// it, with the placement.
class ChestLootScreensWatch {
public:
    explicit ChestLootScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // Counted before anything else, so a gain that arrives between two Looks carries the
        // number of the latest one.
        ++_frame;
        // Runs even when no screen is open, because the gains to be caught come before the screen.
        Follow(CurrentSave().get());
        const Engine::Ref<ChestLootScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ChestLootScreen>();
        // Its scene may still be loading: the screen shows once it has its content.
        if (!screen || (screen.Get() != _shown && !screen->Interactable())) {
            // Reached when there is no screen or when a new one is not yet interactable. A screen
            // already being followed stays followed even if it stops being interactable; otherwise
            // it would be announced a second time.
            _shown = nullptr;
            // A gain from frame 100 is still kept in frame 130 and dropped in frame 131. The queue
            // is in order of arrival, so checking from the front and stopping at the first recent
            // one is enough.
            while (!_grants.empty() && _grants.front().frame + kGrantFrames < _frame) {
                _grants.pop_front();
            }
            return;
        }
        if (screen.Get() != _shown) {
            _shown = screen.Get();
            const std::string chest = screen->Chest() ? screen->Chest()->Type() : "none";
            _frontEnd.Show(kChestLootTopic, "the chest '" + chest + "' under \""
                                                + screen->TitleText() + "\" brings "
                                                + ChestCards(*screen) + ".");
            ShowLook(*screen);
            // Printed after the opening line, so the gains read as belonging to this chest, and
            // then cleared so that the next chest does not repeat them.
            for (const Grant& grant : _grants) {
                Print(grant);
            }
            _grants.clear();
            // With the phase forgotten, the check below reports the new screen's current phase in
            // this same frame.
            _phase.reset();
        }
        if (_phase != screen->CurrentPhase()) {
            _phase = screen->CurrentPhase();
            _frontEnd.Show(kChestLootTopic, PhaseText(*_phase));
        }
    }

private:
    struct Grant {
        int frame;
        std::string text;
    };

    void Follow(GameSaveData* save) {
        if (save == _save) {
            return;
        }
        _save = save;
        // Ends the subscription to the previous save before a new one is made, so its changes no
        // longer arrive here. With no save the list just stays empty.
        _updates.clear();
        if (save != nullptr) {
            _updates = AreaOf<ResourceStorageArea>(*save).SubscribeResourceUpdates(
                std::string(PlayerStorage::kPlayerStorageId), this,
                &ChestLootScreensWatch::OnResourceUpdated);
        }
    }

    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) {
        // Spending and unchanged counts are ignored. A rise from 100 to 250 is reported as "+150",
        // the difference and not the new total.
        if (count <= previous) {
            return;
        }
        Grant grant{_frame, std::string(Runtime::EnumName(type)) + " +"
                                + std::to_string(count - previous) + " in the player's storage ("
                                + placement + ")."};
        if (_shown != nullptr) {
            Print(grant);
        } else {
            _grants.push_back(std::move(grant));
        }
    }

    void Print(const Grant& grant) const { _frontEnd.Show(kChestLootTopic, grant.text); }

    // The logo and the colours the opener dressed the screen in, when it gave any.
    void ShowLook(const ChestLootScreen& screen) const {
        const std::string logo = screen.ShownLogo();
        const std::shared_ptr<ChestLootScreenColorScheme>& scheme = screen.GivenColorScheme();
        // A screen opened without a logo and without colours gives no line about its look, and its
        // decoration is then not reported either.
        if (logo.empty() && !scheme) {
            return;
        }
        // Either part may be missing: without a logo the line begins with "no logo", and without a
        // colour scheme it ends after the logo.
        _frontEnd.Show(kChestLootTopic,
                       (logo.empty() ? std::string("no logo") : "the logo " + logo)
                           + (scheme ? "; the title in " + ColorName(scheme->HeaderTextColor())
                                           + " over a shade of " + ColorName(scheme->ShadeColor())
                                     : std::string())
                           + ".");
        if (const std::string decor = screen.ShownDecor(); !decor.empty()) {
            _frontEnd.Show(kChestLootTopic, "its decoration " + decor + ".");
        }
    }

    const FrontEnd& _frontEnd;
    int _frame = 0;
    // Only compared, to see a new one.
    const ChestLootScreen* _shown = nullptr;
    // Only compared, to notice that another save was loaded; the save itself is reached through
    // Follow's parameter.
    const GameSaveData* _save = nullptr;
    // Empty until the first report for a screen. An empty optional is unequal to every phase, so
    // the first phase is always announced.
    std::optional<ChestLootScreen::Phase> _phase;
    std::deque<Grant> _grants;
    std::vector<Runtime::ScopedSubscription> _updates;
};

}  // namespace

void WatchChestLootScreens(FrontEnd& frontEnd) {
    // The storage subscription is given the watch's raw address, so the watch must not move; the
    // callback's shared pointer keeps it alive in one place.
    auto watch = std::make_shared<ChestLootScreensWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
