#include "regatta/regatta_start_action.h"

#include "regatta/regatta_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Regatta {

RegattaStartAction::RegattaStartAction()
    : GameSessionAction(GameSessionActionType::RegattaStartAction) {}

void RegattaStartAction::Execute() {
    if (!Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>()) {
        RegattaScreen::Show(RegattaScreen::SceneName);
    }
    SetCompleted();
}

}  // namespace Game::Regatta
