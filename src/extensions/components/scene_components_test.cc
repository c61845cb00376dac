/*
 * Checks small scene components one by one: layout, random areas, frozen children, delayed
 * activation, followers, state events and cached transforms. Each test builds its own objects,
 * changes them and steps frames by hand, because much of the work happens in a frame and not in
 * the call that asks for it. Where a check comes before a StepFrame, the effect has to be
 * immediate.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/components/aligner.h"
#include "extensions/components/children_transform_freezer.h"
#include "extensions/components/component_reactivator.h"
#include "extensions/components/followers.h"
#include "extensions/components/state_notifiers.h"
#include "extensions/components/tarn_behaviour.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Tarn {
namespace {

class SceneComponentsTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

// The items are centred on the row, so the first sits at minus half the total length: for 3 items
// 2 apart that is -(3 - 1) * 2 / 2 = -2, and for 4 it is -3. An even count leaves no item at 0.
// The row stands at y = 5 to show that the offsets are local.
TEST_F(SceneComponentsTest, TheAlignerCentresCopiesOfItsTemplateAlongTheAxis) {
    auto itemTemplate = Engine::SceneObject::Create("coin");
    for (const auto& [count, expected] :
         std::vector<std::pair<int, std::vector<float>>>{{3, {-2, 0, 2}}, {4, {-3, -1, 1, 3}}}) {
        auto row = Engine::SceneObject::Create("row");
        row->Transform().SetPosition({0, 5, 0});
        auto aligner = row->AddComponent<Aligner>(itemTemplate, count, 2.0f);
        StepFrame();
        ASSERT_EQ(aligner->Items().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(aligner->Items()[i]->Transform().Parent(), &row->Transform());
            EXPECT_EQ(aligner->Items()[i]->Transform().LocalPosition(),
                      Engine::Vector3(expected[i], 0, 0))
                << count << " items, item " << i;
        }
    }
}

TEST_F(SceneComponentsTest, PresetItemsKeepTheirPlaces) {
    auto row = Engine::SceneObject::Create("row");
    auto item = Engine::SceneObject::Create("item", row->Transform());
    item->Transform().SetLocalPosition({7, 0, 0});
    auto aligner = row->AddComponent<Aligner>(Engine::SceneObject::Create("coin"), 3);
    // Set before the first frame, so the aligner finds its list filled: it neither makes the 3
    // copies nor moves the item from x = 7.
    aligner->SetItems({item});
    StepFrame();
    EXPECT_EQ(aligner->Items().size(), 1u);
    EXPECT_EQ(item->Transform().LocalPosition(), Engine::Vector3(7, 0, 0));
}

TEST_F(SceneComponentsTest, AnAreaDrawsInTheBoxCachedAtCreation) {
    auto object = Engine::SceneObject::Create("spawn");
    object->Transform().SetPosition({10, 0, 0});
    // The box is centred 1 along x from the object and is 2 by 4 by 6 in size. Local x thus runs
    // over 1 ± 1, that is 0 to 2, and global x adds the object's 10, giving 10 to 12.
    auto area = object->AddComponent<Area>(Engine::Vector3(1, 0, 0), Engine::Vector3(2, 4, 6));
    object->Transform().SetPosition({100, 0, 0});  // not looked at again
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Floats({0, 2, 3});
    EXPECT_EQ(area->GetLocalPosition(), Engine::Vector3(0, 2, 3));
    EXPECT_EQ(random->Draws()[0], (Engine::Testing::ScriptedRandom::Draw{false, 0, 2}));
    random->Floats({12, -2, -3});
    EXPECT_EQ(area->GetGlobalPosition(), Engine::Vector3(12, -2, -3));
    // Index 3 is the x draw of the second call, as the first call made three draws. Had the later
    // move to 100 counted, the range would be 100 to 102.
    EXPECT_EQ(random->Draws()[3], (Engine::Testing::ScriptedRandom::Draw{false, 10, 12}));
}

TEST_F(SceneComponentsTest, TheFreezerKeepsDirectChildrenInPlaceButNotGrandchildren) {
    auto parent = Engine::SceneObject::Create("platform");
    auto child = Engine::SceneObject::Create("crate", parent->Transform());
    child->Transform().SetLocalPosition({2, 0, 0});
    auto grandchild = Engine::SceneObject::Create("lid", child->Transform());
    grandchild->Transform().SetLocalPosition({0, 1, 0});
    auto box = parent->AddComponent<Engine::BoxCollider>();
    parent->AddComponent<ChildrenTransformFreezer>(false, true, false);

    // Doubling the parent's scale would push the child to x = 4, so its local position and scale
    // are both halved: 1 * 2 is again 2 in the world. The grandchild's local values stay as they
    // were, since correcting its parent already corrects it.
    parent->Transform().SetLocalScale({2, 2, 2});
    StepFrame();
    EXPECT_EQ(child->Transform().LocalScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(child->Transform().LocalPosition(), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(child->Transform().Position(), Engine::Vector3(2, 0, 0));
    EXPECT_EQ(grandchild->Transform().LocalPosition(), Engine::Vector3(0, 1, 0));

    // With the parent at x = 1 and scale 2, the child stays at world x = 2 when its local x is (2
    // - 1) / 2 = 0.5.
    parent->Transform().SetPosition({1, 0, 0});
    StepFrame();
    EXPECT_EQ(child->Transform().Position(), Engine::Vector3(2, 0, 0));
    EXPECT_EQ(box->Center(), Engine::Vector3(-1, 0, 0));

    // The child has to be turned back and also moved, because the parent's turn swings it around
    // the parent's origin.
    parent->Transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    StepFrame();
    EXPECT_EQ(child->Transform().Position(), Engine::Vector3(2, 0, 0));
    EXPECT_EQ(child->Transform().Rotation(), Engine::Quaternion::Identity());
}

TEST_F(SceneComponentsTest, TheReactivatorSwitchesTheComponentOffAtCreationAndOnAfterAFrame) {
    auto object = Engine::SceneObject::Create("door");
    auto target = object->AddComponent<Engine::Testing::Recorder>(
        std::make_shared<std::vector<std::string>>(), "door");
    // The target must already be off when AddComponent returns, before a frame has run. The first
    // frame only starts the wait, so the target comes on in the second.
    object->AddComponent<ComponentReactivator>(target, 0, 1);
    EXPECT_FALSE(target->Enabled());
    StepFrame();  // the first frame starts the reactivator
    EXPECT_FALSE(target->Enabled());
    StepFrame();
    EXPECT_TRUE(target->Enabled());
}

TEST_F(SceneComponentsTest, ThePositionFollowerClosesAShareOfTheDistancePerFrame) {
    auto target = Engine::SceneObject::Create("target");
    target->Transform().SetPosition({10, 0, 0});
    auto follower = Engine::SceneObject::Create("follower")->AddComponent<PositionFollower>();
    StepFrame();  // no target: nothing
    EXPECT_EQ(follower->Transform().Position(), Engine::Vector3());
    follower->SetTarget(&target->Transform());
    // The default share is a fifth: 10 * 0.2 = 2.
    StepFrame(1);
    EXPECT_EQ(follower->Transform().Position(), Engine::Vector3(2, 0, 0));
    follower->SetSpeed(1.5f);  // as 1
    // The very short frame shows that the share does not depend on frame time: with a share of 1
    // the follower covers the remaining 8 units in one step.
    StepFrame(0.01f);
    EXPECT_EQ(follower->Transform().Position(), Engine::Vector3(10, 0, 0));
}

TEST_F(SceneComponentsTest, TheSpriteFollowerFacesTheMainCamera) {
    auto sprite = Engine::SceneObject::Create("sprite")->AddComponent<SpriteCameraFollower>();
    StepFrame();  // no camera: nothing
    // The camera appears after the sprite's first frame, so the follower must be able to find it
    // later. It sits at z = -10 from a sprite at the origin, hence the expected forward of -1
    // along z.
    auto cameraObject = Engine::SceneObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->Transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>();
    StepFrame();
    EXPECT_EQ(sprite->Transform().Forward(), Engine::Vector3(0, 0, -1));
}

TEST_F(SceneComponentsTest, StateNotifiersReportEnablingDisablingAndDestruction) {
    auto object = Engine::SceneObject::Create("chest");
    // Both objects are inactive while the handlers are added, so the log starts with the first
    // activation made below.
    object->SetActive(false);
    auto detector = object->AddComponent<StateChangeDetector>();
    auto lamp = Engine::SceneObject::Create("lamp");
    lamp->SetActive(false);
    auto sender = lamp->AddComponent<StatusEventSender>();
    std::vector<std::string> log;
    detector->OnEnabled.Add([&](Engine::SceneObject&) { log.push_back("enabled"); });
    detector->OnDisabled.Add([&](Engine::SceneObject&) { log.push_back("disabled"); });
    detector->OnDestroyed.Add([&](Engine::SceneObject&) { log.push_back("destroyed"); });
    detector->OnStateChanged.Add([&](Engine::SceneObject& from, StateChangeDetector::State state) {
        EXPECT_EQ(&from, object.Get());
        log.push_back("state " + std::to_string(static_cast<int>(state)));
    });
    sender->StatusChanged.Add(
        [&](Engine::SceneObject&, bool on) { log.push_back(on ? "status on" : "status off"); });
    object->SetActive(true);
    // Destroying an active object disables it first, so the log shows \"disabled\" and state 2
    // before \"destroyed\" and state 4. Each separate event comes just before the state event for
    // the same change.
    Engine::Object::Destroy(object.Get());
    StepFrame();
    lamp->SetActive(true);
    lamp->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"enabled", "state 1", "disabled", "state 2",
                                             "destroyed", "state 4", "status on", "status off"}));
}

TEST_F(SceneComponentsTest, BoundObjectsAreActiveExactlyWhileTheSyncIsEnabled) {
    auto a = Engine::SceneObject::Create("a");
    auto b = Engine::SceneObject::Create("b");
    auto sync = Engine::SceneObject::Create("sync")->AddComponent<StateSyncComponent>(
        std::vector<Engine::Ref<Engine::SceneObject>>{a, b});
    EXPECT_TRUE(a->ActiveSelf());
    sync->SetEnabled(false);
    EXPECT_FALSE(b->ActiveSelf());
    a->SetActive(true);  // other code meanwhile
    // The sync is off at this point, so it goes on first to make the next switch-off a real
    // change. That switch-off must also cover the object other code had activated.
    sync->SetEnabled(true);
    sync->SetEnabled(false);
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(SceneComponentsTest, TheBasesCacheTheirTransformsAndTheGizmoRemovesItself) {
    auto object = Engine::SceneObject::Create("base");
    auto base = object->AddComponent<TarnBehaviour>();
    EXPECT_EQ(base->CachedTransform(), &object->Transform());
    // The rectangle is added before the UI behaviour, which has to cache this very one.
    auto rect = object->AddComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(object->AddComponent<UI::TarnUIBehaviour>()->CachedRectTransform(), rect);
    auto gizmo = object->AddComponent<SphereGizmo>();
    StepFrame();
    // The reference turns false once its component is destroyed, which has happened by the end of
    // the first frame.
    EXPECT_FALSE(gizmo);
    EditorDebug::Log("silent");
}

}  // namespace
}  // namespace Tarn
