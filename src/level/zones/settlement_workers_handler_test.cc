/*
 * Checks how a house employs one worker, or runs one special mine, and how that choice lasts
 * across runs through the save. Tests build a house with the `House` helper, then drive it by
 * enabling, switching or starting a new run. They mostly compare the text log of the test services
 * with the worker counts and house links kept in the trade port area. The log is matched as an
 * ordered list, so the order of the service calls is part of what is checked.
 */
#include "level/zones/settlement_workers_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/zones/zones_test_support.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Kind = AIResourceCollectorType;

class SettlementWorkersHandlerTest : public Testing::ZonesTest {
protected:
    // A house "house_<n>" at x = 10 whose spawn point is at x = 12 (none with `spawnPoint` false);
    // enabled at once unless asked otherwise.
    Engine::Ref<SettlementWorkersHandler> House(int n, Kind defaultKind,
                                                std::vector<Kind> supported, bool spawnPoint = true,
                                                bool enable = true) {
        auto settlement = Object("Settlement");
        auto object = Object("House" + std::to_string(n), settlement.Get());
        // The object stays inactive while the component gets its id, kinds and spawn point. The
        // activation at the end then starts a house that is already configured.
        object->SetActive(false);
        object->Transform().SetPosition({10, 0, 0});
        auto house = object->AddComponent<SettlementWorkersHandler>();
        house->SetEntityId(StaticId(*object, "house_" + std::to_string(n)));
        house->SetDefaultResourceCollector(defaultKind);
        house->SetSupportedWorkerTypes(std::move(supported));
        // The point is a child of the house but gets a world position, so workers appear at x = 12
        // and not at 10 + 12.
        if (spawnPoint) {
            auto point = Object("SpawnPoint", object.Get());
            point->Transform().SetPosition({12, 0, 0});
            house->SetWorkerSpawnPoint(point);
        }
        object->SetActive(enable);
        return house;
    }

    // Looks the area up on each call and keeps no reference, so tests can use it both before and
    // after NextRun().
    SettlementWorkerContainer& Container() {
        return SaveArea<TradePortArea>(save)->GetSettlementWorkerContainer("");
    }

    // Registers the mine with the test services. It must run before the house that should find it
    // is enabled. The returned pointer lets a test read which house the mine currently holds.
    std::shared_ptr<Testing::TestMine> Mine(const std::string& id, Kind kind) {
        auto mine = std::make_shared<Testing::TestMine>(id, kind);
        zoneServices->mines.push_back(mine);
        return mine;
    }

    std::vector<std::string>& WorkerLog() { return *zoneServices->workerLog; }
};

TEST_F(SettlementWorkersHandlerTest, AHouseEmploysItsDefaultWorkerOnceAndGetsItBackAfterAReload) {
    auto house = House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::StoneCollector});
    std::string houseId = house->HouseId();
    EXPECT_THAT(WorkerLog(), ElementsAre("created WoodCollector worker_0 at 12 for " + houseId,
                                         "housed worker_0"));
    const ResourceCollectorContainer* link = Container().GetHouseLink(houseId);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->id, "worker_0");
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::WoodCollector), 1);

    // Enabling the house again must not employ a second worker while the first is still there.
    house->SetEnabled(false);
    house->SetEnabled(true);
    EXPECT_EQ(zoneServices->workers.size(), 1u);

    // The log is cleared so that the list below holds only the new run's entries. The count stays
    // 1, because a worker restored through the saved link must not be counted again.
    NextRun();
    WorkerLog().clear();
    House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::StoneCollector});
    EXPECT_THAT(WorkerLog(), ElementsAre("created WoodCollector worker_0 at 12 for " + houseId,
                                         "housed worker_0"));
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::WoodCollector), 1);
}

TEST_F(SettlementWorkersHandlerTest, ASwitchPutsTheNewWorkerWhereTheOldOneStoodAndMovesTheCount) {
    auto house = House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::StoneCollector});
    std::vector<Kind> changes;
    house->ActiveResourceCollectorTypeChanged.Add(
        [&](SettlementWorkersHandler&, Kind kind) { changes.push_back(kind); });
    // The worker leaves the spawn point at 12, so "at 30" in the log can only come from its own
    // position.
    zoneServices->workers[0]->MoveTo({30, 0, 0});
    WorkerLog().clear();

    EXPECT_TRUE(house->SwitchResourceCollector(Kind::StoneCollector));
    // The old worker is reset, returned and unhoused before the new one is created. The counts
    // follow: wood goes from 1 to 0 and stone from 0 to 1.
    EXPECT_THAT(WorkerLog(),
                ElementsAre("reset worker_0", "returned worker_0", "unhoused worker_0",
                            "created StoneCollector worker_1 at 30 for " + house->HouseId(),
                            "housed worker_1"));
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::WoodCollector), 0);
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::StoneCollector), 1);
    EXPECT_EQ(Container().GetHouseLink(house->HouseId())->id, "worker_1");
    // The handler was added after the house had employed its first worker, so the list holds just
    // the switch, reported once.
    EXPECT_THAT(changes, ElementsAre(Kind::StoneCollector));
}

TEST_F(SettlementWorkersHandlerTest, AKindThatCannotBeServedChangesNothing) {
    auto mine = Mine("quarry_1", Kind::IronOreCollector);
    // The save marks the mine as in use while its own `house` is still null, which is how this
    // house sees a mine it cannot take.
    SaveArea<ProductionArea>(save)->SetSpecialResourceMineActive("quarry_1",
                                                                 true);  // another house runs it
    auto house = House(1, Kind::WoodCollector,
                       {Kind::WoodCollector, Kind::StoneCollector, Kind::IronOreCollector});
    for (int i = 0; i < 3; ++i) {
        Container().AddSettlementWorker(Kind::StoneCollector);  // the default limit of 3
    }
    EXPECT_FALSE(house->IsResourceCollectorAvailable(Kind::StoneCollector));
    EXPECT_FALSE(house->IsResourceCollectorAvailable(Kind::IronOreCollector));
    // Vacancies are the total places for a kind, not the free ones: stone still gives 3 with three
    // workers employed, and iron ore gives 1 for its single mine although that is taken.
    // Availability has to be asked for separately.
    EXPECT_EQ(house->GetVacanciesCount(Kind::IronOreCollector), 1);
    EXPECT_EQ(house->GetVacanciesCount(Kind::StoneCollector), 3);
    WorkerLog().clear();

    Runtime::ConsoleCapture console;
    for (Kind kind : {Kind::StoneCollector, Kind::IronOreCollector}) {
        EXPECT_FALSE(house->SwitchResourceCollector(kind));
    }
    // Each refused switch writes one console entry. It is turned down before any service call, so
    // the old worker is neither reset nor returned, and the mine is not claimed.
    EXPECT_EQ(console.Entries().size(), 2u);
    EXPECT_THAT(WorkerLog(), IsEmpty());
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::WoodCollector);
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::WoodCollector), 1);
    EXPECT_EQ(mine->house, nullptr);
}

TEST_F(SettlementWorkersHandlerTest, ASpecialMineIsMarkedInUseWhileAHouseRunsIt) {
    auto mine = Mine("quarry_1", Kind::IronOreCollector);
    auto house = House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::IronOreCollector});
    EXPECT_TRUE(house->IsSpecialResourceCollector(Kind::IronOreCollector));
    EXPECT_EQ(house->GetResourceType(Kind::IronOreCollector), ResourceType::Stone);

    EXPECT_TRUE(house->SwitchResourceCollector(Kind::IronOreCollector));
    EXPECT_TRUE(SaveArea<ProductionArea>(save)->IsSpecialResourceMineActive("quarry_1"));
    EXPECT_EQ(mine->house, house.Get());
    // A special mine takes the place of a worker: the link holds the mine's id, and the house has
    // no resource collector of its own.
    EXPECT_EQ(Container().GetHouseLink(house->HouseId())->id, "quarry_1");
    EXPECT_EQ(house->ResourceCollector(), nullptr);

    NextRun();  // the link brings the mine back
    // The first run's mine is dropped, and a new object with the same id takes its place. The link
    // stores just the id and the kind, so the house has to find the mine by "quarry_1".
    zoneServices->mines.clear();
    auto mineAgain = Mine("quarry_1", Kind::IronOreCollector);
    house = House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::IronOreCollector});
    EXPECT_EQ(mineAgain->house, house.Get());
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::IronOreCollector);

    // Switching away undoes all that running the mine had set: the active mark in the save, the
    // mine's `house` and the iron ore count.
    EXPECT_TRUE(house->SwitchResourceCollector(Kind::WoodCollector));
    EXPECT_FALSE(SaveArea<ProductionArea>(save)->IsSpecialResourceMineActive("quarry_1"));
    EXPECT_EQ(mineAgain->house, nullptr);
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::IronOreCollector), 0);
}

TEST_F(SettlementWorkersHandlerTest, ALinkToAMineThatIsGoneFallsBackToTheDefaultKind) {
    Mine("quarry_2", Kind::IronOreCollector);  // the island's mine of that kind now
    // Built disabled, so that the link and the count can be written to the save before the house
    // first reads them.
    auto house =
        House(1, Kind::WoodCollector, {Kind::WoodCollector, Kind::IronOreCollector}, true, false);
    // The link names quarry_1, but only quarry_2 exists. A mine of the right kind is not enough;
    // the id must match too.
    Container().SetHouseLink(house->HouseId(), {"quarry_1", Kind::IronOreCollector});
    Container().AddSettlementWorker(Kind::IronOreCollector);

    Runtime::ConsoleCapture console;
    // Activation makes the house read the link. The lost mine's count drops from 1 to 0, the
    // default kind's rises to 1, and the link is rewritten, so the next run does not meet the dead
    // id again.
    house->SceneObject()->SetActive(true);
    EXPECT_EQ(house->ActiveResourceCollectorType(), Kind::WoodCollector);
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::IronOreCollector), 0);
    EXPECT_EQ(Container().GetSettlementWorkersCount(Kind::WoodCollector), 1);
    EXPECT_EQ(Container().GetHouseLink(house->HouseId())->type, Kind::WoodCollector);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
}

TEST_F(SettlementWorkersHandlerTest, AMissingSpawnPointIsLoggedAndTheHousePoseIsUsed) {
    Runtime::ConsoleCapture console;
    House(1, Kind::WoodCollector, {Kind::WoodCollector}, false);
    EXPECT_THAT(console.Messages(),
                ElementsAre("Missing reference to _workerSpawnPoint in object 'House1'"));
    // The house itself stands at x = 10. The space after the number keeps a position such as 100
    // from matching.
    EXPECT_THAT(WorkerLog()[0], testing::StartsWith("created WoodCollector worker_0 at 10 "));
}

TEST_F(SettlementWorkersHandlerTest, TheChoiceIsHiddenOnlyForAHouseOfItsOneDefaultKind) {
    struct Case {
        Kind defaultKind;
        std::vector<Kind> supported;
        bool hidden;
    };

    // The choice is hidden when the default is the one supported kind. In the second case the
    // single supported kind differs from the default, so there is still something to choose. The
    // last case has one matching kind, but it is the unemployed one, which keeps the choice
    // visible.
    const Case cases[] = {
        {Kind::WoodCollector, {Kind::WoodCollector}, true},
        {Kind::WoodCollector, {Kind::StoneCollector}, false},
        {Kind::WoodCollector, {Kind::WoodCollector, Kind::StoneCollector}, false},
        {Kind::UnemployedCollector, {Kind::UnemployedCollector}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // The increment gives each case its own house id, house_1 to house_4, so no case picks up
        // the link of an earlier one. The trace prints the value before it, so trace 0 belongs to
        // house_1.
        EXPECT_EQ(House(++n, c.defaultKind, c.supported)->ShouldHideWorkersChoose(), c.hidden);
    }
}

}  // namespace
}  // namespace Game
