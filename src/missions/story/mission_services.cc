#include "missions/story/mission_services.h"

#include <utility>

#include "game/play/game_session.h"

namespace Game {

namespace {

std::shared_ptr<MissionServices>& Registered() {
    static std::shared_ptr<MissionServices> services;
    return services;
}

}  // namespace

void MissionServices::OnTutorialStarted(const std::string& missionId) {
    if (const auto session = GameSession::Instance()) {
        session->OnTutorialStarted(missionId);
    }
}

MissionServices& MissionServices::Current() {
    static MissionServices absent;
    const std::shared_ptr<MissionServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void MissionServices::SetCurrent(std::shared_ptr<MissionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game
