#include <array>
#include <cstddef>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "store/screen/store_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The store's buttons that come and go, with what the player reads of each.
struct StoreSideButton {
    const char* name;
    const char* shown;
    const char* hidden;
};

constexpr std::array<StoreSideButton, 3> kStoreSideButtons{
    StoreSideButton{"StoreNoAdsButton", "the no-ads button shows.", "the no-ads button hides."},
    StoreSideButton{"StoreVipButton", "the VIP button shows.", "the VIP button hides."},
    StoreSideButton{"StoreMinerVipButton", "the miner VIP button shows.",
                    "the miner VIP button hides."}};

bool StoreShowsObject(const StoreScreen& screen, const char* name) {
    for (const auto& object :
         screen.SceneObject()->GetComponentsInChildren<Engine::UI::RectTransform>()) {
        if (object->SceneObject()->Name() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The store as it stands open (where it was opened from, the section it snapped to, each
// section's cards with their prices and contents), its no-ads and VIP buttons as they show and
// hide, each purchase made there, and its closing.
void WatchStoreScreen(FrontEnd& frontEnd) {
    frontEnd.Keep(StoreScreen::Bought().Subscribe([&frontEnd](const StoreScreenCard& card) {
        frontEnd.Show("Store", "bought " + card.ContainerId + " for " + card.Price + ": "
                                   + card.Content + ".");
    }));
    frontEnd.EachFrame([&frontEnd, seen = Engine::Ref<StoreScreen>(), open = false,
                        sideShown = std::array<bool, kStoreSideButtons.size()>{}]() mutable {
        Engine::Ref<StoreScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<StoreScreen>();
        if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
            return;
        }
        if (screen) {
            for (std::size_t i = 0; i < kStoreSideButtons.size(); ++i) {
                const StoreSideButton& button = kStoreSideButtons[i];
                const bool shown = StoreShowsObject(*screen, button.name);
                if (shown != sideShown[i] || (screen != seen && shown)) {
                    frontEnd.Show("Store", shown ? button.shown : button.hidden);
                }
                sideShown[i] = shown;
            }
        }
        if (open && screen != seen) {
            open = false;
            frontEnd.Show("Store", "closed.");
        }
        if (!screen || screen == seen) {
            return;
        }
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
    });
}

}  // namespace Game
