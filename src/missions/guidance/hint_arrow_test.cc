/*
 * Checks how arrows are shared, replaced, expired and placed, by stepping frames by hand and then
 * looking at positions, identity and the factory's pool. The fixture adds a factory before each
 * test. The table-driven tests restart after each row and add a new factory, whose pool starts
 * empty, so rows do not depend on each other's arrows. The UI arrow's test also builds a factory
 * of its own kind.
 */
#include "missions/guidance/hint_arrow.h"

#include <gtest/gtest.h>

#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Game::Testing {
namespace {

class HintArrowTest : public MissionsTest {
protected:
    HintArrowTest() { AddHintArrowFactory(); }

    static Engine::Transform& Target(const std::string& name, const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        return object->Transform();
    }
};

TEST_F(HintArrowTest, EachKindSharesOneArrowThatFollowsItsLatestTarget) {
    Engine::Transform& first = Target("First", {0, 0, 0});
    Engine::Transform& second = Target("Second", {10, 0, 0});
    auto arrow = HintArrow::Create(first, {0, 2, 0});
    ASSERT_TRUE(arrow);
    EXPECT_EQ(HintArrow::Create(second, {0, 2, 0}), arrow);
    // Create only stores the target and offset; the frame's LateUpdate does the moving, here to
    // (10, 0, 0) + (0, 2, 0) = (10, 2, 0).
    StepFrame();
    EXPECT_EQ(arrow->Transform().Position(), Engine::Vector3(10, 2, 0));
    // Moving the target without another Create shows that the arrow reads its position anew each
    // frame.
    second.SetPosition({12, 0, 0});
    StepFrame();
    EXPECT_EQ(arrow->Transform().Position(), Engine::Vector3(12, 2, 0));
    // Kinds have separate pool entries, so a Purple request does not re-aim the Default arrow.
    EXPECT_NE(HintArrow::Create(first, {}, HintArrowType::Purple), arrow);
}

TEST_F(HintArrowTest, DefaultArrowIsNotMadeNextToAnotherKindsSharedArrow) {
    struct Case {
        HintArrowType existing;
        bool unique;
        float distance;
        HintArrowType requested;
        bool made;
    };

    // The rows take both sides of the 1 unit limit, a unique arrow, which is not in the pool and
    // so does not block, and requests for kinds other than Default, which skip the nearness check
    // even at distance 0.
    const Case cases[] = {
        {HintArrowType::Alert, false, 0.5f, HintArrowType::Default, false},
        {HintArrowType::Alert, false, 1.5f, HintArrowType::Default, true},
        {HintArrowType::Purple, false, 0.5f, HintArrowType::Default, false},
        {HintArrowType::Purple, true, 0.5f, HintArrowType::Default, true},
        {HintArrowType::Alert, false, 0.5f, HintArrowType::Purple, true},
        {HintArrowType::Purple, false, 0.0f, HintArrowType::Alert, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.existing)) + " at "
                     + std::to_string(c.distance));
        Engine::Transform& there = Target("There", {0, 0, 0});
        Engine::Transform& near = Target("Near", {c.distance, 0, 0});
        if (c.unique) {
            ASSERT_TRUE(HintArrow::CreateUnique(there, {}, c.existing));
        } else {
            ASSERT_TRUE(HintArrow::Create(there, {}, c.existing));
        }
        StepFrame();  // the arrow moves over its target
        EXPECT_EQ(static_cast<bool>(HintArrow::Create(near, {}, c.requested)), c.made);
        Restart();
        AddHintArrowFactory();
    }
}

TEST_F(HintArrowTest, UniqueArrowsAreTheirOwnersAndNeverShared) {
    Engine::Transform& target = Target("Target", {});
    auto first = HintArrow::CreateUnique(target);
    auto second = HintArrow::CreateUnique(target);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The unique arrows never entered the pool, so this call finds no shared arrow and makes a
    // third one.
    auto shared = HintArrow::Create(target);
    EXPECT_NE(shared, first);
    EXPECT_NE(shared, second);

    first->Destroy();  // not the kind's shared arrow: the shared one stays
    EXPECT_EQ(HintArrow::Create(target), shared);
    shared->Destroy();
    // Destroy erased the pool entry, so this call goes to the factory again. The check is on the
    // new entry, not on a different object, since a pooling factory may hand out the same arrow
    // twice.
    auto next = HintArrow::Create(target);
    ASSERT_TRUE(next);
    EXPECT_EQ(HintArrowFactory::Instance()->LocalPool().at(HintArrowType::Default), next);
}

TEST_F(HintArrowTest, SharedArrowDestroyedBehindItsBackIsReplaced) {
    Engine::Transform& target = Target("Target", {});
    auto arrow = HintArrow::Create(target);
    // Goes around HintArrow::Destroy, so the pool entry stays while its arrow dies; the step gives
    // the engine a frame to carry this out.
    Engine::Object::Destroy(arrow->SceneObject().Get());
    StepFrame();
    auto next = HintArrow::Create(target);
    ASSERT_TRUE(next);
    EXPECT_NE(next, arrow);
}

// Life times count scaled play time: an arrow goes in the first frame that ends past it, never
// while the game is paused, and never when it was made endless.
TEST_F(HintArrowTest, ArrowsExpireOnScaledTime) {
    struct Case {
        float lifeTime;
        float timeScale;
        int framesOfHalfASecond;
        bool alive;
    };

    // Each frame takes 0.5 times the scale. A life of 2 stands at 0 after four frames, which is
    // still alive, and at -0.5 after five. At scale 0 nothing is taken in 20 frames, and lives of
    // 0 and -1 become kEndless.
    const Case cases[] = {
        {2, 1, 4, true}, {2, 1, 5, false}, {2, 0, 20, true}, {0, 1, 20, true}, {-1, 1, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lifeTime) + " at scale " + std::to_string(c.timeScale));
        Engine::Time::SetTimeScale(c.timeScale);
        auto arrow =
            HintArrow::Create(Target("Target", {}), {}, HintArrowType::Default, c.lifeTime);
        StepFrames(c.framesOfHalfASecond, 0.5f);
        // An expired arrow is expected to be inactive but still reachable, and its pool entry must
        // be gone as well.
        EXPECT_EQ(arrow->SceneObject()->ActiveSelf(), c.alive);
        EXPECT_EQ(HintArrowFactory::Instance()->LocalPool().contains(HintArrowType::Default),
                  c.alive);
        Restart();
        AddHintArrowFactory();
    }
}

TEST_F(HintArrowTest, UIArrowStandsWhereItIsPut) {
    auto holder = Engine::SceneObject::Create("UITemplates");
    holder->SetActive(false);
    auto original =
        Engine::SceneObject::Create("Arrow", holder->Transform())->AddComponent<HintArrowUI>();
    auto object = Engine::SceneObject::Create("HintArrowUIFactory");
    object->AddComponent<HintArrowUIFactory>()->SetTemplate(original);
    auto arrow = HintArrowUI::Create({3, 4, 0});
    ASSERT_TRUE(arrow);
    // No frame is stepped first: unlike a world arrow, a UI arrow gets its position directly in
    // Initialize.
    EXPECT_EQ(arrow->Transform().Position(), Engine::Vector3(3, 4, 0));
    EXPECT_EQ(arrow->Transform().Parent(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
