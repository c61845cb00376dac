/*
 * Runs both kinds of fishing place with fish from a real factory and a boat that carries the
 * fishing target. Tests raise the enter and exit events by hand, step frames one by one because a
 * school grows by one fish a frame, and catch fish by collecting their pickups. They then compare
 * the school, the kinds kept, the target's counter and the log of worldServices. The last test
 * covers the lock shown beside a fish, which uses its own factory on a canvas.
 */
#include "level/objects/fishing_place.h"

#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/objects/world_control_buttons.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/random.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "settings/seeded_random.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Testing::WorldObjectsTest;
using Kind = FishResourceType;

// The engine's draws from a fixed seed.
class SeededRandom final : public Engine::RandomGenerator {
public:
    float Range(float min, float max) override {
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }

    // The upper bound is excluded, so Range(0, 3) draws 0, 1 or 2. An empty range such as Range(4,
    // 4) returns its lower bound, because the distribution would otherwise get a maximum below its
    // minimum.
    int Range(int min, int max) override {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }

private:
    // The fixed seed gives the same raw sequence in each run, so a failure can be repeated.
    std::mt19937 _engine{7};
};

// Keeps one boat and one collector for a whole test. The constructor leaves the rod's purchase
// level in the save unset, so a test that wants the rod owned there has to set it itself.
class FishingPlaceTest : public WorldObjectsTest {
protected:
    // Fish revive in 5 s; templates of Fish1, Fish2 and Fish3; a boat's fisher with a rod.
    FishingPlaceTest() {
        // The Wood entry stands first with 60 s, so a place reading the wrong entry would still be
        // waiting when the revive test expects its fish.
        Testing::InstallSettings(R"({"_resourceEmitterParameters": {
            "_resourceEmitterSettings": [{"_resourceType": "Wood", "_reviveTime": 60},
                {"_resourceType": "Fish", "_reviveTime": 5}],
            "_fishCountSettings": [{"_type": "Fish1", "_count": 1}, {"_type": "Fish2", "_count": 2},
                {"_type": "Fish3", "_count": 3}]}})");
        Engine::Random::SetGenerator(std::make_shared<SeededRandom>());
        auto templates = Engine::SceneObject::Create("FishTemplates");
        // Switches off the templates beneath it, so just the fish made from them are active.
        templates->SetActive(false);
        std::vector<Engine::Ref<FishResource>> fish;
        for (Kind kind : {Kind::Fish1, Kind::Fish2, Kind::Fish3}) {
            auto object =
                Engine::SceneObject::Create(Runtime::EnumName(kind), templates->Transform());
            auto pickup = object->AddComponent<Resource>();
            pickup->SetType(ResourceType::Fish);
            auto each = object->AddComponent<FishResource>();
            each->SetType(kind);
            each->SetParts(pickup, nullptr);
            fish.push_back(each);
        }
        Engine::SceneObject::Create("FishFactory")
            ->AddComponent<FishResourceFactory>()
            ->SetTemplates(fish);
        auto boat = Engine::SceneObject::Create("Boat");
        // The trigger handlers are given only a collider, so it shares an object with the target
        // they have to find.
        boatCollider = boat->AddComponent<Engine::SphereCollider>();
        fisher = boat->AddComponent<BaseFishingTarget>();
        fisher->FishingToolUpdated(1);
        collector = NewCollector("Player", "PlayerStorage");
    }

    // The generator is global, so it is taken out again and the next test does not draw from this
    // one.
    ~FishingPlaceTest() override { Engine::Random::SetGenerator(nullptr); }

    template <class Place = FishingPlace>
    Engine::Ref<Place> NewPlace(const Engine::Vector3& position, FishingPlace::Setup setup = {}) {
        auto object = Engine::SceneObject::Create("FishingPlace");
        // Kept off until the setup is in, since OnEnable already reads it to decide whether to
        // spawn; it runs when the object is switched on below.
        object->SetActive(false);
        object->Transform().SetPosition(position);
        auto place = object->AddComponent<Place>();
        // Only FishingPlace takes the setup; for another type the argument is ignored.
        if constexpr (std::is_same_v<Place, FishingPlace>) {
            place->Configure(std::move(setup));
        }
        object->SetActive(true);
        return place;
    }

    // No overlap is tested: the boat never moves, yet it can enter a place at any position.
    void Enter(Engine::TriggerListener& place) { place.OnTriggerEnter(*boatCollider); }

    void Leave(Engine::TriggerListener& place) { place.OnTriggerExit(*boatCollider); }

    static std::vector<Kind> Kinds(const std::vector<SchoolFish>& school) {
        std::vector<Kind> kinds;
        for (const SchoolFish& fish : school) {
            kinds.push_back(fish.kind);
        }
        return kinds;
    }

    // The school's fish and kinds, without the place's catch subscriptions.
    static std::vector<SchoolFish> Snapshot(const std::vector<SchoolFish>& school) {
        // Catching erases from the live list, so tests that catch several fish in a loop walk this
        // copy instead.
        std::vector<SchoolFish> copy;
        for (const SchoolFish& each : school) {
            copy.push_back({each.fish, each.kind, {}});
        }
        return copy;
    }

    // The pickup's Collected event reaches the place within this call, so a test can check the
    // school straight after it without stepping a frame.
    void Catch(const SchoolFish& fish) { fish.fish->Pickup()->Collect(*collector); }

    Engine::Ref<Engine::SphereCollider> boatCollider;
    Engine::Ref<BaseFishingTarget> fisher;
    Engine::Ref<ResourceCollector> collector;
};

// Spells runs out into a flat list: two Fish1 and three Fish2 become five entries, in that order.
std::vector<Kind> Repeat(std::initializer_list<std::pair<Kind, int>> runs) {
    std::vector<Kind> kinds;
    for (const auto& [kind, count] : runs) {
        kinds.insert(kinds.end(), count, kind);
    }
    return kinds;
}

// In the second case Fish1 fills its set at two, and the three places left in the school of five
// go to NextKind's fallback, Fish2.
TEST_F(FishingPlaceTest, ASchoolFillsItsSetsInOrderOneFishAFrame) {
    struct Case {
        const char* name;
        FishingPlace::Setup setup;
        std::vector<Kind> school;
    };

    const std::vector<Case> cases = {
        {"the default school", {}, Repeat({{Kind::Fish1, 3}, {Kind::Fish2, 10}, {Kind::Fish3, 2}})},
        {"two Fish1 in a school of five, Fish2 beyond the sets",
         {.fishCount = 5,
          .fishCollection = {SettingsRecords::FishResourceSet::Create(Kind::Fish1, 2)}},
         Repeat({{Kind::Fish1, 2}, {Kind::Fish2, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Away from the origin, so fish placed around the world's centre instead of the place's
        // would fail the distance check.
        const Engine::Vector3 centre{50, 0, 20};
        auto place = NewPlace(centre, c.setup);
        Enter(*place);
        EXPECT_EQ(place->FishSchool().size(), 1u);  // the first fish comes with the target
        for (std::size_t frame = 2; frame <= c.school.size(); ++frame) {
            StepFrame(0.02f);
            ASSERT_EQ(place->FishSchool().size(), frame);
        }
        // Five frames more than the school needs, to show that it stops growing once full.
        StepFrames(5, 0.02f);
        EXPECT_THAT(Kinds(place->FishSchool()), ElementsAreArray(c.school));
        EXPECT_THAT(place->FishSchoolSet(), ElementsAreArray(c.school));
        for (const SchoolFish& fish : place->FishSchool()) {
            const Engine::Vector3 offset = fish.fish->Transform().Position() - centre;
            EXPECT_FLOAT_EQ(offset.y, 0);
            // The default distribution is 10; the small slack allows for float rounding.
            EXPECT_LE(offset.Magnitude(), 10.0f + 1e-4f);
            EXPECT_EQ(fish.fish->Pickup()->Placement(), "fishing_place");
            // Facing away from the centre.
            EXPECT_GT(Engine::Vector3::Dot(fish.fish->Transform().Forward(), offset), 0);
        }
        // The boat is shared by the cases, so it has to be out of this place before it enters the
        // next.
        Leave(*place);
    }
}

TEST_F(FishingPlaceTest, APlaceNamesTheResourcesOfItsCollectionsKinds) {
    auto place = NewPlace({});
    // This first call also fills the cache, so the check after Configure fails if the old list is
    // still held.
    EXPECT_THAT(place->ResourceTypes(),
                ElementsAre(ResourceType::Fish, ResourceType::Fish2, ResourceType::Fish3));
    // A new collection is worked out again; a value of no kind names no resource.
    place->Configure({.fishCollection = {SettingsRecords::FishResourceSet::Create(Kind::Salmon, 1),
                                         SettingsRecords::FishResourceSet::Create(Kind::Seaweed, 1),
                                         SettingsRecords::FishResourceSet::Create(Kind{99}, 1)}});
    EXPECT_THAT(place->ResourceTypes(),
                ElementsAre(ResourceType::Salmon, ResourceType::Seaweed, ResourceType::None));

    auto object = Engine::SceneObject::Create("SpecialPlace");
    object->SetActive(false);  // its school would spawn on start
    auto special = object->AddComponent<SpecialFishingPlace>();
    special->SetParts({SettingsRecords::FishResourceSet::Create(Kind::Fish3, 2),
                       SettingsRecords::FishResourceSet::Create(Kind::Fish1, 1)},
                      {});
    // The order is the collection's, not that of the kinds, and Fish1 answers to the resource
    // named plainly Fish.
    EXPECT_THAT(special->ResourceTypes(), ElementsAre(ResourceType::Fish3, ResourceType::Fish));
}

TEST_F(FishingPlaceTest, UncaughtFishComeBackAndAFullSchoolOnlyAfterTheReviveTime) {
    auto place = NewPlace({}, {});
    Enter(*place);
    // Twenty frames are enough for the fifteen fish, one a frame.
    StepFrames(20, 0.02f);
    ASSERT_EQ(place->FishSchool().size(), 15u);
    const std::vector<SchoolFish> school = Snapshot(place->FishSchool());
    std::vector<Kind> told;
    const Runtime::ScopedSubscription caught =
        place->FishCaught.Subscribe([&told](Kind kind) { told.push_back(kind); });
    // The first five are three Fish1 and two Fish2, which leaves eight Fish2 and two Fish3.
    for (int i = 0; i < 5; ++i) {
        Catch(school[i]);
    }
    const std::vector<Kind> kinds = Kinds(school);
    EXPECT_THAT(told, ElementsAreArray(kinds.begin(), kinds.begin() + 5));
    const std::vector<Kind> left(kinds.begin() + 5, kinds.end());
    EXPECT_THAT(Kinds(place->FishSchool()), ElementsAreArray(left));

    Leave(*place);
    StepFrames(20, 0.02f);  // the caught ones land with the collector
    EXPECT_THAT(place->FishSchool(), IsEmpty());
    // Covers all fifteen: the five caught ones and the ten removed when the boat left.
    for (const SchoolFish& fish : school) {
        EXPECT_FALSE(fish.fish->SceneObject()->ActiveSelf());  // back in the pool
    }
    EXPECT_THAT(place->FishSchoolSet(), ElementsAreArray(left));

    Enter(*place);
    // Thirty frames would be time for a full school, so ending with ten shows that the caught ones
    // are not replaced.
    StepFrames(30, 0.02f);
    EXPECT_THAT(Kinds(place->FishSchool()), ElementsAreArray(left));  // no new fish among them

    for (const SchoolFish& fish : Snapshot(place->FishSchool())) {
        Catch(fish);
    }
    // Gives the routine a frame to notice the empty school and start the revive timer.
    StepFrame(0.02f);
    EXPECT_THAT(place->FishSchool(), IsEmpty());
    // The Fish emitter entry's 5 s, on game time.
    StepFrames(24, 0.2f);
    // 24 frames of 0.2 s make 4.8 s, just short of the 5 s.
    EXPECT_THAT(place->FishSchool(), IsEmpty());
    // Another 20 frames cover the last 0.2 s of the wait and the fifteen frames in which the
    // school fills. The kept kinds are all used up by now, so the school is a full one again.
    StepFrames(20, 0.2f);
    EXPECT_EQ(place->FishSchool().size(), 15u);
}

TEST_F(FishingPlaceTest, ATargetInTwoPlacesFishesFromTheFirstEntryToTheLastExit) {
    SaveArea<PurchasesArea>(save)
        ->GetUpgradeLevelContainer("", UpgradeType::FishingRod)
        .SetLevelIndex(0);
    auto first = NewPlace({0, 0, 0});
    auto second = NewPlace({5, 0, 0});
    Enter(*first);
    EXPECT_TRUE(fisher->FishingStarted());
    fisher->EndFishing();  // a second begin would take the rod up again
    Enter(*second);
    EXPECT_EQ(fisher->InteractionCounter(), 2);
    // Still false after the second entry: the counter went from 1 to 2, which does not begin
    // fishing again.
    EXPECT_FALSE(fisher->FishingStarted());
    // Takes the rod up by hand, so that leaving the first place can be seen not to put it away.
    fisher->BeginFishing();
    Leave(*first);
    EXPECT_TRUE(fisher->FishingStarted());
    EXPECT_EQ(fisher->InteractionCounter(), 1);
    Leave(*second);
    EXPECT_FALSE(fisher->FishingStarted());
    EXPECT_EQ(fisher->InteractionCounter(), 0);
    // With the rod owned no message shows; each leave hides the target's message.
    EXPECT_THAT(worldServices->log,
                ElementsAreArray({"hide message at Boat", "hide message at Boat"}));
}

TEST_F(FishingPlaceTest, WithoutTheRodTheSchoolStillComesWithTheRodsMessage) {
    auto place = NewPlace({});
    // The save holds no rod here, which brings up the message; the school comes all the same.
    Enter(*place);
    EXPECT_EQ(place->FishSchool().size(), 1u);
    EXPECT_THAT(worldServices->log, Contains("message FishingRod 1 at Boat"));

    // A switched-off fishing target is refused.
    Leave(*place);
    fisher->SetEnabled(false);
    // IsValid turns the disabled target away, so it never becomes one of the place's targets.
    Enter(*place);
    EXPECT_THAT(place->Targets(), IsEmpty());
}

TEST_F(FishingPlaceTest, ASpecialPlaceReplacesEachCatchInTheSameFrame) {
    auto object = Engine::SceneObject::Create("SpecialPlace");
    // Off until SetParts has run, since the spawn routine copies the collection when it starts.
    object->SetActive(false);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(4);
    auto place = object->AddComponent<SpecialFishingPlace>();
    place->SetParts({SettingsRecords::FishResourceSet::Create(Kind::Fish3, 2),
                     SettingsRecords::FishResourceSet::Create(Kind::Fish1, 1)},
                    sphere);
    object->SetActive(true);
    // Three fish need three frames; the two extra ones show that no more come.
    StepFrames(5, 0.02f);
    ASSERT_THAT(Kinds(place->FishSchool()),
                ElementsAreArray({Kind::Fish3, Kind::Fish3, Kind::Fish1}));

    // Copied before the catch, which drops the entry holding it.
    const Engine::Ref<FishResource> caught = place->FishSchool().front().fish;
    Catch(place->FishSchool().front());
    // No frame is stepped since the catch, so the replacement at the back was spawned within it.
    EXPECT_THAT(Kinds(place->FishSchool()),
                ElementsAreArray({Kind::Fish3, Kind::Fish1, Kind::Fish3}));
    EXPECT_NE(place->FishSchool().back().fish, caught);
    for (const SchoolFish& fish : place->FishSchool()) {
        // The place stands at the origin, so a fish's distance from there is its distance from the
        // centre, bounded by the collider's radius of 4.
        EXPECT_LE(fish.fish->Transform().Position().Magnitude(), 4.0f + 1e-4f);
    }
    // Enter and leave only count the target's places.
    Enter(*place);
    EXPECT_EQ(fisher->InteractionCounter(), 1);
    Leave(*place);
    EXPECT_EQ(fisher->InteractionCounter(), 0);
    // Unlike FishingPlace, this one neither shows a message for the missing rod nor hides one on
    // leaving.
    EXPECT_THAT(worldServices->log, IsEmpty());
}

TEST_F(FishingPlaceTest, TheFishLockShowsTheLevelBesideTheFishAndGoesBackToItsPool) {
    auto canvas = Engine::SceneObject::Create("Hud");
    canvas->AddComponent<Engine::UI::RectTransform>();
    auto templateObject = Engine::SceneObject::Create("FishLock", canvas->Transform());
    templateObject->SetActive(false);
    templateObject->AddComponent<Engine::UI::RectTransform>();
    auto lock = templateObject->AddComponent<FishLock>();
    lock->SetParts(templateObject->AddComponent<Engine::UI::CanvasGroup>(), nullptr);
    auto label = Engine::SceneObject::Create("Level", templateObject->Transform());
    label->AddComponent<Engine::UI::RectTransform>();
    lock->SetText(label->AddComponent<Engine::UI::UIText>());
    canvas->AddComponent<FishLockFactory>()->SetTemplate(lock);

    auto fish = Engine::SceneObject::Create("Fish");
    const std::shared_ptr<IWorldControlButton> shown = CreateFishLockControl(fish->Transform(), 3);
    ASSERT_TRUE(shown);
    // The returned handle is only the button interface, so the lock itself is fetched from the
    // factory, whose first active product it is.
    const Engine::Ref<FishLock> made =
        canvas->GetComponent<FishLockFactory>()->ActiveProducts().front();
    EXPECT_EQ(made->Text()->Text(), "3");
    // 0.4 s of frames, after which the lock has to be fully visible.
    StepFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(made->VisualRoot()->Alpha(), 1);
    shown->HideAndDestroy();
    // 0.2 s after the hide the object has to be switched off, not just transparent.
    StepFrames(10, 0.02f);
    EXPECT_FALSE(made->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
