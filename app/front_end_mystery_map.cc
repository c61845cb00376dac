// The mystery map's notice as the player sees it: the pieces of the map shown as it opens, and
// the ok button as it comes up (at once after the entrance, or once the newest piece is in
// place). Looked at after each frame.
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "island_screens/mystery_map_info_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kMap = "Mystery map";

struct MysteryMapSeen {
    const MysteryMapInfoScreen* screen = nullptr;
    bool okShown = false;
};

int PiecesShown(const MysteryMapInfoScreen& screen) {
    int shown = 0;
    for (const auto& piece : screen.MapPieces()) {
        if (piece && piece->SceneObject()->ActiveSelf()) {
            ++shown;
        }
    }
    return shown;
}

}  // namespace

void WatchMysteryMap(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    auto seen = std::make_shared<MysteryMapSeen>();
    frontEnd.Keep(
        UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd, seen](Runtime::TypeKey type) {
            const auto screen = UIScreenLayout::FindScreen<MysteryMapInfoScreen>();
            if (type != Runtime::TypeOf<MysteryMapInfoScreen>() || !screen) {
                return;
            }
            seen->screen = screen.Get();
            seen->okShown = false;
            frontEnd.Show(kMap, "the notice shows " + std::to_string(PiecesShown(*screen)) + " of "
                                    + std::to_string(screen->MapPieces().size()) + " pieces.");
        }));
    frontEnd.EachFrame([&frontEnd, seen] {
        const auto screen = UIScreenLayout::FindScreen<MysteryMapInfoScreen>();
        if (!screen || screen.Get() != seen->screen) {
            seen->screen = nullptr;
            return;
        }
        if (!seen->okShown && screen->IsOkButtonShown()) {
            seen->okShown = true;
            frontEnd.Show(kMap, "the notice's ok button shows.");
        }
    });
}

}  // namespace Game
