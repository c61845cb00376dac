/*
 * Announces the regatta's component classes to the engine's component type registry through a
 * single free function. Each class goes in as a template argument, so the calls deal with types
 * alone and are handed no component instance. The function takes no arguments, keeps no state and
 * returns nothing, so its caller decides when the classes become known. The long include list is
 * there because the registered classes are named directly.
 */
#include "regatta/regatta_component_types.h"

#include "platform/engine/component_types.h"
#include "regatta/regatta_action_popups.h"
#include "regatta/regatta_button.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_footer.h"
#include "regatta/regatta_info_screen.h"
#include "regatta/regatta_leaderboard_page.h"
#include "regatta/regatta_league_indicator.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_mission_task_card_handler.h"
#include "regatta/regatta_mission_view.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_missions_page.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_race_scroll_adapter.h"
#include "regatta/regatta_reward_preview_processor.h"
#include "regatta/regatta_screen.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_store_page.h"
#include "regatta/regatta_tab_notification.h"
#include "regatta/regatta_tab_page.h"
#include "ui/widgets/tabs_control.h"

namespace Game::Regatta {

// A class left out of this list is not registered by this function, so a new regatta component
// needs both its header above and a line here. Nothing guards against a second call; what that
// does rests with Register.
void RegisterRegattaComponentTypes() {
    Engine::ComponentTypes::Register<RegattaManager>();
    Engine::ComponentTypes::Register<RegattaButton>();
    Engine::ComponentTypes::Register<RegattaMissionTaskCardHandler>();
    Engine::ComponentTypes::Register<RegattaScreen>();
    Engine::ComponentTypes::Register<RegattaFinishScreen>();
    Engine::ComponentTypes::Register<RegattaCompleteTaskScreen>();
    Engine::ComponentTypes::Register<RegattaMilestoneRewardScreen>();
    Engine::ComponentTypes::Register<RegattaTabController>();
    // The tab button comes from the shared UI widgets and not from this namespace, hence the full
    // qualification and the tabs_control header.
    Engine::ComponentTypes::Register<Loomwork::UI::TabButton>();
    Engine::ComponentTypes::Register<RegattaMissionsPage>();
    Engine::ComponentTypes::Register<RegattaRacePage>();
    Engine::ComponentTypes::Register<RegattaLeaderboardPage>();
    Engine::ComponentTypes::Register<LeagueIndicator>();
    Engine::ComponentTypes::Register<RegattaLeaderboardScrollAdapter>();
    Engine::ComponentTypes::Register<RegattaRaceScrollAdapter>();
    Engine::ComponentTypes::Register<RegattaRewardPreviewProcessor>();
    Engine::ComponentTypes::Register<RegattaMissionsGrid>();
    Engine::ComponentTypes::Register<RegattaMissionView>();
    Engine::ComponentTypes::Register<RegattaMissionHeader>();
    Engine::ComponentTypes::Register<RegattaMissionsActionButton>();
    Engine::ComponentTypes::Register<RegattaMissionsSkipButton>();
    Engine::ComponentTypes::Register<RegattaFooter>();
    Engine::ComponentTypes::Register<RegattaCantParticipateScreen>();
    Engine::ComponentTypes::Register<RegattaInfoScreen>();
    Engine::ComponentTypes::Register<RegattaStorePage>();
    Engine::ComponentTypes::Register<RegattaTabNotification>();
}

}  // namespace Game::Regatta
