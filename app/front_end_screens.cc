#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void WatchScreens(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        frontEnd.Show("Screen", std::string(screen->Name()) + " opens.");
    }));
    frontEnd.Keep(UIScreenLayout::ScreenClosing().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        frontEnd.Show("Screen", std::string(screen->Name()) + " closes.");
    }));
}

}  // namespace Game
