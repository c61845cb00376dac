/*
 * Reports the store on the front end: purchases through a subscription, the rest by a per-frame
 * check. The check waits for a newly found store to become active, describes it once and remembers
 * it as seen. On later frames it follows the side buttons, looks for the list being laid out again
 * and notices when the store is gone. The helpers above it read the store's object tree and build
 * the sentences. The order of the steps within a frame matters, because several of them compare
 * the current screen with the remembered one before that is replaced.
 */
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/banner_layout_helpers.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/enum_traits.h"
#include "store/screen/store_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The store's buttons that come and go, with what the player reads of each.
struct StoreSideButton {
    // Has to equal the scene object's name exactly, as the search compares the two in full.
    const char* name;
    const char* shown;
    const char* hidden;
};

// The order is shared with the sideShown flags in WatchStoreScreen, which are matched to these
// entries by index.
constexpr std::array<StoreSideButton, 3> kStoreSideButtons{
    StoreSideButton{"StoreNoAdsButton", "the no-ads button shows.", "the no-ads button hides."},
    StoreSideButton{"StoreVipButton", "the VIP button shows.", "the VIP button hides."},
    StoreSideButton{"StoreMinerVipButton", "the miner VIP button shows.",
                    "the miner VIP button hides."}};

// A button counts as shown when a rectangle of that name turns up among the store's children. No
// visibility flag is read here, so whatever the search leaves out counts as hidden.
bool StoreShowsObject(const StoreScreen& screen, const char* name) {
    for (const auto& object :
         screen.SceneObject()->GetComponentsInChildren<Engine::UI::RectTransform>()) {
        if (object->SceneObject()->Name() == name) {
            return true;
        }
    }
    return false;
}

// The room the store keeps for the ad banner: its list's spacer at the end and its buttons' row.
std::string StoreBannerRoom(const StoreScreen& screen) {
    // Heights of all placements that have a layout element are added up; with none, the room reads
    // 0. The cast below cuts off the fraction, so 149.9 gives 149, while the row's position is
    // rounded.
    float room = 0;
    for (const auto& placement : screen.SceneObject()->GetComponentsInChildren<BannerPlacement>()) {
        if (const auto element =
                placement->SceneObject()->GetComponent<Engine::UI::LayoutElement>()) {
            room += element->PreferredHeight();
        }
    }
    std::string text =
        "the list ends in " + std::to_string(static_cast<int>(room)) + " of room for the ad banner";
    for (const auto& row : screen.SceneObject()->GetComponentsInChildren<ButtonsContainer>()) {
        if (const auto rect = row->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            // Large enough for any finite float: the words take 22 characters, the largest value
            // 39 digits and a sign, and the terminator one more, 63 in all.
            char at[64];
            std::snprintf(at, sizeof at, ", its buttons' row at %.0f",
                          static_cast<double>(rect->AnchoredPosition().y));
            text += at;
        }
    }
    return text + ".";
}

// How the store's canvas stands once its rotation handler has reset its world rotation.
std::string StoreCanvasRotation(const StoreScreen& screen) {
    std::string text;
    // With no handler below the store the text stays empty, and the caller then shows no line
    // about the canvas.
    for (const auto& handler :
         screen.SceneObject()->GetComponentsInChildren<CanvasRotationHandler>()) {
        const Engine::Transform& canvas = handler->Transform();
        if (canvas.Rotation() == Engine::Quaternion::Identity()) {
            text += "its canvas set upright as it opened.";
            continue;
        }
        const Engine::Vector3 angles = canvas.EulerAngles();
        char line[96];
        std::snprintf(line, sizeof line, "its canvas left turned %.0f, %.0f, %.0f as it opened.",
                      static_cast<double>(angles.x), static_cast<double>(angles.y),
                      static_cast<double>(angles.z));
        text += line;
    }
    return text;
}

// Whether a recent forced layout pass ran over the rectangle.
bool WasRebuilt(const Engine::Ref<Engine::UI::RectTransform>& rect) {
    for (const auto& rebuilt : Engine::UI::LayoutRebuilder::ForcedRebuilds()) {
        // Compares the refs themselves, so a rebuild of a parent or child rectangle does not
        // count.
        if (rebuilt == rect) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The store as it stands open (where it was opened from, the section it snapped to, each
// section's cards with their prices and contents), its no-ads and VIP buttons as they show and
// hide, the room it keeps for the ad banner, each purchase made there, and its closing.
void WatchStoreScreen(FrontEnd& frontEnd) {
    // Purchases are told as the event is raised, whatever the per-frame check is doing. The front
    // end is handed the subscription to keep.
    frontEnd.Keep(StoreScreen::Bought().Subscribe([&frontEnd](const StoreScreenCard& card) {
        frontEnd.Show("Store", "bought " + card.ContainerId + " for " + card.Price + ": "
                                   + card.Content + ".");
    }));
    // The captured values are the check's memory between frames, hence the mutable lambda: the
    // store last described, whether its closing is still to be told, the list awaiting a new
    // layout, and the side buttons as last seen.
    frontEnd.EachFrame([&frontEnd, seen = Engine::Ref<StoreScreen>(), open = false,
                        list = Engine::Ref<Engine::UI::RectTransform>(),
                        sideShown = std::array<bool, kStoreSideButtons.size()>{}]() mutable {
        Engine::Ref<StoreScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>();
        // A new store that is not yet active is left for a later frame, before anything is
        // remembered about it. One already seen passes in any state, so its buttons are followed
        // while it closes.
        if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
            return;
        }
        if (screen) {
            for (std::size_t i = 0; i < kStoreSideButtons.size(); ++i) {
                const StoreSideButton& button = kStoreSideButtons[i];
                const bool shown = StoreShowsObject(*screen, button.name);
                // The second condition tells the buttons a new store opens with, even where the
                // flag kept from the previous store is already true.
                if (shown != sideShown[i] || (screen != seen && shown)) {
                    frontEnd.Show("Store", shown ? button.shown : button.hidden);
                }
                sideShown[i] = shown;
            }
        }
        // Runs before list is filled further down, so the first look for a rebuild comes a frame
        // after the store was described. Emptying list makes the line appear once for each
        // opening.
        if (list && WasRebuilt(list)) {
            frontEnd.Show("Store",
                          "its list laid out again the frame after its banner room was set.");
            list = {};
        }
        // Also true when another store has taken the place of the seen one; the old one's closing
        // is then told before the new one's opening.
        if (open && screen != seen) {
            open = false;
            list = {};
            frontEnd.Show("Store", "closed.");
        }
        if (!screen || screen == seen) {
            return;
        }
        // Remembered before the early return below, so a store that sells nothing is also told
        // once, and its closing follows.
        seen = screen;
        open = true;
        if (!screen->Stays()) {
            frontEnd.Show("Store", "it sells nothing for '" + screen->Params().SnapTo.value_or("")
                                       + "' and closes unbought.");
            return;
        }
        std::string at = "the top";
        if (screen->SnappedSection() != StoreSectionType::None) {
            at = std::string(Runtime::EnumName(screen->SnappedSection()))
                 + (screen->SnappedContainer().empty() ? ""
                                                       : " (" + screen->SnappedContainer() + ")");
        }
        std::string cards;
        StoreSectionType section = StoreSectionType::None;
        for (const StoreScreenCard& card : screen->Cards()) {
            // A heading is written when the section changes from one card to the next, giving "A:
            // c1, c2; B: c3". Cards of one section have to stand together, or its heading is
            // repeated.
            if (card.Section != section) {
                section = card.Section;
                cards += std::string(cards.empty() ? "" : "; ")
                         + std::string(Runtime::EnumName(section)) + ": ";
            } else {
                cards += ", ";
            }
            cards += card.ContainerId + " "
                     + (card.Price.empty() ? "not sold" : "for " + card.Price) + " (" + card.Content
                     + ")";
        }
        frontEnd.Show("Store", "opened from " + screen->Params().ActionSource + " at " + at + "; "
                                   + cards + ".");
        frontEnd.Show("Store", StoreBannerRoom(*screen));
        if (const std::string rotation = StoreCanvasRotation(*screen); !rotation.empty()) {
            frontEnd.Show("Store", rotation);
        }
        // If there are several helpers, the last one's rectangle is watched. With none, list stays
        // empty and the rebuild check is skipped.
        for (const auto& helper :
             screen->SceneObject()->GetComponentsInChildren<CanvasRebuildHelper>()) {
            list = helper->SceneObject()->GetComponent<Engine::UI::RectTransform>();
        }
    });
}

}  // namespace Game
