#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/world_control_button.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {

namespace {

struct ShownButton {
    Engine::Ref<Engine::SceneObject> button;
    // "GetOnBoatButton over BoatLanding"
    std::string text;
};

}  // namespace

// A world button shows when it pops up over its object, and goes once it is back in its pool
// (inactive) or destroyed.
void WatchWorldButtons(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::vector<ShownButton>>();
    frontEnd.Keep(WorldControlButtonShown().Subscribe(
        [&frontEnd, shown](Engine::SceneObject& button, Engine::SceneObject* anchor) {
            std::string text = button.Name() + (anchor ? " over " + anchor->Name() : "");
            frontEnd.Show("World button", text + " shows.");
            std::erase_if(*shown,
                          [&](const ShownButton& each) { return each.button.Get() == &button; });
            shown->push_back({Engine::Ref<Engine::SceneObject>::From(&button), std::move(text)});
        }));
    frontEnd.EachFrame([&frontEnd, shown] {
        std::erase_if(*shown, [&](const ShownButton& each) {
            if (each.button && each.button->ActiveInHierarchy()) {
                return false;
            }
            frontEnd.Show("World button", each.text + " goes.");
            return true;
        });
    });
}

}  // namespace Game
