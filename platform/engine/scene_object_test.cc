/*
 * Exercises scene objects through their handles: moves between a parent and the scene's root list,
 * refusal of parent cycles, component lookup by type, hide flags, and being kept across scene
 * loads. The fixture derives from SceneTest, so a case starts from a reset process with the scene
 * layer installed. That is why the cases can expect exact root counts.
 */
#include "platform/engine/scene_object.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class SceneObjectTest : public ::testing::Test, public Testing::SceneTest {};

class ObjectMarker : public Component {};

TEST_F(SceneObjectTest, ReparentingKeepsTheLocalPlacementAndMovesTheObjectBetweenRoots) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->Transform().SetLocalPosition({1, 2, 3});
    child->Transform().SetLocalScale({2, 2, 2});
    Scene scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.RootCount(), 2);

    // The false argument keeps the local values as they are. Gaining a parent takes the child off
    // the root list, so the count drops from 2 to 1, while Scene() still answers through the new
    // root.
    child->Transform().SetParent(&parent->Transform(), false);
    EXPECT_EQ(child->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(child->Transform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(child->Transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(parent->Transform().ChildCount(), 1);
    EXPECT_EQ(parent->Transform().GetChild(0).SceneObject(), child);
    EXPECT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(child->Scene(), scene);

    // A null parent puts the object back on the root list of its scene, so the count returns to 2.
    child->Transform().SetParent(nullptr);
    EXPECT_EQ(parent->Transform().ChildCount(), 0);
    EXPECT_EQ(scene.RootCount(), 2);
}

TEST_F(SceneObjectTest, AnObjectCannotBecomeItsOwnAncestor) {
    auto root = SceneObject::Create("Root");
    auto child = SceneObject::Create("Child");
    child->Transform().SetParent(&root->Transform());
    // The root is already above the child, so this would close a loop, and a walk up the parents
    // such as the one in GetComponentInParent would never end.
    EXPECT_THROW(root->Transform().SetParent(&child->Transform()),
                 Runtime::InvalidOperationException);
    EXPECT_THROW(root->Transform().SetParent(&root->Transform()),
                 Runtime::InvalidOperationException);
    // A refused call leaves the hierarchy as it was.
    EXPECT_EQ(root->Transform().Parent(), nullptr);
}

TEST_F(SceneObjectTest, HandlesCompareByIdentityAndCastToTheComponentsType) {
    auto object = SceneObject::Create("Object");
    auto marker = object->AddComponent<ObjectMarker>();
    EXPECT_EQ(object->GetComponent<ObjectMarker>(), marker);
    EXPECT_EQ(marker->SceneObject(), object);
    Ref<Component> asComponent = marker;
    EXPECT_EQ(asComponent.As<ObjectMarker>(), marker);
    // ObjectMarker derives straight from Component, so casting to Behaviour gives an unset handle
    // rather than an exception. GetComponent answers the same way when nothing matches.
    EXPECT_FALSE(asComponent.As<Behaviour>().IsSet());
    EXPECT_FALSE(object->GetComponent<Behaviour>().IsSet());
    EXPECT_NE(SceneObject::Create("Other")->InstanceId(), object->InstanceId());
}

TEST_F(SceneObjectTest, HideFlagsAreKept) {
    auto object = SceneObject::Create("Hidden");
    object->SetHideFlags(HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild
                         | HideFlags::DontUnloadUnusedAsset);
    EXPECT_EQ(object->HideFlags(), HideFlags::DontSave);
    // Pins the combined number as well as the names, so a renumbering of the flags that changes it
    // fails here.
    EXPECT_EQ(static_cast<int>(object->HideFlags()), 52);
}

TEST_F(SceneObjectTest, OnlyRootObjectsAreKeptAcrossLoads) {
    Runtime::ConsoleCapture console;
    auto root = SceneObject::Create("Root");
    auto child = SceneObject::Create("Child");
    child->Transform().SetParent(&root->Transform());

    // Asked of a child, the call logs one warning and does not throw.
    Object::DontDestroyOnLoad(child.Get());
    EXPECT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);

    // A component's handle stands for its whole object: the root moves with its child, which
    // empties the active scene's root list. The scene that receives them is not counted, so
    // SceneCount stays 1.
    Object::DontDestroyOnLoad(root->AddComponent<ObjectMarker>().Get());
    EXPECT_EQ(root->Scene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->Scene(), root->Scene());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

}  // namespace
}  // namespace Engine
