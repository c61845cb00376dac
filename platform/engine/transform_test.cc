/*
 * Checks transforms against poses worked out by hand, on a small hierarchy that the fixture builds
 * anew for each test. The parent is moved, turned and scaled at once, so a wrong order of
 * composition shows up in the numbers. The tests cover reading and writing world poses, changes of
 * parent, sibling order, lookup by path, change stamps, and moves and turns in both frames.
 * Several tests go on from the state their earlier steps left, so the order of the steps matters.
 */
#include "platform/engine/transform.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

class TransformTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // A parent at (10, 0, 0), turned 90 degrees about y (its forward is the world's right),
    // scaled by 2, with a child at local (1, 0, 0).
    TransformTest() {
        Parent().SetLocalPosition({10, 0, 0});
        Parent().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        Parent().SetLocalScale({2, 2, 2});
        // Keeps the local values, so the child's rotation and scale stay at their defaults and its
        // world pose comes from the parent.
        _child->Transform().SetParent(&Parent(), false);
        Child().SetLocalPosition({1, 0, 0});
    }

    Transform& Parent() { return _parent->Transform(); }

    Transform& Child() { return _child->Transform(); }

    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> names;
        for (const auto& object : objects) {
            names.push_back(object->Name());
        }
        return names;
    }

    // Reads the names through ChildCount and GetChild, so the order compared is the sibling order.
    static std::vector<std::string> ChildNames(const Transform& transform) {
        std::vector<std::string> names;
        for (int i = 0; i < transform.ChildCount(); ++i) {
            names.push_back(transform.GetChild(i).SceneObject()->Name());
        }
        return names;
    }

    // Both objects exist before the constructor's body runs, which lets it use Parent() and
    // _child. They start as roots.
    Ref<SceneObject> _parent = SceneObject::Create("Parent");
    Ref<SceneObject> _child = SceneObject::Create("Child");
};

TEST_F(TransformTest, WorldPoseComposesUpTheParents) {
    // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (10, 0, 0).
    ExpectNear(Child().Position(), {10, 0, -2}, "position");
    ExpectNear(Child().Forward(), Vector3::Right(), "forward");
    ExpectNear(Child().Right(), Vector3::Back(), "right");
    ExpectNear(Child().Up(), Vector3::Up(), "up");
    ExpectNear(Child().LossyScale(), {2, 2, 2}, "scale");
    ExpectNear(Child().EulerAngles(), {0, 90, 0}, "euler angles");

    // The child's position makes the point (1, 0, 1); the parent scales it to (2, 0, 2), turns it
    // to (2, 0, -2) and moves it to (12, 0, -2). The vector below skips both positions, and the
    // direction skips the scale too.
    ExpectNear(Child().TransformPoint({0, 0, 1}), {12, 0, -2}, "point");
    ExpectNear(Child().InverseTransformPoint({12, 0, -2}), {0, 0, 1}, "point back");
    ExpectNear(Child().TransformVector({0, 0, 1}), {2, 0, 0}, "vector");
    ExpectNear(Child().InverseTransformVector({2, 0, 0}), {0, 0, 1}, "vector back");
    ExpectNear(Child().TransformDirection({0, 0, 1}), {1, 0, 0}, "direction");
    ExpectNear(Child().InverseTransformDirection({1, 0, 0}), {0, 0, 1}, "direction back");

    // Less the parent's position this is (0, 4, 0), which the turn about y leaves alone and the
    // scale of 2 halves.
    Child().SetPosition({10, 4, 0});
    ExpectNear(Child().LocalPosition(), {0, 2, 0}, "world position set under the parent");
    Child().SetRotation(Quaternion::Identity());
    EXPECT_EQ(Child().LocalRotation(), Quaternion::Euler(0, -90, 0));

    // The x axis is now flat, so going back through it has to give 0 where a plain division would
    // give NaN or infinity.
    Parent().SetLocalScale({0, 2, 2});
    ExpectNear(Child().InverseTransformPoint({10, 4, 0}), {0, 0, 0}, "through a zero scale");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    // Half of the parent's 2 makes a world scale of 1, which an unscaled new parent then has to
    // show as a local 1.
    Child().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto other = SceneObject::Create("Other");
    other->Transform().SetLocalPosition({0, 5, 0});

    Child().SetParent(&other->Transform());
    ExpectNear(Child().Position(), {10, 0, -2}, "world position kept");
    ExpectNear(Child().Forward(), Vector3::Right(), "world rotation kept");
    ExpectNear(Child().LossyScale(), {1, 1, 1}, "world scale kept");
    ExpectNear(Child().LocalPosition(), {10, -5, -2}, "local position recomputed");

    Child().SetParent(&Parent(), false);
    ExpectNear(Child().LocalPosition(), {10, -5, -2}, "local position kept");
    ExpectNear(Child().LocalScale(), {1, 1, 1}, "local scale kept");
    // (10, -5, -2) is scaled to (20, -10, -4), turned to (-4, -10, -20) and moved by (10, 0, 0).
    ExpectNear(Child().Position(), {6, -10, -20}, "world pose follows the parent");

    // With no parent the local pose is the world pose, so the kept world values can be read
    // directly.
    Child().SetParent(nullptr);
    ExpectNear(Child().LocalPosition(), {6, -10, -20}, "back at the root, where it was");
    ExpectNear(Child().LocalScale(), {2, 2, 2}, "with its world scale");
}

TEST_F(TransformTest, SiblingOrderAmongChildrenAndRoots) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    auto c = SceneObject::Create("C");
    for (const auto& object : {a, b, c}) {
        object->Transform().SetParent(&Parent());
    }
    EXPECT_EQ(ChildNames(Parent()), (std::vector<std::string>{"Child", "A", "B", "C"}));
    // C, Child, A, B after this step; the next one asks for place 99 and lands on the last, 3.
    c->Transform().SetAsFirstSibling();
    a->Transform().SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(Parent()), (std::vector<std::string>{"C", "Child", "B", "A"}));
    EXPECT_EQ(b->Transform().GetSiblingIndex(), 2);
    // The negative index counts as 0 and gives B, C, Child, A, before Child goes to the end.
    b->Transform().SetSiblingIndex(-3);
    Child().SetAsLastSibling();
    EXPECT_EQ(ChildNames(Parent()), (std::vector<std::string>{"B", "C", "A", "Child"}));

    // The other objects all have a parent by now, so the scene's roots are Parent and this one.
    auto root = SceneObject::Create("Root");
    root->Transform().SetAsFirstSibling();
    EXPECT_EQ(Names(SceneManager::GetActiveScene().GetRootSceneObjects()),
              (std::vector<std::string>{"Root", "Parent"}));
    EXPECT_EQ(_parent->Transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindsChildrenByPath) {
    auto hand = SceneObject::Create("Hand");
    hand->Transform().SetParent(&Child());
    EXPECT_EQ(Parent().Find("Child/Hand"), &hand->Transform());
    EXPECT_EQ(Parent().Find("Child"), &Child());
    // A single name looks at direct children only; Hand is one level deeper.
    EXPECT_EQ(Parent().Find("Hand"), nullptr);
    EXPECT_EQ(Parent().Find("Child/Foot"), nullptr);
}

TEST_F(TransformTest, EveryWorldPoseWriteIsAChangeTheChildrenSeeToo) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*write)(Transform&);
    };

    // Readers that cache poses (the physics world) compare these stamps.
    for (const Case& c : {Case{"position",
                               [](Transform& t) {
                                   t.SetPosition({1, 2, 3});
                               }},
                          Case{"rotation",
                               [](Transform& t) {
                                   t.SetRotation(Quaternion::Euler(0, 30, 0));
                               }},
                          Case{"forward",
                               [](Transform& t) {
                                   t.SetForward({1, 0, 0});
                               }},
                          Case{"both", [](Transform& t) {
                                   t.SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(10, 0, 0));
                               }}}) {
        SCOPED_TRACE(c.name);
        // Read again for each case, as all cases write to the same parent and the stamps keep
        // growing.
        const std::uint64_t parent = Parent().WorldChangeStamp();
        const std::uint64_t child = Child().WorldChangeStamp();
        c.write(Parent());
        EXPECT_GT(Parent().WorldChangeStamp(), parent);
        // Only the parent was written, so the child's stamp can grow only by taking in its
        // parent's.
        EXPECT_GT(Child().WorldChangeStamp(), child);
    }
}

TEST_F(TransformTest, MovesAndTurnsInTheirFrames) {
    Child().Translate({0, 0, 1});
    // The child's forward is the world's right, and the step is 1 although the parent scales by 2.
    ExpectNear(Child().Position(), {11, 0, -2}, "translate along its own forward");
    Child().Translate({0, 0, 1}, Space::World);
    ExpectNear(Child().Position(), {11, 0, -1}, "translate along the world's forward");

    auto free = SceneObject::Create("Free");
    Transform& transform = free->Transform();
    transform.SetLocalRotation(Quaternion::Euler(90, 0, 0));  // looking down
    transform.Rotate(Vector3::Up(), 90);  // about its own up, which is the world's forward
    ExpectNear(transform.Forward(), Vector3::Right(), "rotate in its own frame");
    transform.SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // The axis now runs along the line of sight, so the turn leaves forward pointing down; in the
    // object's own frame the same call gave right.
    transform.Rotate(Vector3::Up(), 90, Space::World);
    ExpectNear(transform.Forward(), Vector3::Down(), "rotate about the world's up");
    transform.Rotate(Vector3{0, 90, 0}, Space::World);
    ExpectNear(transform.Forward(), Vector3::Down(), "euler turn about the world's up");

    transform.SetLocalPosition({1, 0, 0});
    transform.SetLocalRotation(Quaternion::Identity());
    // The offset (1, 0, 0) turns to (0, 0, -1), and the forward axis turns with it.
    transform.RotateAround({0, 0, 0}, Vector3::Up(), 90);
    ExpectNear(transform.Position(), {0, 0, -1}, "rotate around a point");
    ExpectNear(transform.Forward(), Vector3::Right(), "turned with it");

    // The target is straight above, along the up hint, so only the forward axis is checked here.
    transform.LookAt({0, 5, -1});
    ExpectNear(transform.Forward(), Vector3::Up(), "look at a point above");
    transform.LookAt({3, 0, -1});
    ExpectNear(transform.Forward(), Vector3::Right(), "look at a point ahead");
    ExpectNear(transform.Up(), Vector3::Up(), "with the world's up");
}

}  // namespace
}  // namespace Engine
