/*
 * Checks that the auto-employer fills a house with no worker kind when the session raises its
 * running event, and leaves a staffed one alone. The fixture builds each house with its employer
 * and remembers the handlers, so the test can raise the event by hand and compare what the houses
 * employ with the workers the employers reported.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "hud/effects/world_helpers.h"
#include "level/zones/zones_test_support.h"
#include "platform/engine/scene_object.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using Kind = AIResourceCollectorType;

class WorkerAutoEmployerTest : public Testing::ZonesTest {
protected:
    // A house "house_<n>" that employs its default kind as it wakes (none for Unemployed),
    // with an auto-employer of `employ` beside it.
    Engine::Ref<WorkerAutoEmployer> Employer(int n, Kind defaultKind, Kind employ) {
        auto object = Object("House" + std::to_string(n));
        // Kept inactive until the parts are set, because waking and enabling the components
        // already use them.
        object->SetActive(false);
        auto house = object->AddComponent<SettlementWorkersHandler>();
        house->SetEntityId(StaticId(*object, "house_" + std::to_string(n)));
        house->SetDefaultResourceCollector(defaultKind);
        house->SetSupportedWorkerTypes({Kind::WoodCollector, Kind::StoneCollector});
        auto employer = object->AddComponent<WorkerAutoEmployer>();
        employer->SetParts(house, employ);
        object->SetActive(true);
        _houses.push_back(house);
        return employer;
    }

    // In the order of the Employer calls, so index 0 is the first house made, whatever its number.
    std::vector<Engine::Ref<SettlementWorkersHandler>> _houses;
};

TEST_F(WorkerAutoEmployerTest, AnIdleHouseIsStaffedWhenTheIslandRunsAndAStaffedOneIsLeft) {
    // Made before the houses, since an employer looks for the session only while being enabled and
    // would miss a later one.
    auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    auto idle = Employer(1, Kind::UnemployedCollector, Kind::StoneCollector);
    auto staffed = Employer(2, Kind::WoodCollector, Kind::StoneCollector);
    std::vector<std::shared_ptr<ISettlementWorker>> switched;
    for (const auto& employer : {idle, staffed}) {
        employer->WorkerSwitched.Add([&switched](const std::shared_ptr<ISettlementWorker>& worker) {
            // Both employers report into one list, so a size of 1 also shows that the staffed
            // house raised nothing.
            switched.push_back(worker);
        });
    }
    EXPECT_EQ(_houses[0]->ActiveResourceCollectorType(), Kind::UnemployedCollector);
    session->OnRunning.Raise();
    EXPECT_EQ(_houses[0]->ActiveResourceCollectorType(), Kind::StoneCollector);
    EXPECT_EQ(_houses[1]->ActiveResourceCollectorType(), Kind::WoodCollector);
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0], _houses[0]->ResourceCollector());

    // Staffed now, the house is left at the next start.
    session->OnRunning.Raise();
    EXPECT_EQ(switched.size(), 1u);
}

}  // namespace
}  // namespace Game
