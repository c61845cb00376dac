/*
 * Opens the welcome-back screen for whoever enters the sign and records the gift on the island
 * once a screen that gave it closes. Two nested callbacks do this: the one passed to Show receives
 * the screen and subscribes the other to its closing.
 */
#include "hero_screens/loot/welcome_back_screen_trigger.h"

#include <memory>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

std::string WelcomeBackScreenTrigger::IslandId() const {
    return SceneObject()->Scene().Name();
}

void WelcomeBackScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    const std::shared_ptr<IslandsArea> islands = CurrentSaveArea<IslandsArea>();
    // The flag covers the time between Show and its callback; the lookup covers a screen that is
    // already open, whichever sign opened it.
    if (!islands || _screenShowing
        || Loomwork::UI::UIScreenLayout::FindScreen<WelcomeBackScreen>()) {
        return;
    }
    std::string island = IslandId();
    if (islands->GetIslandWelcomeBackWasGivenValue(island)) {
        return;
    }
    _screenShowing = true;
    WelcomeBackScreen::Show(
        WelcomeBackParameters{.WelcomeBackData = _welcomeBackData}, {}, false, {},
        [self = Engine::Ref<WelcomeBackScreenTrigger>::From(this),
         island = std::move(island)](WelcomeBackScreen& screen) {
            // The sign can be gone by the time the screen arrives, so it is held by reference and
            // tested. The island's name is captured by value, which lets the closing handler write
            // the record without the sign.
            if (self) {
                self->_screenShowing = false;
            }
            // The screen gives before it closes, so its closing knows whether it gave.
            screen.ScreenClosing().Add([island](WelcomeBackScreen& closing) {
                if (!closing.IsGiven()) {
                    return;
                }
                if (const std::shared_ptr<IslandsArea> save = CurrentSaveArea<IslandsArea>()) {
                    save->SetIslandWelcomeBackWasGivenValue(island, true);
                }
            });
        });
}

void WelcomeBackScreenTrigger::OnEndInteraction(ResourceCollector&) {
    _screenShowing = false;
    if (const Engine::Ref<WelcomeBackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<WelcomeBackScreen>()) {
        screen->Close();
    }
}

RUNTIME_RECORD_CONVERSIONS(WelcomeBackScreenTrigger)

}  // namespace Game
