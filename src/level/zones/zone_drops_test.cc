/*
 * Runs the drop managers on small test islands and checks which elements show and what the save's
 * record holds. A test scripts its random draws with random->Ints, builds zones and elements, adds
 * the manager and steps a frame; a draw beyond the script fails, so the scripts also prove how
 * often the code draws. NextIslandRun starts a new run on the saved state, after which the
 * elements and the manager must be built again under the same names.
 */
#include "level/zones/zone_drops.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/zones/zones_test_support.h"
#include "platform/engine/random_test_support.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Must equal the three respawn times in InstallPeriods, since the tests pass time in fractions and
// multiples of it.
constexpr float kPeriod = 600;

class ZoneDropsTest : public Testing::ZonesTest {
protected:
    ZoneDropsTest() { InstallPeriods(); }

    static void InstallPeriods() {
        Testing::InstallSettings(R"({"_zoneSetting": {"_bigTreeRespawnTime": 600,
            "_holeRespawnTime": 600, "_animalRespawnTime": 600}})");
    }

    void NextIslandRun() {
        // The periods are installed after NextRun, so that the new run's managers read 600 seconds
        // too.
        NextRun();
        InstallPeriods();
    }

    // A zone "zone_<name>" holding trees "<name>1".."<name>n", the first flagged UseFirst when
    // asked.
    std::vector<Engine::Ref<BigTree>> Trees(const std::string& name, int count,
                                            bool useFirst = false) {
        auto zone = MakeZone("zone_" + name);
        std::vector<Engine::Ref<BigTree>> trees;
        for (int i = 1; i <= count; ++i) {
            // The list order is the index order of the draws: Trees("a", 2) gives a1 at 0 and a2
            // at 1, and States prints them in that order.
            trees.push_back(Element<BigTree>(*zone->SceneObject(), name + std::to_string(i)));
            trees.back()->SetUseFirst(useFirst && i == 1);
        }
        return trees;
    }

    // An element `T` on an object `id` under `parent` with its emitter on a hidden child.
    template <class T>
    Engine::Ref<T> Element(Engine::SceneObject& parent, const std::string& id) {
        auto object = Object(id, &parent);
        object->SetActive(false);  // enabled once its scene values are set
        auto emitterObject = Object(id + "_emitter", object.Get());
        emitterObject->SetActive(false);  // hidden until its manager shows it
        auto emitter = emitterObject->AddComponent<Testing::TestZoneEmitter>();
        auto element = object->AddComponent<T>();
        element->SetEntityId(StaticId(*object, id));
        element->SetEmitter(emitter);
        // OnEnable subscribes to the emitter's Collected event only if an emitter is set by then,
        // so SetEmitter has to come before this line. The emitter's child object stays off, so the
        // element starts inactive.
        object->SetActive(true);
        return element;
    }

    template <class T>
    static Engine::Ref<T> Manager() {
        return Object("Manager")->AddComponent<T>();
    }

    void Exhaust(const Engine::Ref<BigTree>& tree) { Emitter(*tree).Exhaust(*Collector()); }

    template <class T>
    static Testing::TestZoneEmitter& Emitter(T& element) {
        // The cast holds only for elements built by Element, which gives each one a
        // TestZoneEmitter.
        return static_cast<Testing::TestZoneEmitter&>(*element.Emitter());
    }

    // "1" per active element, "0" per inactive one.
    template <class T>
    static std::string States(const std::vector<Engine::Ref<T>>& elements) {
        std::string states;
        for (const auto& element : elements) {
            states += element->Active() ? "1" : "0";
        }
        return states;
    }

    static std::string Saved(const IslandZoneUpdateContainer& record, const std::string& zone) {
        return record.GetActiveElement(zone).value_or("-");
    }
};

TEST_F(ZoneDropsTest, ATakenTreeLeavesItsZoneEmptyUntilTheNextRefreshAlsoAcrossAReload) {
    // One draw per zone: 1 picks a2 and 0 picks b1, hence "0110" below.
    random->Ints({1, 0});
    auto a = Trees("a", 2);
    auto b = Trees("b", 2);
    Manager<BigTreeManager>();
    StepFrame();
    EXPECT_EQ(States(a) + States(b), "0110");
    // Kept as a string because the trees of this run are replaced after the reload.
    std::string zoneA = a[0]->Zone()->Id();

    Exhaust(a[1]);
    EXPECT_EQ(Saved(SaveArea<CavesArea>(save)->BigTreeUpdate(), zoneA), "-");
    EXPECT_TRUE(a[1]->Active());  // gone a second of game time later
    // The steps have to cover the one second of kHideDelay.
    StepFrames(5);
    EXPECT_EQ(States(a), "00");

    // 300 of the 600 seconds pass before the reload, so the wait must carry over in the save for
    // the refresh below to come on time.
    Pass(kPeriod / 2);
    NextIslandRun();
    // The one draw is meant for the later refresh; if restoring the saved state drew as well, the
    // refresh would have none left.
    random->Ints({0});
    a = Trees("a", 2);
    b = Trees("b", 2);
    Manager<BigTreeManager>();
    StepFrame();
    EXPECT_EQ(States(a) + States(b), "0010");  // the saved state, no draw

    // 300 + 301 = 601 seconds since the first fill, just past the period.
    Pass(kPeriod / 2 + 1);
    StepFrame();
    EXPECT_EQ(States(a) + States(b), "1010");  // the refresh fills zone a only
    EXPECT_EQ(Saved(SaveArea<CavesArea>(save)->BigTreeUpdate(), zoneA), a[0]->Id());
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(ZoneDropsTest, EachUseFirstElementIsTakenOnceThenTheDrawDecides) {
    auto a = Trees("a", 3, true);
    // Now a1 and a2 are both flagged and a3 is the only tree that needs a draw to appear.
    a[1]->SetUseFirst(true);
    Manager<BigTreeManager>();
    StepFrame();
    EXPECT_EQ(States(a), "100");

    // The record keeps elements, not zones: the zone's second use-first element comes next.
    Exhaust(a[0]);
    StepFrames(5);
    Pass(kPeriod + 1);
    StepFrame();
    EXPECT_EQ(States(a), "010");
    EXPECT_THAT(random->Draws(), IsEmpty());

    Exhaust(a[1]);
    StepFrames(5);
    // Index 2 is a3 only if the draw runs over all three trees, including the two already used as
    // first.
    random->Ints({2});
    Pass(kPeriod + 1);
    StepFrame();
    EXPECT_EQ(States(a), "001");
    const IslandZoneUpdateContainer& record = SaveArea<CavesArea>(save)->BigTreeUpdate();
    EXPECT_TRUE(record.WasUsedAsFirst(a[0]->Id()));
    EXPECT_TRUE(record.WasUsedAsFirst(a[1]->Id()));
    EXPECT_FALSE(record.WasUsedAsFirst(a[0]->Zone()->Id()));
}

TEST_F(ZoneDropsTest, AnUnlockedZoneIsFilledAtOnceButAZoneTheHeroClearedWaits) {
    random->Ints({0});
    auto a = Trees("a", 2);
    auto locked = Trees("c", 2);
    for (const auto& tree : locked) {
        // Switched off before the manager exists, so the first pass has just zone a to fill and
        // needs one draw.
        tree->SceneObject()->SetActive(false);  // its zone is still locked
    }
    Manager<BigTreeManager>();
    StepFrame();
    Exhaust(a[0]);
    StepFrames(5);
    EXPECT_EQ(States(a), "00");

    // The two trees come on one after the other and each asks the manager, yet one draw must do:
    // once the zone has its tree, the second request must not draw again.
    random->Ints({0});
    for (const auto& tree : locked) {
        tree->SceneObject()->SetActive(true);
    }
    // No frame is stepped before this check, so the zone must be filled during the enabling
    // itself.
    EXPECT_EQ(States(locked), "10");
    EXPECT_EQ(States(a), "00");
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(ZoneDropsTest, AnHourOrAYearAwayGivesOneActivationPass) {
    // One hour is six periods of 600 seconds; the second value is 365 days.
    for (double away : {3600.0, 31'536'000.0}) {
        SCOPED_TRACE(away);
        // A fresh save for each length, so that the second pass does not start from the first
        // one's record.
        provider->SetData(Testing::NewSave());
        NextIslandRun();
        random->Ints({0});
        auto a = Trees("a", 2);
        Manager<BigTreeManager>();
        StepFrame();
        Exhaust(a[0]);
        StepFrames(5);

        NextIslandRun();
        services->deviceNow = services->deviceNow.AddSeconds(away);
        random->Ints({1});
        a = Trees("a", 2);
        Manager<BigTreeManager>();
        StepFrames(8);  // one pass, no catching up: a second draw would fail
        EXPECT_EQ(States(a), "01");
        // The wait restarts in full from the refresh, with nothing carried over from the time
        // away.
        EXPECT_EQ(SaveArea<CavesArea>(save)->BigTreeUpdate().TimeToUpdate(kPeriod), kPeriod);
    }
}

TEST_F(ZoneDropsTest, AClockSetBackKeepsTheZonesAndWaitsAWholePeriod) {
    random->Ints({0});
    auto a = Trees("a", 2);
    Manager<BigTreeManager>();
    StepFrame();
    Exhaust(a[0]);
    StepFrames(5);

    NextIslandRun();
    // The clock now reads 1200 seconds before the saved time. Plain subtraction would give a wait
    // of 600 + 1200 = 1800 seconds; the test expects it to be held to 600.
    services->deviceNow = services->deviceNow.AddSeconds(-2 * kPeriod);
    a = Trees("a", 2);
    Manager<BigTreeManager>();
    StepFrames(8);  // no refresh: a draw would fail
    EXPECT_EQ(States(a), "00");
    EXPECT_EQ(SaveArea<CavesArea>(save)->BigTreeUpdate().TimeToUpdate(kPeriod), kPeriod);
}

TEST_F(ZoneDropsTest, HolesStayWhenDugAndAHoleOutsideEveryZoneIsNeverRecorded) {
    random->Ints({0});
    auto zone = MakeZone("zone_h");
    auto inZone = Element<ResourceHole>(*zone->SceneObject(), "h1");
    auto loose = Element<ResourceHole>(*Object("Beach"), "h2");
    // Checked before a manager exists, which shows that the hole switched itself on in Awake.
    EXPECT_TRUE(loose->Active());
    Manager<ResourceHoleManager>();
    StepFrame();
    EXPECT_TRUE(inZone->Active());

    Emitter(*inZone).Exhaust(*Collector());
    Emitter(*loose).Exhaust(*Collector());
    // Enough frames for a tree to have vanished, so a hole that wrongly used the same delayed
    // hiding would fail the next check.
    StepFrames(8);
    EXPECT_TRUE(inZone->Active());
    EXPECT_TRUE(SaveArea<CavesArea>(save)->HoleUpdate().HasClearedElement(zone->Id()));
    EXPECT_EQ(SaveArea<CavesArea>(save)->HoleUpdate().GetActiveElement(zone->Id()), std::nullopt);
    EXPECT_FALSE(SaveArea<CavesArea>(save)->HoleUpdate().HasClearedElement(""));
}

TEST_F(ZoneDropsTest, AnAnimalComesWithItsSpawnPointAndItsReturnEmptiesTheZone) {
    random->Ints({0, 1});  // the spawn point, then the animal's type
    auto zone = MakeZone("zone_f");
    auto point = Object("pasture", zone->SceneObject().Get())->AddComponent<AnimalSpawnPoint>();
    point->SetEntityId(StaticId(*point->SceneObject(), "pasture"));
    // The types must be set before the manager switches the point on, because an empty list makes
    // no animal. The second draw, 1, picks Chicken.
    point->SetAnimalTypes({AIAnimalType::Sheep, AIAnimalType::Chicken});
    Manager<AnimalManager>();
    StepFrame();
    EXPECT_THAT(zoneServices->animals, ElementsAre(AIAnimalType::Chicken));

    point->SetActive(true);  // unchanged: no second animal
    point->SetActive(false);
    EXPECT_EQ(zoneServices->animals.size(), 1u);

    // Plays the animal's return while the point is already off: the slot is still cleared, because
    // OnAnimalReturned does not look at the point's state.
    zoneServices->animalReturns[0]();
    EXPECT_TRUE(SaveArea<CavesArea>(save)->AnimalUpdate().HasClearedElement(zone->Id()));
}

}  // namespace
}  // namespace Game
