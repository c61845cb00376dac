/*
 * Drives the boarding and landing zones without physics: the tests hand colliders straight to the
 * zones' trigger callbacks, then look at the boat, the button and the collector. A zone's ad
 * request ends up in a held queue as a placement name and a callback, and what should follow the
 * ad waits until FinishAll runs that callback. Begin installs the ad service and builds the world,
 * so it has to run before a zone is entered. A landing also needs ReleaseStick after the ad.
 */
#include "level/objects/boat_triggers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_services.h"
#include "level/objects/trade_port_order_container.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kTriggerStep = 0.02f;

// Interstitials that wait until the test finishes them, one line per request.
class HeldAdsServices final : public BuildingsServices {
public:
    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override {
        requests.push_back(placement);
        pending.push_back(std::move(finished));
    }

    // The queue is moved out before the callbacks run, because a callback may ask for another
    // interstitial. That request would grow the vector being walked; this way it lands in the
    // emptied queue and waits for the next call.
    void FinishAll() {
        auto waiting = std::move(pending);
        // A moved-from vector is only promised to be valid, not empty, so it is cleared
        // explicitly.
        pending.clear();
        for (auto& finished : waiting) {
            finished();
        }
    }

    // Not cleared by FinishAll, so ElementsAre sees each request since Begin and an extra one
    // fails the check.
    std::vector<std::string> requests;
    std::vector<std::function<void()>> pending;
};

// A boat at the origin with its landing trigger, a landing zone beside it with the boarding
// button's factory, the hero's collector, and a level that is not the intro.
class BoatTriggersTest : public Testing::WorldObjectsTest {
protected:
    BoatTriggersTest() { Begin(); }

    // Rebuilds the base world first, then this fixture's objects with a new ad service, so a table
    // case does not see the requests or touched beaches of the case before.
    void Restart() {
        Testing::WorldObjectsTest::Restart();
        Begin();
    }

    void Begin() {
        ads = std::make_shared<HeldAdsServices>();
        BuildingsServices::SetCurrent(ads);
        level = NewLevel([](Location&) {});
        AddGroundAndCamera();
        auto object = Engine::SceneObject::Create("Boat");
        // Kept inactive while it is assembled, so the boat is switched on with its agent and
        // fisher already set.
        object->SetActive(false);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        auto fisherObject = Engine::SceneObject::Create("Fisher", object->Transform());
        auto fisher = fisherObject->AddComponent<BaseFishingTarget>();
        boat = object->AddComponent<PlayerBoat>();
        boat->SetParts(agent, {}, {}, fisher, {});
        object->SetActive(true);
        boat->Initialize({0, 0, 0});
        // A child of the boat with no offset of its own, so distances to beaches are measured from
        // the origin.
        exitTrigger = Engine::SceneObject::Create("LandingTrigger", object->Transform())
                          ->AddComponent<BoatExitTrigger>();
        exitTrigger->SetBoat(boat);

        auto templates = Engine::SceneObject::Create("Templates");
        // The inactive parent keeps the template itself out of the scene; the factory holds it as
        // its model.
        templates->SetActive(false);
        auto buttonObject = Engine::SceneObject::Create("BoardingButton", templates->Transform());
        buttonObject->AddComponent<Engine::UI::RectTransform>();
        auto button = buttonObject->AddComponent<GetOnBoatButton>();
        button->SetParts(buttonObject->AddComponent<Engine::UI::CanvasGroup>(),
                         buttonObject->AddComponent<Engine::UI::Button>());
        Engine::SceneObject::Create("Buttons")->AddComponent<GetOnBoatButtonFactory>()->SetTemplate(
            button);

        collector = NewCollector("Player", "PlayerStorage");
        heroCollider = collector->SceneObject()->AddComponent<Engine::SphereCollider>();
        auto landing = Engine::SceneObject::Create("Landing");
        landing->Transform().SetPosition({4, 0, 0});
        enterTrigger = landing->AddComponent<BoatEnterTrigger>();
        enterTrigger->SetParts(boat, exitTrigger);
    }

    // The current service is a static slot, so it is emptied here to keep this test's ad queue
    // from reaching the next test.
    ~BoatTriggersTest() override { BuildingsServices::SetCurrent(nullptr); }

    // A beach whose box (2 wide) has its near side `distance` ahead of the trigger on x.
    Engine::Ref<Sand> NewBeach(const std::string& name, float distance, float z = 0) {
        auto object = Engine::SceneObject::Create(name);
        // The centre lies half a width past the near side: distance 5 gives a centre at x 6 and a
        // box from 5 to 7. The box also reaches 1 to either side of z, so with z 2 its point
        // nearest to the origin is at z 1.
        object->Transform().SetPosition({distance + 1, 0, z});
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 1, 2});
        auto sand = object->AddComponent<Sand>();
        sand->SetCollider(box);
        return sand;
    }

    // Reports the contact without moving the boat, so a beach counts as touched at whatever
    // distance it was placed.
    void Touch(Sand& sand) {
        static_cast<Engine::TriggerListener&>(*exitTrigger)
            .OnTriggerEnter(*sand.SceneObject()->GetComponent<Engine::BoxCollider>());
    }

    void Untouch(Sand& sand) {
        static_cast<Engine::TriggerListener&>(*exitTrigger)
            .OnTriggerExit(*sand.SceneObject()->GetComponent<Engine::BoxCollider>());
    }

    void HeroEnters() {
        static_cast<Engine::TriggerListener&>(*enterTrigger).OnTriggerEnter(*heroCollider);
    }

    void HeroLeaves() {
        static_cast<Engine::TriggerListener&>(*enterTrigger).OnTriggerExit(*heroCollider);
    }

    // The hero's stick was used and let go, which a landing waits for.
    void ReleaseStick() {
        boat->OnDirectionUpdated({0, 0});
        StepFrame(kTriggerStep);
        StepFrame(kTriggerStep);
    }

    std::shared_ptr<HeldAdsServices> ads;
    Engine::Ref<Location> level;
    Engine::Ref<PlayerBoat> boat;
    Engine::Ref<BoatExitTrigger> exitTrigger;
    Engine::Ref<BoatEnterTrigger> enterTrigger;
    Engine::Ref<ResourceCollector> collector;
    Engine::Ref<Engine::SphereCollider> heroCollider;
};

TEST_F(BoatTriggersTest, TheHeroBoardsThroughTheButtonAfterOneBoardingAd) {
    HeroEnters();
    HeroEnters();  // a second collider of the hero while the ad is on screen
    EXPECT_THAT(ads->requests, ElementsAre("ad_interstitial_boat_in"));
    EXPECT_FALSE(enterTrigger->Button());
    ads->FinishAll();
    ASSERT_TRUE(enterTrigger->Button());
    // The feedback comes with the button and not with boarding: the boat is still inactive here.
    EXPECT_THAT(worldServices->log, ElementsAre("in boat feedback"));
    EXPECT_FALSE(boat->Active());

    enterTrigger->Button()->ClickButton()->OnClick.Raise();
    EXPECT_TRUE(boat->Active());
    EXPECT_FALSE(collector->SceneObject()->ActiveSelf());
    // Aboard, the hero's collector is off: it left the zone and the button went.
    EXPECT_FALSE(enterTrigger->Button());
}

TEST_F(BoatTriggersTest, OnTheIntroIslandTheHeroBoardsRightAfterTheAd) {
    // Set after the zone was built, so the zone has to look at the level when the hero arrives
    // rather than remember an earlier answer.
    level->SetIntroScene(true);
    HeroEnters();
    EXPECT_FALSE(boat->Active());
    ads->FinishAll();
    EXPECT_TRUE(boat->Active());
    EXPECT_FALSE(enterTrigger->Button());
}

TEST_F(BoatTriggersTest, AHeroWhoLeftDuringTheAdOrAGoneCollectorBoardsNothing) {
    HeroEnters();
    HeroLeaves();
    ads->FinishAll();
    EXPECT_FALSE(enterTrigger->Button());
    EXPECT_FALSE(boat->Active());

    // A collector destroyed while its button shows takes the button with it; a tap on the
    // hiding button boards nothing.
    HeroEnters();
    ads->FinishAll();
    ASSERT_TRUE(enterTrigger->Button());
    // A copy of the reference, since the zone lets go of its own; the tap below needs the button
    // after that.
    const Engine::Ref<GetOnBoatButton> button = enterTrigger->Button();
    Engine::Object::Destroy(collector->SceneObject().Get());
    // The frame lets the destruction, and the zone's response to it, run before the button is
    // checked.
    StepFrame(kTriggerStep);
    EXPECT_FALSE(enterTrigger->Button());
    button->ClickButton()->OnClick.Raise();
    EXPECT_FALSE(boat->Active());
}

TEST_F(BoatTriggersTest, TheBoatLandsAtTheNearestTouchedBeachAfterTheLandingAd) {
    struct Case {
        const char* name;
        Engine::Vector3 first;  // (near side, 0, centre z) of each beach
        Engine::Vector3 second;
        Engine::Vector3 landing;
    };

    // In the first case the nearest points are at x 5 and x 3, so the later touch wins. In the
    // second they are (4, 0, 1) and (4, 0, -1), both about 4.12 away; landing at z 1 shows that
    // the first touch was kept, where a last-wins comparison would give z -1.
    const std::vector<Case> cases = {
        {"the nearer beach, touched second", {5, 0, 0}, {3, 0, 0}, {3, 0, 0}},
        {"equal distances: the one touched first", {4, 0, 2}, {4, 0, -2}, {4, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Boards directly, past the landing zone, so the landing ad is the only request in the
        // list.
        boat->Enter(*collector);
        auto first = NewBeach("First", c.first.x, c.first.z);
        auto second = NewBeach("Second", c.second.x, c.second.z);
        Touch(*first);
        Touch(*second);
        // The second touch came while the first one's ad was pending: it added a beach but no
        // request.
        EXPECT_THAT(ads->requests, ElementsAre("ad_interstitial_boat_out"));
        EXPECT_EQ(exitTrigger->AvailableSand().size(), 2u);
        // The beach is chosen once the ad is over, which is why one touched after the request can
        // still win.
        ads->FinishAll();
        ReleaseStick();
        ASSERT_TRUE(collector->SceneObject()->ActiveSelf());
        EXPECT_NEAR(collector->Transform().Position().x, c.landing.x, 1e-3);
        EXPECT_NEAR(collector->Transform().Position().z, c.landing.z, 1e-3);
        EXPECT_FALSE(boat->Active());
    }
}

TEST_F(BoatTriggersTest, NoLandingAshoreNorOnABeachLeftDuringTheAd) {
    auto beach = NewBeach("Beach", 2);
    Touch(*beach);  // the hero is ashore
    EXPECT_THAT(ads->requests, IsEmpty());
    Untouch(*beach);
    EXPECT_THAT(exitTrigger->AvailableSand(), IsEmpty());

    boat->Enter(*collector);
    Touch(*beach);
    // Leaving empties the list while the ad is still pending, so its callback finds nowhere to
    // land.
    Untouch(*beach);
    ads->FinishAll();
    // The stick is released here too, so that the missing beach, and not a held stick, is what
    // keeps the hero aboard.
    ReleaseStick();
    EXPECT_TRUE(boat->Active());
    EXPECT_FALSE(collector->SceneObject()->ActiveSelf());

    // Boarding where the boat already touches a beach lands again at once, after its ad.
    Touch(*beach);
    // A second request could be made only because finishing the first one freed the zone, even
    // though that ad led to no landing.
    ads->FinishAll();
    ReleaseStick();
    EXPECT_TRUE(collector->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
