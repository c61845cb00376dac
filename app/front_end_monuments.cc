// The museum and the monuments as the player sees them: the museum's button and its badge, the
// museum's grid (each cell's monument, state and level) and its first-visit card, the collection's
// card under the arrows with its fossil counters and the action under it, and the screen of a
// monument standing in the world with its price. Each is told when it changes. The stage number
// over a multi-stage building as it is shown, and each new stage with its bounce.
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/settlement_control_button.h"
#include "buildings/unlimited_unlockable_stage_view.h"
#include "island_screens/monument_blueprint_screen.h"
#include "island_screens/monument_collection_screen.h"
#include "island_screens/monument_settlement_notification.h"
#include "island_screens/museum_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

using Loomwork::UI::UIScreenLayout;

constexpr const char* kMuseum = "Museum";
constexpr const char* kCollection = "Monument collection";
constexpr const char* kMonument = "Monument screen";

// A missing model and the None type read alike. Otherwise the level stands against its maximum, as
// in "at level 2/5", and the badge comes last.
std::string Cell(const MuseumMonumentView& cell) {
    const std::shared_ptr<MuseumMonumentModel>& model = cell.Model();
    if (!model || model->Type() == MonumentType::None) {
        return "an empty cell";
    }
    return Runtime::EnumName(model->Type()) + " " + Runtime::EnumName(model->State()) + " at level "
           + std::to_string(model->Level()) + "/" + std::to_string(model->MaxLevel())
           + (cell.ShowsBadge() ? " with a badge" : "");
}

std::string Grid(const MuseumScreen& museum) {
    // Answers with the first tab that is a MuseumTab and has a grid; sections of other kinds and
    // tabs without a grid are passed over.
    for (const MuseumScreen::TabsSections& record : museum.Tabs()) {
        const auto tab = record.Section.As<MuseumTab>();
        if (!tab || !tab->Grid()) {
            continue;
        }
        std::string cells;
        int count = 0;
        for (const auto& cell : tab->Grid()->Cells()) {
            // Inactive cells are neither listed nor counted. If none is active the text is still
            // "0 cells: ", so the result is never empty.
            if (cell && cell->SceneObject()->ActiveSelf()) {
                cells += (count++ == 0 ? "" : ", ") + Cell(*cell);
            }
        }
        return std::to_string(count) + " cells: " + cells;
    }
    return "no grid";
}

// Each counter gives its type, then its text if it has any, then the missing mark: a missing
// counter reading 2/5 ends in " 2/5 (missing)".
std::string Fossils(const MonumentResourcePanel& panel) {
    std::string shown;
    for (const auto& counter : panel.ShownCounters()) {
        shown += (shown.empty() ? "" : ", ") + Runtime::EnumName(counter->Type())
                 + (counter->CounterText().empty() ? "" : " " + counter->CounterText())
                 + (counter->IsMissing() ? " (missing)" : "");
    }
    return shown.empty() ? std::string("no fossils") : shown;
}

// Level and bonus are read only while the card shows its crafted texts; otherwise the blueprint is
// called not crafted. A card without a descriptor starts with "no card" but still gives its name
// text.
std::string Card(const MonumentBlueprintItem& card) {
    const MonumentDescriptor* descriptor = card.Descriptor();
    return (descriptor != nullptr ? Runtime::EnumName(descriptor->Type()) : std::string("no"))
           + " card \"" + card.NameText() + "\""
           + (card.ShowsCraftedTexts() ? ", " + card.LevelText() + ", " + card.BonusText()
                                       : std::string(", blueprint not crafted"))
           + (card.ShowsMaxLevel() ? ", at its top level" : "");
}

// What the collection shows now, as one line.
std::string Collection(MonumentCollectionScreen& screen, const MonumentResourcePanel* panel) {
    // Without a section or carousel the result is empty. It equals the cleared memory in
    // LookAtCollection, so a screen that opens before its carousel is there shows nothing yet.
    const Engine::Ref<MonumentsSection>& section = screen.Section();
    if (!section || !section->Carousel()) {
        return {};
    }
    const auto card = section->Carousel()->GetCurrentHolder();
    if (!card) {
        return "no monument to show.";
    }
    // The first action that applies wins, in this order: craft, crafted, need fossils. The price
    // is read only when the craft action is showing.
    std::string action = section->ShowsCraft()         ? "Craft for " + section->PriceText()
                         : section->ShowsCrafted()     ? std::string("Show where it stands")
                         : section->ShowsNeedFossils() ? std::string("Find fossils")
                                                       : std::string("no action");
    // The two empty cases differ: "fossils none" means there is no panel, "fossils no fossils" a
    // panel without shown counters.
    return "the " + Card(*card) + "; fossils " + (panel ? Fossils(*panel) : std::string("none"))
           + "; " + action + ".";
}

// What was last told, kept between frames. The defaults stand for nothing on show, so whatever is
// already open on the first look is told as new.
struct MonumentsSeen {
    bool museumButton = false;
    bool museumBadge = false;
    std::string grid;
    bool tutorial = false;
    std::string collection;
    std::string monument;
};

void LookAtMuseumButton(const FrontEnd& frontEnd, MonumentsSeen& seen) {
    bool floats = false;
    bool badge = false;
    // One trigger with a control button is enough for the button to count as floating. A button
    // without a notification component leaves the badge value as it was.
    for (const auto& museum : Engine::FindObjectsByType<SettlementMuseumTrigger>()) {
        if (const Engine::Ref<SettlementControlButton>& button = museum->ControlButton()) {
            floats = true;
            if (const auto notification =
                    button->SceneObject()->GetComponent<MonumentSettlementNotification>()) {
                badge = notification->ShowsBadge();
            }
        }
    }
    if (floats != seen.museumButton) {
        frontEnd.Show(kMuseum,
                      floats ? "the museum's button floats over it." : "the museum's button goes.");
    }
    // A badge change is told only while the button floats, so a button that goes takes its badge
    // along without a second line.
    if (floats && badge != seen.museumBadge) {
        frontEnd.Show(kMuseum, badge ? "the museum's button shows its badge."
                                     : "the museum's button shows no badge.");
    }
    seen.museumButton = floats;
    // Stored as false once the button is gone. If it returns with a badge, both the button and the
    // badge are told again; if it returns without one, only the button is.
    seen.museumBadge = floats && badge;
}

void LookAtMuseum(const FrontEnd& frontEnd, MonumentsSeen& seen) {
    const auto museum = UIScreenLayout::FindScreen<MuseumScreen>();
    if (!museum || !museum->IsActive()) {
        // Closing the museum forgets both the grid and the card, so the next visit tells them
        // again. A card still up at that moment gets no "goes" line.
        seen.grid.clear();
        seen.tutorial = false;
        return;
    }
    const std::string grid = Grid(*museum);
    if (grid != seen.grid) {
        frontEnd.Show(kMuseum, "the grid holds " + grid + ".");
        seen.grid = grid;
    }
    const bool tutorial = museum->Tutorial() && museum->Tutorial()->IsShown();
    // The card's text is read only as the card appears; a description that changes while the card
    // stays up is not told.
    if (tutorial && !seen.tutorial) {
        frontEnd.Show(kMuseum,
                      "the tutorial card reads \"" + museum->Tutorial()->Description() + "\".");
    } else if (!tutorial && seen.tutorial) {
        frontEnd.Show(kMuseum, "the tutorial card goes.");
    }
    seen.tutorial = tutorial;
}

void LookAtCollection(const FrontEnd& frontEnd, MonumentsSeen& seen) {
    const auto collection = UIScreenLayout::FindScreen<MonumentCollectionScreen>();
    if (!collection || !collection->IsActive()) {
        seen.collection.clear();
        return;
    }
    const Engine::Ref<MonumentsSection>& section = collection->Section();
    // The panel comes from the carousel, and stays null when the section or carousel is missing.
    // Collection and this function both check for that.
    const MonumentResourcePanel* panel =
        section && section->Carousel() ? section->Carousel()->ResourcePanel().Get() : nullptr;
    const std::string shown = Collection(*collection, panel);
    if (shown != seen.collection) {
        frontEnd.Show(kCollection, shown);
        seen.collection = shown;
    }
}

void LookAtMonument(const FrontEnd& frontEnd, MonumentsSeen& seen) {
    const auto screen = UIScreenLayout::FindScreen<MonumentBlueprintScreen>();
    // A screen without its card counts as closed, because the text below dereferences the card.
    if (!screen || !screen->IsActive() || !screen->Card()) {
        seen.monument.clear();
        return;
    }
    const MonumentResourcePanel* panel = screen->ResourcePanel().Get();
    // An upgrade on offer takes precedence over the lack of fossils, and only then is the price
    // read.
    const std::string action = screen->ShowsUpgrade() ? "Upgrade for " + screen->PriceText()
                               : screen->ShowsNotEnoughFossils() ? std::string("Find fossils")
                                                                 : std::string("no button");
    const std::string shown = "the " + Card(*screen->Card()) + "; fossils "
                              + (panel ? Fossils(*panel) : std::string("none")) + "; " + action
                              + ".";
    if (shown != seen.monument) {
        frontEnd.Show(kMonument, shown);
        seen.monument = shown;
    }
}

// A stage view's update as the player sees it: its label takes the new stage when it redraws
// (a frame later, or once it is enabled), so an update waits for its label's text to change.
struct StageUpdate {
    // Checked before each use, as the view can go while its update is still waiting.
    Engine::Ref<UnlimitedUnlockableStageView> view;
    // The label's text when the update came in, or empty if there was no label. Any different text
    // counts as the redraw.
    std::string before;
    bool bounced = false;
};

Engine::Ref<Engine::UI::RichTextLabel> StageLabel(const UnlimitedUnlockableStageView& view) {
    const auto& text = view.StageText();
    return text ? text->MainComponent() : Engine::Ref<Engine::UI::RichTextLabel>();
}

// The building is the view's parent.
std::string StageBuilding(const UnlimitedUnlockableStageView& view) {
    // A view without a parent gives its own name instead.
    const Engine::Transform* building = view.Transform().Parent();
    return building ? building->SceneObject()->Name() : view.SceneObject()->Name();
}

// 'Level_BigMonument_1 reads "Stage 2", with a bounce.' once the label shows it.
void LookAtStageViews(FrontEnd& frontEnd, std::vector<StageUpdate>& updates) {
    // The predicate also does the showing: returning true drops the update, so each one is told at
    // most once. An update whose view is gone is dropped silently.
    std::erase_if(updates, [&frontEnd](const StageUpdate& update) {
        if (!update.view) {
            return true;
        }
        const Engine::Ref<Engine::UI::RichTextLabel> label = StageLabel(*update.view);
        // The update keeps waiting while the label is missing or unchanged. Two updates of one
        // view before a redraw share the same old text: if "Stage 1" goes straight to "Stage 3",
        // both finish on that frame and both read "Stage 3".
        if (!label || label->Text() == update.before) {
            return false;
        }
        frontEnd.Show("Stage view", StageBuilding(*update.view) + " reads \"" + label->Text() + "\""
                                        + (update.bounced ? ", with a bounce." : "."));
        return true;
    });
}

}  // namespace

void WatchMonuments(FrontEnd& frontEnd) {
    // Shared by the subscription, which adds updates, and the frame callback, which removes them.
    // The shared pointer keeps the list alive for as long as either callback exists.
    auto updates = std::make_shared<std::vector<StageUpdate>>();
    frontEnd.Keep(UnlimitedUnlockableStageView::Updated().Subscribe(
        [&frontEnd, updates](const UnlimitedUnlockableStageView& view, int stage, bool bounced) {
            // Told at once instead of being queued, since there is no new stage text to wait for.
            if (stage < 1) {
                frontEnd.Show("Stage view", StageBuilding(view) + " shows no stage.");
                return;
            }
            const Engine::Ref<Engine::UI::RichTextLabel> label = StageLabel(view);
            // The callback receives only a const reference, so the component is looked up again to
            // get a Ref that can be kept and tested on later frames. The old text must be taken
            // here, before the label redraws, or the change would go unnoticed.
            updates->push_back({view.SceneObject()->GetComponent<UnlimitedUnlockableStageView>(),
                                label ? label->Text() : std::string(), bounced});
        }));
    auto seen = std::make_shared<MonumentsSeen>();
    // The front end is captured by reference, so it must outlive this callback. Each look touches
    // its own part of the memory, so their order affects only the order of lines within a frame.
    frontEnd.EachFrame([&frontEnd, seen, updates] {
        LookAtStageViews(frontEnd, *updates);
        LookAtMuseumButton(frontEnd, *seen);
        LookAtMuseum(frontEnd, *seen);
        LookAtCollection(frontEnd, *seen);
        LookAtMonument(frontEnd, *seen);
    });
}

}  // namespace Game
