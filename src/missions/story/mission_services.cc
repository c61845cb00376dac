/*
 * Gives the services that already have a home their working base versions: each forwards to the
 * current game session, the game manager, the start logo screen or the session action queue.
 * Session and manager are looked up on each call and may be absent, so no caller has to check
 * first. Registration is one shared pointer that Current reads and SetCurrent swaps.
 */
#include "missions/story/mission_services.h"

#include <utility>

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/session_action_queue.h"
#include "game/play/start_logo_screen.h"
#include "missions/actions/mission_session_actions.h"

namespace Game {

namespace {

// Returns the slot itself by reference, so that SetCurrent can replace what Current reads; it is
// built empty on first use.
std::shared_ptr<MissionServices>& RegisteredMissionServices() {
    static std::shared_ptr<MissionServices> services;
    return services;
}

}  // namespace

void MissionServices::OnTutorialStarted(const std::string& missionId) {
    if (const auto session = GameSession::Instance()) {
        session->OnTutorialStarted(missionId);
    }
}

void MissionServices::QueueVipScreenAction(const std::string& actionSource,
                                           ActionInitiator initiator) {
    AddGameSessionAction(std::make_shared<TryShowVipScreenAction>(actionSource, initiator));
}

void MissionServices::ShowStartLogoScreen(std::function<void()> transit) {
    StartLogoScreen::Show({}, false, std::move(transit));
}

void MissionServices::RestartLevel(const GameSession::Parameters& parameters) {
    if (const auto manager = GameManager::Instance()) {
        manager->RestartLevel(parameters);
    }
}

void MissionServices::AddGameSessionAction(std::shared_ptr<GameSessionAction> action) {
    QueueOrExecuteSessionAction(std::move(action));
}

bool MissionServices::CanAddGameSessionAction(const GameSessionAction& action) {
    const auto session = GameSession::Instance();
    return !session || session->CanAddAction(action);
}

MissionServices& MissionServices::Current() {
    static MissionServices absent;
    const std::shared_ptr<MissionServices>& services = RegisteredMissionServices();
    // The reference owns nothing: once SetCurrent drops the last owner it dangles, so fetch it
    // anew for each use instead of storing it.
    return services != nullptr ? *services : absent;
}

std::shared_ptr<MissionServices>
MissionServices::SetCurrent(std::shared_ptr<MissionServices> services) {
    return std::exchange(RegisteredMissionServices(), std::move(services));
}

}  // namespace Game
