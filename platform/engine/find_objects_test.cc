#include "platform/engine/find_objects.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class Marker : public Behaviour {};

class LoudMarker : public Marker {};

class Plain : public Behaviour {};

class FindObjectsTest : public ::testing::Test, protected Testing::SceneTest {};

TEST_F(FindObjectsTest, FindsComponentsOfActiveObjectsInLoadedAndKeptScenes) {
    EXPECT_FALSE(FindAnyObjectByType<Marker>().IsSet());

    auto inactive = SceneObject::Create("Inactive");
    inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->Transform().SetParent(&parent->Transform());
    auto nested = child->AddComponent<Marker>();
    parent->SetActive(false);
    EXPECT_FALSE(FindAnyObjectByType<Marker>().IsSet());

    parent->SetActive(true);
    nested->SetEnabled(false);  // a disabled behaviour on an active object is found
    EXPECT_EQ(FindAnyObjectByType<Marker>(), nested);
    EXPECT_EQ(FindAnyObjectByType<Behaviour>(), nested);

    Object::Destroy(parent.Get());
    auto kept = SceneObject::Create("Kept");
    auto keptMarker = kept->AddComponent<Marker>();
    Object::DontDestroyOnLoad(kept.Get());
    StepFrame();
    EXPECT_EQ(FindAnyObjectByType<Marker>(), keptMarker);
}

// The searches remember per concrete type whether it is the wanted type: each wanted type keeps
// its own answers, and a type first met in another search is still judged by its own bases.
TEST_F(FindObjectsTest, EachSearchJudgesEveryConcreteTypeByItsOwnBases) {
    auto object = SceneObject::Create("Object");
    auto plain = object->AddComponent<Plain>();
    EXPECT_TRUE(FindObjectsByType<Marker>().empty());
    EXPECT_TRUE(FindObjectsByType<LoudMarker>().empty());

    auto marker = object->AddComponent<Marker>();
    auto loud = object->AddComponent<LoudMarker>();
    EXPECT_EQ(FindObjectsByType<LoudMarker>(), std::vector<Ref<LoudMarker>>{loud});
    EXPECT_EQ(FindObjectsByType<Marker>(), (std::vector<Ref<Marker>>{marker, loud}));
    EXPECT_EQ(FindObjectsByType<Plain>(), std::vector<Ref<Plain>>{plain});
    EXPECT_EQ(FindObjectsByType<Behaviour>().size(), 3u);

    // A second object of a type already judged gets the same answer; a destroyed one none.
    auto other = SceneObject::Create("Other")->AddComponent<LoudMarker>();
    EXPECT_EQ(FindObjectsByType<LoudMarker>().size(), 2u);
    Object::Destroy(loud.Get());
    StepFrame();
    EXPECT_EQ(FindObjectsByType<LoudMarker>(), std::vector<Ref<LoudMarker>>{other});
    EXPECT_EQ(FindAnyObjectByType<LoudMarker>(), other);
}

}  // namespace
}  // namespace Engine
