/*
 * Reports medals and their screens by polling: five checks run from one per-frame callback, read
 * the medals manager or a screen, and pass a line to FrontEnd::Show when something differs from
 * what was last told. The memory for that is a single MedalsSeen, in which each check uses its own
 * fields. The screen checks reset theirs once their screen is gone, so the next opening is
 * described afresh. Owned and queued medals are compared as sets of names instead, and the first
 * look at them gives only totals.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/effects/shining_rays_controller.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/lottery_and_medals_area.h"
#include "social/medal.h"
#include "social/medal_inventory_slot.h"
#include "social/medals_manager.h"
#include "social/screens/grant_medal_screen.h"
#include "social/screens/medal_preview_screen.h"
#include "social/screens/medals_collection_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The slash keeps id and grade apart: "medal1" at grade 2 gives "medal1/2" and "medal" at grade 12
// gives "medal/12", which would be the same text without it. A medal that changes grade gets a new
// name and so counts as a new one.
std::string MedalGradeName(const std::string& id, int level) {
    return id + "/" + std::to_string(level);
}

// "id/grade" of every owned and every queued medal, as last shown.
struct MedalsSeen {
    std::set<std::string> owned;
    std::set<std::string> pending;
    // False until the medals manager has been read once; until then the medals already there are
    // counted but not announced one by one.
    bool started = false;
    // The grant screen last shown, and whether its entrance was seen to end.
    const GrantMedalScreen* grantScreen = nullptr;
    bool grantAppeared = false;
    // Set when the rays are first seen turning and cleared for the next grant screen, so a later
    // change of speed is not told.
    bool grantRaysTurn = false;
    // The collection screen and the hero screen's medal slot last described.
    const MedalsCollectionScreen* collection = nullptr;
    std::string featuredRow;
    std::string slot;
    // The preview's medal and buttons, and its model, as last described.
    std::string preview;
    std::string previewModel;
};

// "the model Medal_IslandBuilder_0 stands on the page, tilted 15 degrees forward" of a model on
// a screen's holder.
std::string MedalModelLook(const Engine::SceneObject& model, const std::string& where) {
    // The angle is rounded to the nearest whole degree, 14.6 becoming 15, so that tiny changes in
    // the transform do not make a new text for the callers that compare it.
    return "the model " + model.Name() + " stands on " + where + ", tilted "
           + std::to_string(static_cast<int>(std::lround(model.Transform().LocalEulerAngles().x)))
           + " degrees forward";
}

// The preview's model, where a drag turned it and whether the hint to drag shows.
void LookAtPreviewModel(const FrontEnd& frontEnd, const MedalPreviewScreen& screen,
                        MedalsSeen& seen) {
    const MedalPreviewScreen::Views& views = screen.GetViews();
    const Engine::Ref<Engine::SceneObject>& model = screen.ShownModel();
    // Without a model or the root that drags turn there is nothing to describe; the text told last
    // stays as it was, so the same look is not repeated when the model is back.
    if (!model || !views.previewRoot) {
        return;
    }
    // True only when the hint object exists, which is why the text below can read it without
    // asking again.
    const bool hint = views.rotateHint && views.rotateHint->ActiveSelf();
    // Rounding comes before the remainder, so 359.6 degrees becomes 360 and then 0, and the model
    // counts as not turned.
    const int turned =
        static_cast<int>(std::lround(views.previewRoot->Transform().LocalEulerAngles().y)) % 360;
    const std::string shown =
        MedalModelLook(*model, "the page")
        + (turned != 0 ? ", turned " + std::to_string(turned) + " degrees" : std::string())
        + (hint ? "; '" + views.rotateHint->GetComponent<Engine::UI::UIText>()->Text() + "' shows"
                : std::string("; no hint"))
        + ".";
    if (shown != seen.previewModel) {
        seen.previewModel = shown;
        frontEnd.Show("Medal preview", shown);
    }
}

// The preview's medal and the button it offers, whenever either changes.
void LookAtPreviewScreen(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const Engine::Ref<MedalPreviewScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<MedalPreviewScreen>();
    const std::shared_ptr<Medal> medal =
        screen && screen->IsActive() ? screen->GetSelectedMedal() : nullptr;
    // A missing screen, an inactive one and one without a selected medal all end here. Clearing
    // both texts makes the same medal be told again when the preview reopens.
    if (!medal) {
        seen.preview.clear();
        seen.previewModel.clear();
        return;
    }
    const MedalPreviewScreen::Views& views = screen->GetViews();
    const bool unequip = views.unequipButton && views.unequipButton->SceneObject()->ActiveSelf();
    const std::string shown = "'" + views.medalName->Text() + "', " + views.reasonInfo->Text()
                              + ", \"" + views.description->Text() + "\"; "
                              + (unequip ? "'take off' shows" : "'feature' shows") + ".";
    if (shown != seen.preview) {
        seen.preview = shown;
        frontEnd.Show("Medal preview", shown);
    }
    // Runs even when the medal's own text is unchanged, since a drag alters only the model's
    // angle.
    LookAtPreviewModel(frontEnd, *screen, seen);
}

std::string MedalCellName(const std::shared_ptr<Medal>& medal) {
    return medal ? MedalGradeName(medal->Id(), medal->Level()) : "empty";
}

// The collection's grid once it opens, its featured row whenever it changes.
void LookAtCollectionScreen(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const Engine::Ref<MedalsCollectionScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<MedalsCollectionScreen>();
    if (!screen || !screen->IsActive()) {
        seen.collection = nullptr;
        return;
    }
    // The address serves only to tell one opening from the next and is never followed. The grid is
    // therefore described once per opening, and later changes in its cells are not told.
    if (seen.collection != screen.Get()) {
        seen.collection = screen.Get();
        // Forgetting the row here makes the featured medals be told after the grid, even if they
        // match those of the previous opening.
        seen.featuredRow.clear();
        std::string cells;
        int empty = 0;
        for (const auto& cell : screen->Grid().Cells()) {
            // A cell counts as empty both when it has no model and when its model holds no medal.
            const CollectionMedalModel* model = cell->Model();
            if (model == nullptr || !model->Medal) {
                ++empty;
                continue;
            }
            // Each medal brings its own trailing comma, and the count of empty cells closes the
            // list: two medals in three cells read "3 cells: a/1, b/2 (new), 1 empty".
            cells += MedalCellName(model->Medal) + (cell->BadgeShown() ? " (new)" : "") + ", ";
        }
        const auto& views = screen->GetViews();
        frontEnd.Show("Medal collection",
                      std::to_string(screen->Grid().Cells().size()) + " cells: " + cells
                          + std::to_string(empty) + " empty; '"
                          + (views.noMedals && views.noMedals->ActiveSelf() ? "no medals"
                                                                            : "select your medals")
                          + "' shows.");
    }
    std::string row;
    // Bare slots are written out as "empty", so a screen with three of them gives "empty, empty,
    // empty", which differs from the cleared text and is told.
    for (const auto& slot : screen->GetViews().featuredMedalSlots) {
        row += (row.empty() ? "" : ", ") + MedalCellName(slot ? slot->ShownMedal() : nullptr);
    }
    if (row != seen.featuredRow) {
        seen.featuredRow = row;
        frontEnd.Show("Medal collection", "featured: " + row + ".");
    }
}

// The hero screen's medal slot while it shows.
void LookAtMedalSlot(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const auto screens = Loomwork::UI::UIScreenLayout::Screens();
    // The search for the slot object runs only while a screen from the scene named HeroScreen is
    // in the layout; otherwise the slot counts as absent and its text is cleared.
    const bool heroScreenOpen = std::ranges::any_of(
        screens, [](const auto& screen) { return screen->Scene().Name() == "HeroScreen"; });
    const Engine::Ref<MedalInventorySlot> slot =
        heroScreenOpen ? Engine::FindAnyObjectByType<MedalInventorySlot>() : nullptr;
    if (!slot || !slot->SceneObject()->ActiveInHierarchy()) {
        seen.slot.clear();
        return;
    }
    // The sprite's name is added only when there is a sprite, so a featured medal without one
    // still gets its line.
    const std::string shown =
        (slot->ShowsFeaturedMedal()
             ? "shows the first featured medal"
                   + (slot->FeaturedMedalSprite() ? " " + slot->FeaturedMedalSprite()->Name()
                                                  : std::string())
             : std::string("shows its base icon"))
        + (slot->BadgeShown() ? ", a badge for an unseen medal" : "");
    if (shown != seen.slot) {
        seen.slot = shown;
        frontEnd.Show("Medal slot", shown + ".");
    }
}

// What the grant screen shows: its texts once it opens, its prompt once its entrance ends.
void LookAtGrantScreen(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const Engine::Ref<GrantMedalScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<GrantMedalScreen>();
    // A screen that has no medal yet is treated as closed, so its texts are not read before there
    // is something to show.
    if (!screen || !screen->ShownMedal()) {
        seen.grantScreen = nullptr;
        return;
    }
    const GrantMedalScreen::Views& views = screen->GetViews();
    // Views that are not set read as empty text, which keeps the rest of the sentence intact.
    const auto text = [](const Engine::Ref<Engine::UI::UIText>& shown) {
        return shown ? shown->Text() : std::string();
    };
    // A different screen object means a new grant, so both flags start over and the rays and the
    // prompt can be told once more.
    if (seen.grantScreen != screen.Get()) {
        seen.grantScreen = screen.Get();
        seen.grantAppeared = false;
        seen.grantRaysTurn = false;
        frontEnd.Show("Medal grant", text(views.yourRewardHeader) + ": '" + text(views.medalName)
                                         + "', " + text(views.receiveDate) + ", \""
                                         + text(views.description) + "\".");
        if (const Engine::Ref<Engine::SceneObject>& model = screen->MedalModel()) {
            frontEnd.Show("Medal grant",
                          MedalModelLook(*model, "its holder before the rays") + ".");
        }
    }
    // The speed is checked each frame until it is first nonzero, as the rays may start turning
    // after the screen opens.
    if (!seen.grantRaysTurn && views.shiningRays && views.shiningRays->RaysRotationSpeed() != 0) {
        seen.grantRaysTurn = true;
        frontEnd.Show("Medal grant", "the rays behind the medal turn.");
    }
    if (!seen.grantAppeared && screen->AnimationCompleted()) {
        seen.grantAppeared = true;
        frontEnd.Show("Medal grant",
                      "'" + text(views.tapToContinue) + "' shows; the medal swings.");
    }
}

void LookAtMedals(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const Engine::Ref<MedalsManager> manager = MedalsManager::Instance();
    // Until the manager is ready nothing is read and started stays false, so an unfinished load is
    // not mistaken for an empty collection.
    if (!manager || !manager->IsInited()) {
        return;
    }
    std::set<std::string> owned;
    for (const std::shared_ptr<Medal>& medal : manager->PlayerMedals()) {
        const std::string name = MedalGradeName(medal->Id(), medal->Level());
        owned.insert(name);
        // The comparison is with the previous look, not with the set being filled. A medal that
        // leaves and later returns is announced again, because the remembered set is replaced on
        // each look.
        if (seen.started && !seen.owned.contains(name)) {
            frontEnd.Show("Medals",
                          "'" + medal->Id() + "' grade " + std::to_string(medal->Level())
                              + " joins the collection ("
                              + (medal->IsEquipped()
                                     ? "featured in slot " + std::to_string(medal->SlotId())
                                     : std::string("not featured"))
                              + ").");
        }
    }
    std::set<std::string> pending;
    for (const MedalSaveData& record : manager->PendingMedals()) {
        const std::string name = MedalGradeName(record.Id, record.Level);
        pending.insert(name);
        // A queued medal is told on entering the queue; leaving it brings no line here, but the
        // owned loop speaks if the medal has joined the collection.
        if (seen.started && !seen.pending.contains(name)) {
            frontEnd.Show("Medals", "'" + record.Id + "' grade " + std::to_string(record.Level)
                                        + " waits until no screen is open.");
        }
    }
    // Two records with the same id and grade share one name, so these totals count distinct names.
    if (!seen.started) {
        frontEnd.Show("Medals", std::to_string(owned.size()) + " owned, "
                                    + std::to_string(pending.size()) + " waiting.");
    }
    // Replaced only after both loops have compared against the old sets; moving them earlier would
    // make nothing look new.
    seen.owned = std::move(owned);
    seen.pending = std::move(pending);
    seen.started = true;
}

}  // namespace

void WatchMedals(FrontEnd& frontEnd) {
    // The callback owns the memory through a shared pointer, so it lasts after this function
    // returns and is the same on each frame.
    auto seen = std::make_shared<MedalsSeen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        LookAtMedals(frontEnd, *seen);
        LookAtGrantScreen(frontEnd, *seen);
        LookAtCollectionScreen(frontEnd, *seen);
        LookAtPreviewScreen(frontEnd, *seen);
        LookAtMedalSlot(frontEnd, *seen);
    });
}

}  // namespace Game
