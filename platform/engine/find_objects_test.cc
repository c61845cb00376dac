#include "platform/engine/find_objects.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class Marker : public Behaviour {};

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

}  // namespace
}  // namespace Engine
