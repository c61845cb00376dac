/*
 * Checks the scene helpers by their effect on a small live tree: delayed actions, walks, layer and
 * sorting changes, component lookup, transforms, clearing, duplication and prefab loading. The
 * fixture builds a fresh tree for every test, so a test may reparent, deactivate or destroy
 * objects freely. Time moves when a test steps frames, which is how effects inside a call are told
 * apart from those that wait for a later frame. Tests that restart the scene work on objects they
 * create afterwards, not on the fixture's tree.
 */
#include "extensions/core/engine_classes_extensions.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/transform_ex.h"
#include "platform/engine/component_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/canvas.h"

namespace Tarn::Extensions {
namespace {

using E = EngineClassesExtensions;
using Engine::Ref;
using Engine::SceneObject;

class Host : public Engine::Behaviour {};
RUNTIME_TYPE_NAME(Host, "Test.Host")

// A copyable component with a value and a handle.
class Beacon : public Engine::Component {
public:
    int range = 0;
    Ref<Engine::SceneObject> target;

    // The prefab test's JSON sets the value under the name given here, so renaming an entry means
    // changing that text too.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("range", &Beacon::range),
                          Runtime::Field("target", &Beacon::target)};
    }
};
// This name is what the prefab JSON gives as the component's type; the two must stay equal.
RUNTIME_TYPE_NAME(Beacon, "Test.Beacon")

class EngineClassesExtensionsTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // root with children a (with a1, a2) and b.
    EngineClassesExtensionsTest() {
        // Sibling order follows the order of these calls, and the expected walk results depend on
        // it.
        Adopt(_root, _a);
        Adopt(_a, _a1);
        Adopt(_a, _a2);
        Adopt(_root, _b);
    }

    static void Adopt(Ref<SceneObject>& parent, Ref<SceneObject>& child) {
        child->Transform().SetParent(&parent->Transform());
    }

    // Hands the walk an action that records names, so the result is the visiting order. The walk
    // must finish inside the call, since the action refers to a local list.
    std::vector<std::string> Names(const std::function<void(const E::SceneObjectAction&)>& walk) {
        std::vector<std::string> names;
        walk([&](SceneObject& object) { names.push_back(object.Name()); });
        return names;
    }

    // These initializers run after the scene base is constructed and before the constructor body,
    // so the objects exist by the time they are parented.
    Ref<SceneObject> _root = SceneObject::Create("root");
    Ref<SceneObject> _a = SceneObject::Create("a");
    Ref<SceneObject> _a1 = SceneObject::Create("a1");
    Ref<SceneObject> _a2 = SceneObject::Create("a2");
    Ref<SceneObject> _b = SceneObject::Create("b");
    std::vector<std::string> _log;
};

// The expected frames fit a step of a quarter second: a delay of 1 takes 1 / 0.25 = 4 steps, and
// 0.25 takes one. A negative delay in the table selects the frame-counting call instead.
TEST_F(EngineClassesExtensionsTest, DelayedActionsRunAtTheirTimeOrAtOnce) {
    struct Case {
        const char* name;
        float delay;
        int frames;          // used when delay is negative
        int ranAfterFrames;  // 0: inside the call
    };

    const Case cases[] = {
        {"no delay", 0, 0, 0},      {"one second", 1, 0, 4},  {"a quarter", 0.25f, 0, 1},
        {"frames: none", -1, 0, 0}, {"two frames", -1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto host = SceneObject::Create("host")->AddComponent<Host>();
        // Stays -1 until the action runs; 0 then means it ran inside the call, before the first
        // step.
        int ranAt = -1;
        int frame = 0;
        const auto action = [&] {
            ranAt = frame;
        };
        Engine::RoutineHandle handle = c.delay >= 0 ? E::Delayed(*host, action, c.delay)
                                                    : E::DelayedFrames(*host, action, c.frames);
        // An action that ran at once leaves nothing to wait for, so its handle must not report a
        // running routine.
        EXPECT_EQ(handle.IsRunning(), c.ranAfterFrames > 0);
        // The limit of 10 lets an action that never runs fail the check below instead of looping
        // forever. The counter rises before the step, so an action run in the first step records
        // 1.
        while (ranAt < 0 && frame < 10) {
            ++frame;
            StepFrame();
        }
        EXPECT_EQ(ranAt, c.ranAfterFrames);
    }
}

TEST_F(EngineClassesExtensionsTest, ADelayedActionDiesWithItsBehaviourOrItsHandle) {
    auto host = _a->AddComponent<Host>();
    int runs = 0;
    E::DelayedFrames(
        *host, [&] { ++runs; }, 2);
    Engine::RoutineHandle killed = E::Delayed(
        *host, [&] { ++runs; }, 0.25f);
    // Killing also resets the caller's handle to the empty one, which is why the second kill finds
    // nothing and returns false. Left alone, this action would run in the first step below.
    EXPECT_TRUE(E::TryKillRoutine(host.Get(), killed));
    EXPECT_EQ(killed, Engine::RoutineHandle());
    EXPECT_FALSE(E::TryKillRoutine(host.Get(), killed));
    // A null action is accepted and starts no routine.
    EXPECT_FALSE(E::Delayed(*host, nullptr, 0).IsRunning());

    // One of the two frames passes before the host goes inactive, so the action is still pending
    // at that point.
    StepFrame();
    _root->SetActive(false);  // a's routines stop with it
    StepFrames(3);
    _root->SetActive(true);
    // Three more active frames would be enough for the remaining wait, so a count of 0 shows that
    // the routine ended rather than paused.
    StepFrames(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(EngineClassesExtensionsTest, TreeWalksVisitParentsBeforeChildrenInSiblingOrder) {
    EXPECT_EQ(
        Names([&](const E::SceneObjectAction& action) { E::DoRecursively(_root.Get(), action); }),
        (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));
    // Without the last argument the walk covers direct children; with true it goes down the whole
    // subtree. The starting object is left out in both cases, unlike in DoRecursively.
    EXPECT_EQ(
        Names([&](const E::SceneObjectAction& action) { E::IterateChildren(*_root, action); }),
        (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names([&](const E::SceneObjectAction& action) {
                  E::IterateChildren(*_root, action, true);
              }),
              (std::vector<std::string>{"a", "a1", "a2", "b"}));
    // A null start is an empty walk: the action fails the test if it is called at all.
    E::DoRecursively(nullptr, [](SceneObject&) { FAIL(); });

    E::SetLayerRecursively(_a.Get(), 5);
    // a2 lies below the starting object and changes; b is a sibling of it and keeps layer 0.
    EXPECT_EQ(_a2->Layer(), 5);
    EXPECT_EQ(_b->Layer(), 0);
    E::SetActiveStateRecursively(_a.Get(), false);
    // ActiveSelf is the object's own flag, so this shows that a1 itself was switched off and is
    // not merely inactive through its parent.
    EXPECT_FALSE(_a1->ActiveSelf());
}

// The renderer and the canvas sit at different depths under root, so one call has to reach both
// kinds of component. Leaving out the order keeps the 3 set beforehand; passing 2 replaces it.
TEST_F(EngineClassesExtensionsTest, SortingLayersChangeTheOrderOnlyWhenGiven) {
    auto renderer = _a1->AddComponent<Engine::Renderer>();
    auto canvas = _b->AddComponent<Engine::UI::Canvas>();
    renderer->SetSortingOrder(3);
    E::SetSortingLayerRecursively(_root.Get(), 7);
    EXPECT_EQ(renderer->SortingLayerId(), 7);
    EXPECT_EQ(renderer->SortingOrder(), 3);
    E::SetSortingLayerRecursively(_root.Get(), 8, 2);
    EXPECT_EQ(canvas->SortingLayerId(), 8);
    EXPECT_EQ(canvas->SortingOrder(), 2);
}

TEST_F(EngineClassesExtensionsTest, ComponentsAreFoundOrAdded) {
    auto first = E::GetRequiredComponent<Host>(*_a);
    // Asking through a component searches the object it sits on, so the same Host comes back and
    // the count below stays at 1.
    EXPECT_EQ(E::GetRequiredComponent<Host>(*first), first);
    EXPECT_EQ(_a->Components().size(), 1u);

    _a->SetActive(false);
    EXPECT_EQ(E::GetRootComponent<Host>(_root->Scene()), first);  // inactive ones too
    // No scene has this name; the lookup in the result gives an unset handle instead of an error.
    auto other = Engine::SceneManager::GetSceneByName("missing");
    EXPECT_FALSE(E::GetRootComponent<Host>(other).IsSet());
    EXPECT_FALSE(E::IsTemplate(*_a));
}

// A quarter turn about z through the origin carries (1, 0, 0) to (0, 1, 0) and turns the object
// itself by the same angle. Reset then clears position, rotation and scale, with its second
// argument becoming the local z.
TEST_F(EngineClassesExtensionsTest, TransformsResetAndTurnAboutAPivot) {
    Engine::Transform& t = _b->Transform();
    t.SetLocalPosition({1, 0, 0});
    E::RotateAround(t, {0, 0, 0}, Engine::Quaternion::Euler({0, 0, 90}));
    EXPECT_EQ(t.Position(), (Engine::Vector3{0, 1, 0}));
    EXPECT_EQ(t.Rotation(), Engine::Quaternion::Euler({0, 0, 90}));
    t.SetLocalScale({2, 2, 2});
    E::Reset(t, 3);
    EXPECT_EQ(t.LocalPosition(), (Engine::Vector3{0, 0, 3}));
    EXPECT_EQ(t.LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(t.LocalRotation(), Engine::Quaternion::Identity());
}

TEST_F(EngineClassesExtensionsTest, ClearedChildrenStayUntilTheFrameEnds) {
    Game::TransformEx::Clear(_a->Transform());
    auto added = SceneObject::Create("new");
    added->Transform().SetParent(&_a->Transform());
    // Still counts a1 and a2 beside the new child. Code that clears and refills in one frame must
    // not take the child count or an index as if the old children were gone.
    EXPECT_EQ(_a->Transform().ChildCount(), 3);
    StepFrame();
    EXPECT_EQ(_a->Transform().ChildCount(), 1);
    EXPECT_EQ(&_a->Transform().GetChild(0), &added->Transform());
}

TEST_F(EngineClassesExtensionsTest, DuplicatesFollowTheirSourceUnderTheSameParent) {
    Engine::ComponentTypes::Register<Beacon>();
    auto third = SceneObject::Create("c");
    Adopt(_root, third);
    // Moves a2 out from under a to the end of root's children, so that the copied object has a
    // sibling after it and a copy placed last would be noticed.
    Adopt(_root, _a2);  // root: a, b, c, a2
    auto beacon = third->AddComponent<Beacon>();
    beacon->range = 7;
    beacon->target = third;

    auto copy = E::Duplicate(beacon.Get());
    ASSERT_NE(copy, beacon);
    EXPECT_EQ(copy->range, 7);
    EXPECT_EQ(copy->target, copy->SceneObject());  // points into the copy
    std::vector<std::string> order;
    E::IterateChildren(*_root, [&](SceneObject& child) { order.push_back(child.Name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "c", "a2"}));
    // The source c is at index 2, so its copy takes 3 and pushes a2 to 4.
    EXPECT_EQ(copy->SceneObject()->Transform().GetSiblingIndex(), 3);

    auto rootCopy = E::Duplicate(_root.Get());  // a root goes among its scene's roots
    EXPECT_EQ(rootCopy->Transform().Parent(), nullptr);
    EXPECT_EQ(rootCopy->Transform().GetSiblingIndex(), _root->Transform().GetSiblingIndex() + 1);
    // The copy brings the children along: a, b, c, the copy of c, and a2.
    EXPECT_EQ(rootCopy->Transform().ChildCount(), 5);

    // The casts give the call a pointee type, which a bare nullptr would not; both the object form
    // and the component form reject null.
    EXPECT_THROW(E::Duplicate(static_cast<SceneObject*>(nullptr)), Runtime::ArgumentNullException);
    EXPECT_THROW(E::Duplicate(static_cast<Beacon*>(nullptr)), Runtime::ArgumentNullException);
}

TEST_F(EngineClassesExtensionsTest, PrefabsInstantiateByPathAsTheirRootsComponent) {
    Engine::ScopedTestFolders folders;  // resets the process: the scene layer again
    Restart();
    Engine::ComponentTypes::Register<Beacon>();
    // Created after the restart, so it belongs to the scene the prefab is loaded into.
    auto holder = SceneObject::Create("holder");
    const auto path = folders.Data() / "prefabs/Signals/Beacon.json";
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(path) << R"({"objects": [{"id": 1, "name": "Beacon",
        "position": {"x": 0, "y": 2, "z": 0},
        "components": [{"id": 2, "type": "Test.Beacon", "fields": {"range": 3}}]}]})";

    auto beacon = E::Instantiate<Beacon>("Signals/Beacon", &holder->Transform());
    EXPECT_EQ(beacon->range, 3);
    EXPECT_EQ(beacon->SceneObject()->Transform().Parent(), &holder->Transform());
    // The position stored in the prefab is taken as local to the given parent.
    EXPECT_EQ(beacon->SceneObject()->Transform().LocalPosition(), (Engine::Vector3{0, 2, 0}));
    EXPECT_EQ(E::Instantiate<SceneObject>("Signals/Beacon")->Transform().Parent(), nullptr);

    // The prefab loads, but its root carries no Host; that is a different error from a path with
    // no file behind it.
    EXPECT_THROW(E::Instantiate<Host>("Signals/Beacon"), Runtime::InvalidOperationException);
    EXPECT_THROW(E::Instantiate<Beacon>("Signals/Missing"), Runtime::InvalidDataException);
}

}  // namespace
}  // namespace Tarn::Extensions
