/*
 * Tells when a screen opens or closes, by subscribing to the layout's two events and handing the
 * subscriptions to the front end to keep. In verbose detail an opening also carries the placement,
 * read from the layout's list during the event.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The newest listed screen's place among the screens, which the layout gives it as it opens.
std::string Placement() {
    const auto screens = Loomwork::UI::UIScreenLayout::Screens();
    // With no screen listed the placement is empty, so the line still reads well and back() is not
    // called on an empty list.
    if (screens.empty()) {
        return {};
    }
    const auto& newest = screens.back();
    return " (scene " + newest->Scene().Name() + ", sorting order "
           + std::to_string(newest->Order()) + ", " + std::to_string(screens.size()) + " open)";
}

}  // namespace

void WatchScreens(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        const std::string name(screen->Name());
        // The detail is asked at each opening, so a changed level applies from the next screen on.
        if (frontEnd.Detail() == FrontEndDetail::Verbose) {
            frontEnd.Show("Screen", name + " opens" + Placement() + ".", FrontEndDetail::Verbose);
        } else {
            frontEnd.Show("Screen", name + " opens.");
        }
    }));
    frontEnd.Keep(UIScreenLayout::ScreenClosing().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        frontEnd.Show("Screen", std::string(screen->Name()) + " closes.");
    }));
}

}  // namespace Game
