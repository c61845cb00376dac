/*
 * Checks paths at several depths of a small hierarchy, and that asking twice for a component adds
 * it once.
 */
#include "extensions/scene/scene_object_extension.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

// A type used only here, so the first request cannot find one already on the object.
class Marker final : public Engine::Behaviour {};

class SceneObjectExtensionTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(SceneObjectExtensionTest, APathRunsFromTheRootDownAndAComponentIsAddedOnce) {
    auto canvas = Engine::SceneObject::Create("Canvas");
    auto panel = Engine::SceneObject::Create("Panel", canvas->Transform());
    auto icon = Engine::SceneObject::Create("Icon", panel->Transform());
    EXPECT_EQ(SceneObjectExtension::GetFullPath(icon), "Canvas/Panel/Icon");
    EXPECT_EQ(SceneObjectExtension::GetFullPath(canvas), "Canvas");
    // An empty reference is turned into a null pointer and so gives an empty path.
    EXPECT_EQ(SceneObjectExtension::GetFullPath(Engine::Ref<Engine::SceneObject>()), "");

    const auto added = SceneObjectExtension::AddOrGetComponent<Marker>(*icon);
    EXPECT_TRUE(added);
    // Equality with the first result shows that no second Marker was made.
    EXPECT_EQ(SceneObjectExtension::AddOrGetComponent<Marker>(*icon), added);
}

}  // namespace
}  // namespace Game
