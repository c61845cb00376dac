// The museum's fossil recycler as the player sees it: the fossil tiles with their counts, the
// picked fossil with what one recycle takes, the chest's progress, the button under the pick
// (recycle, help or the countdown, read once as it shows), the help bubble and a recycle's poof
// and sparks. Each is told when it changes.
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_poof_fx.h"
#include "island_screens/fossil_decomposition_section.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kFossilRecyclerTopic = "Fossil recycler";

// The last look at the section, kept so that only differences are told. `state` starts empty,
// which no text from RecyclerState equals, so the first look at a section tells its state.
struct RecyclerSeen {
    std::string state;
    bool countdown = false;
    bool bubble = false;
    // The effects' counts at the last look; -1 before the first, which only takes them in.
    int poofEmitted = -1;
    int sparksLaunched = -1;
};

// Builds the whole state as one sentence, which LookAtRecycler compares with the last one. The
// countdown's text is left out on purpose of that comparison: only the fact that it shows is
// included, so a ticking timer does not repeat the sentence.
std::string RecyclerState(const FossilDecompositionSection& section) {
    std::string tiles;
    for (const auto& tile : section.Tiles()) {
        tiles += (tiles.empty() ? "" : ", ") + Runtime::EnumName(tile->GetResourceType()) + " "
                 + std::to_string(tile->ShownCount());
    }
    std::string shown = "the list holds " + (tiles.empty() ? std::string("no fossils") : tiles);
    const FossilDecompositionSelectionSlot* slot =
        section.Panel() ? section.Panel()->Slot().Get() : nullptr;
    // All three conditions are needed: the slot may be null, it may have no resource selected, and
    // the picked fossil, whose count is read below, may be absent. Failing one of them reads as
    // "nothing picked".
    if (slot != nullptr && slot->CurrentSelected() != ResourceType::None && slot->PickedFossil()) {
        shown += "; " + Runtime::EnumName(slot->CurrentSelected()) + " picked, "
                 + std::to_string(slot->PickedFossil()->ShownCount()) + " to recycle";
    } else {
        shown += "; nothing picked";
    }
    shown += "; the chest's bar at " + section.ProgressText();
    if (slot != nullptr) {
        // At most one button is named, with the countdown ahead of recycle and recycle ahead of
        // help. If none shows, nothing is added.
        shown += slot->ShowsCountdown()       ? "; the countdown button shows"
                 : slot->ShowsRecycleButton() ? "; the recycle button shows"
                 : slot->ShowsHelpButton()    ? "; the help button shows"
                                              : "";
    }
    return shown + ".";
}

// Both effects are noticed by counts that grow, so a burst is the difference between two looks. If
// the poof's count goes from 12 to 20, 8 sparks are told; if the first look finds 12, the stored
// -1 keeps it silent and 12 becomes the baseline.
void TellEffects(const FrontEnd& frontEnd, const FossilDecompositionSelectionSlot& slot,
                 RecyclerSeen& seen) {
    const auto& poof = slot.PoofFx();
    const int emitted = poof && poof->Particles() ? poof->Particles()->EmittedCount() : 0;
    if (seen.poofEmitted >= 0 && emitted > seen.poofEmitted) {
        frontEnd.Show(kFossilRecyclerTopic, "the recycle poof bursts "
                                                + std::to_string(emitted - seen.poofEmitted)
                                                + " sparks.");
    }
    // Stored even when the count fell or the effect is missing and counts as 0, so the next rise
    // is measured from the current value.
    seen.poofEmitted = emitted;
    const auto& fly = slot.FlyToPointFx();
    const int launched = fly ? fly->Particles().LaunchedCount() : 0;
    if (seen.sparksLaunched >= 0 && launched > seen.sparksLaunched) {
        frontEnd.Show(kFossilRecyclerTopic, std::to_string(launched - seen.sparksLaunched)
                                                + " sparks fly to the chest's bar.");
    }
    seen.sparksLaunched = launched;
}

void LookAtRecycler(const FrontEnd& frontEnd, RecyclerSeen& seen) {
    const auto museum = Loomwork::UI::UIScreenLayout::FindScreen<MuseumScreen>();
    Engine::Ref<FossilDecompositionSection> section;
    if (museum && museum->IsActive()) {
        for (const MuseumScreen::TabsSections& record : museum->Tabs()) {
            // A tab counts only if its section is of this type and active in the hierarchy. The
            // loop runs on after a match, so the last matching tab would win.
            if (const auto found = record.Section.As<FossilDecompositionSection>();
                found && found->SceneObject()->ActiveInHierarchy()) {
                section = found;
            }
        }
    }
    if (!section) {
        // Forgetting everything makes the next showing tell its state afresh, and puts the effect
        // counts back to -1 so that older sparks are not told as new.
        seen = {};
        return;
    }
    const std::string state = RecyclerState(*section);
    if (state != seen.state) {
        frontEnd.Show(kFossilRecyclerTopic, state);
        seen.state = state;
    }
    const FossilDecompositionSelectionSlot* slot =
        section->Panel() ? section->Panel()->Slot().Get() : nullptr;
    const bool countdown = slot != nullptr && slot->ShowsCountdown();
    // The text is read only on the change from hidden to shown. Storing the flag afterwards, also
    // when it is false, lets a later countdown be read again.
    if (countdown && !seen.countdown) {
        frontEnd.Show(kFossilRecyclerTopic,
                      "the countdown reads \"" + slot->CountdownText() + "\".");
    }
    seen.countdown = countdown;
    if (slot != nullptr) {
        TellEffects(frontEnd, *slot, seen);
    }
    const bool bubble = section->ShowsHelpBubble();
    // The stored value starts as false, so a bubble already up at the first look is told. If the
    // section goes away with its bubble up, the reset above drops it without a message.
    if (bubble != seen.bubble) {
        frontEnd.Show(kFossilRecyclerTopic,
                      bubble ? "the help bubble shows." : "the help bubble goes.");
        seen.bubble = bubble;
    }
}

}  // namespace

void WatchFossilRecycler(FrontEnd& frontEnd) {
    auto seen = std::make_shared<RecyclerSeen>();
    frontEnd.EachFrame([&frontEnd, seen] { LookAtRecycler(frontEnd, *seen); });
}

}  // namespace Game
