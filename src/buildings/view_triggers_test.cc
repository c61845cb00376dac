/*
 * Walks a collector in and out of a trigger sphere and checks the price canvas, its scale and the
 * events raised. The first two tests call the placement functions alone. The others build a zone
 * and a hero in an engine scene, with a test ProductionServices as the current one, then move the
 * hero and step frames so that the trigger and the tweens can act. Zones are put together
 * inactive: receivers, flags and listeners that should take part from the start are set before
 * activation.
 */
#include "buildings/view_triggers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// The X offset is 2 - 0.5 * (children - 1): 2 for one child, 1 for three, 0 for five. Its sign
// follows the direction, so {-3, 0, 4} with one child gives {-2, 0, 1}.
TEST(ViewCanvasPlacementTest, TheCanvasSlidesTowardsTheHeroesSide) {
    struct Case {
        Engine::Vector3 direction;
        int children;
        Engine::Vector3 expected;
    };

    // Offsets 2 along X and 1 along Z, shrinking 0.5 per child beyond the first.
    const std::vector<Case> cases{
        {{5, 0, 0}, 3, {1, 0, 0}},     // three children shift 1 unit
        {{5, 0, 0}, 5, {0, 0, 0}},     // five or more do not shift along X
        {{4, 0, 2}, 1, {2, 0, 0}},     // along X: |z| / |x| = 0.5 moves along X only
        {{4, 0, -3}, 1, {2, 0, -1}},   // diagonal: both
        {{-1, 0, -5}, 1, {0, 0, -1}},  // along -Z
        {{-3, 0, 4}, 1, {-2, 0, 1}},   // diagonal from the other side
        {{0, 0, 0}, 1, {2, 0, 0}},     // standing on the spot counts as +X
    };
    for (const Case& c : cases) {
        const Engine::Vector3 at =
            ViewCanvasLocalPosition(c.direction, 2, 1, 0.5f, c.children, {0, 0, 0});
        EXPECT_EQ(at, c.expected) << c.direction.x << " " << c.direction.z << " with " << c.children
                                  << " children";
    }
    // The last argument is the position that the offset is added to: 0.5 + 2 = 2.5 along X, while
    // Y and Z stay as given.
    EXPECT_EQ(ViewCanvasLocalPosition({5, 0, 0}, 2, 1, 0.5f, 1, {0.5f, 0.25f, 3}),
              Engine::Vector3(2.5f, 0.25f, 3));
}

TEST(ViewCanvasPlacementTest, TheHeightSnapsToWholeLevels) {
    EXPECT_FLOAT_EQ(ViewCanvasHeight(0.2f, 3.2f), 3.2f);
    EXPECT_FLOAT_EQ(ViewCanvasHeight(0, -0.7f), 0);
    EXPECT_FLOAT_EQ(ViewCanvasHeight(1, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(ViewCanvasHeight(0, -1.6f), -1.5f);
}

// A receiver whose parent product and fullness the test sets.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    bool full = false;
    std::vector<std::string> parents;

    bool IsFull() const override { return full; }

    const std::vector<std::string>& ParentProducts() const override { return parents; }
};

class ParentServices final : public ProductionServices {
public:
    std::vector<LimitedResourceReceiverBase*> receivers;

    // The argument is ignored, so a lookup returns whatever receivers the test has put in the
    // list.
    std::vector<LimitedResourceReceiverBase*> IslandReceivers(std::string_view) override {
        return receivers;
    }
};

// The test services become current before a test makes its receivers and are cleared afterwards,
// so the next test does not find this fixture's list.
class ViewTriggersTest : public Testing::BuildingsTest {
protected:
    ViewTriggersTest() {
        Start("{}");
        Engine::Tweens::Install();
        services = std::make_shared<ParentServices>();
        ProductionServices::SetCurrent(services);
    }

    ~ViewTriggersTest() override { ProductionServices::SetCurrent(nullptr); }

    // A zone of radius 2 at the origin, inactive, with a canvas of three children at scale 2.
    template <class TView>
    Engine::Ref<TView> NewView() {
        auto object = Engine::SceneObject::Create("View");
        // Stays inactive until the test activates it, which leaves room to set a receiver or flags
        // and to add listeners before the view is enabled.
        object->SetActive(false);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        auto canvasObject = Engine::SceneObject::Create("Canvas", object->Transform());
        canvasObject->Transform().SetLocalScale({2, 2, 2});
        // The child count matters for placement: three children cut the X offset of 2 by 2 * 0.5,
        // so tests expect the canvas at x = 1 or x = -1.
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject::Create("Line", canvasObject->Transform());
        }
        auto view = object->AddComponent<TView>();
        view->SetCanvas(canvasObject->AddComponent<Engine::UI::Canvas>());
        view->SetOffsets(0, 2, 1);
        return view;
    }

    // The hero starts at x = 20, well outside the zone: spheres of radius 2 and 0.5 overlap only
    // below a distance of 2.5. The body is kinematic, so it goes where its transform is put and is
    // not moved by forces.
    Engine::Ref<ResourceCollector> NewHero(const std::string& id = "Player") {
        auto object = Engine::SceneObject::Create(id);
        object->Transform().SetPosition({20, 0, 0});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetId(id);
        return collector;
    }

    // Jumps to x on the axis through the zone's centre, then steps one frame so that the trigger
    // can notice. Here x = 1 is inside and x = 20 outside.
    void Walk(const ResourceCollector& hero, float x) {
        hero.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }

    // X stands for the whole scale, as the canvas is scaled by the same 2 on each axis.
    static float Scale(const ViewTriggerBase& view) {
        return view.Canvas()->Transform().LocalScale().x;
    }

    std::shared_ptr<ParentServices> services;
};

TEST_F(ViewTriggersTest, ALockedPricePopsInWhenItsLastParentIsFull) {
    auto parent = Engine::SceneObject::Create("Parent")->AddComponent<TestReceiver>();
    services->receivers = {parent.Get()};
    auto view = NewView<CanvasViewTrigger>();
    auto receiverObject = Engine::SceneObject::Create("Receiver");
    // The parent product is named before the receiver is activated. The parent in the services'
    // list is not full yet, so the receiver comes up locked.
    receiverObject->SetActive(false);
    auto receiver = receiverObject->AddComponent<TestReceiver>();
    receiver->parents = {"ParentProduct"};
    receiverObject->SetActive(true);
    ASSERT_TRUE(receiver->IsLocked());
    view->SetReceiver(receiver);
    std::vector<bool> changes;
    // Added before activation, so that the hide at enable is recorded as the first false.
    view->PriceVisibilityChanged.Add(
        [&changes](CanvasViewTrigger& changed) { changes.push_back(changed.IsPriceVisible()); });
    view->SceneObject()->SetActive(true);
    auto hero = NewHero();

    Walk(*hero, 1);
    EXPECT_FALSE(view->IsPriceVisible()) << "no price while locked";

    // The flag changes before the event is raised, so a listener of Full that asks IsFull gets the
    // new answer.
    parent->full = true;
    parent->Full.Raise();
    EXPECT_TRUE(view->IsPriceVisible()) << "shown to the hero already inside";
    EXPECT_FLOAT_EQ(view->Canvas()->Transform().LocalPosition().x, 1) << "three children";
    // The pop has two parts of 0.3 s: up to 2 * 1.3 = 2.6, then back to the scale of 2 that the
    // canvas started with.
    StepFrame(0.3f);
    EXPECT_NEAR(Scale(*view), 2.6f, 1e-3f) << "1.3 times the initial scale after 0.3 s";
    StepFrame(0.3f);
    EXPECT_NEAR(Scale(*view), 2, 1e-3f);

    Walk(*hero, 20);
    EXPECT_TRUE(view->IsPriceVisible()) << "hidden only once the shrink is over";
    // The shrink is still running after this 0.15 s; the further 0.2 s below finishes it.
    StepFrame(0.15f);
    EXPECT_TRUE(view->IsPriceVisible());
    StepFrame(0.2f);
    EXPECT_FALSE(view->IsPriceVisible());
    EXPECT_FLOAT_EQ(Scale(*view), 0);
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}))
        << "raised on changes only (hidden at enable)";
}

TEST_F(ViewTriggersTest, TheReceiverGatedByTheViewHearsItsPriceComeAndGo) {
    auto view = NewView<CanvasViewTrigger>();
    auto receiverObject = Engine::SceneObject::Create("Receiver");
    receiverObject->SetActive(false);
    auto receiver = receiverObject->AddComponent<TestReceiver>();
    receiver->SetCanvasViewTrigger(view);
    view->SetReceiver(receiver);
    view->SceneObject()->SetActive(true);
    receiverObject->SetActive(true);
    // Listening starts once both objects are active, so the hide at enable is not in the list and
    // one visit gives just true, then false.
    std::vector<bool> heard;
    auto listen = receiver->PriceVisibilityChanged.Add(
        [&heard, &view](LimitedResourceReceiverBase&) { heard.push_back(view->IsPriceInView()); });
    auto hero = NewHero();

    Walk(*hero, 1);
    Walk(*hero, 20);
    StepFrame(0.35f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The listener refers to locals of this test, so it is removed before the objects are taken
    // down.
    receiver->PriceVisibilityChanged.Remove(listen);

    // The receiver and its view hold each other: destroying them lets go of what they listen
    // to, and the link of this unregistered receiver kind is dropped by hand.
    Engine::Object::Destroy(receiverObject.Get());
    Engine::Object::Destroy(view->SceneObject().Get());
    StepFrame(0.02f);
    receiver->SetCanvasViewTrigger({});
}

TEST_F(ViewTriggersTest, AnAlwaysShownPriceStaysWhateverTheHeroDoes) {
    auto view = NewView<CanvasViewTrigger>();
    // No hero exists when the view is activated, so the price shows without a visit and the canvas
    // stands at z = -1, as given here.
    view->SetAlwaysShowPrice(true, {0, 0, -1});
    view->SceneObject()->SetActive(true);
    EXPECT_TRUE(view->IsPriceVisible());
    EXPECT_FLOAT_EQ(view->Canvas()->Transform().LocalPosition().z, -1);
    auto hero = NewHero();
    Walk(*hero, 1);
    Walk(*hero, 20);
    StepFrame(1);
    EXPECT_TRUE(view->IsPriceVisible());
    // Disabling the view leaves the price shown too, at the full scale of 2.
    view->SceneObject()->SetActive(false);
    StepFrame(1);
    EXPECT_TRUE(view->IsPriceVisible());
    EXPECT_FLOAT_EQ(Scale(*view), 2);
}

TEST_F(ViewTriggersTest, AnObjectViewShownFromOutsideIgnoresTheHero) {
    auto view = NewView<ObjectViewTrigger>();
    view->SetIgnoreEndInteractionEvent(true);
    view->SceneObject()->SetActive(true);
    auto hero = NewHero();
    Walk(*hero, 1);
    EXPECT_FALSE(view->IsPriceVisible());

    // The direction is diagonal, so both axes shift: X by -(2 - 2 * 0.5) = -1 for three children,
    // Z by +1.
    view->ShowCanvas({-3, 0, 4});
    EXPECT_TRUE(view->IsPriceVisible());
    EXPECT_EQ(view->Canvas()->Transform().LocalPosition(), Engine::Vector3(-1, 0, 1));
    EXPECT_FLOAT_EQ(Scale(*view), 0) << "the pop starts from nothing";
    StepFrame(0.6f);
    EXPECT_NEAR(Scale(*view), 2, 1e-3f);
    // The hero leaves the zone and a whole second passes, longer than a shrink takes, yet the
    // price stays.
    Walk(*hero, 20);
    StepFrame(1);
    EXPECT_TRUE(view->IsPriceVisible());
}

// A search-button handler that records what it was told.
class RecordingSearchHandler final : public SearchButtonHandlerBase {
public:
    std::vector<bool> told;

protected:
    // Stores the flag as it stands at each call, so a visit leaves true for the entry and false
    // for the exit.
    void HandleSearchButton() override { told.push_back(_isPlayerInView); }
};

// A mask is a list of whole ids separated by spaces. "Player" does not admit "BoatPlayer",
// although that id contains it, and a double space between ids changes nothing.
TEST_F(ViewTriggersTest, SearchButtonZonesAdmitTheCollectorsOfTheirMask) {
    struct Case {
        std::string mask;
        std::string collector;
        std::vector<bool> told;
    };

    const std::vector<Case> cases{
        {"Player", "Player", {true, false}},
        {"Player", "BoatPlayer", {}},
        {"Player BoatPlayer", "BoatPlayer", {true, false}},
        {"Player  BoatPlayer", "BoatPlayer", {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask + " / " + c.collector);
        auto object = Engine::SceneObject::Create("Search");
        object->SetActive(false);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        auto handler = object->AddComponent<RecordingSearchHandler>();
        auto zone = object->AddComponent<SearchButtonsTrigger>();
        zone->Set({handler}, sphere, SearchResourceButtonType::None);
        zone->SetAllowCollectorMask(c.mask);
        object->SetActive(true);
        auto hero = NewHero(c.collector);
        Walk(*hero, 1);
        Walk(*hero, 20);
        EXPECT_EQ(handler->told, c.told);
        // Both objects go before the next case, so that neither the old zone nor the old hero
        // takes part in it. The frame after that has zero length.
        Engine::Object::Destroy(object.Get());
        Engine::Object::Destroy(hero->SceneObject().Get());
        StepFrame(0);
    }
}

}  // namespace
}  // namespace Game
