#include "missions/story/island_resource_receiver.h"

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/limited_resource_receiver.h"

namespace Game::Testing {
namespace {

class IslandResourceReceiverTest : public MissionsTest {
protected:
    // A production receiver of `product` on an inactive object (nothing of it runs).
    static Engine::Ref<LimitedResourceReceiver> NewReceiver(const std::string& product) {
        auto object = Engine::SceneObject::Create(product);
        object->SetActive(false);
        auto receiver = object->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId(product);
        return receiver;
    }
};

// One adapter per receiver answers what the receiver answers and passes the tutorial lock and
// the purchase on.
TEST_F(IslandResourceReceiverTest, TheAdapterIsTheReceiverAsTheMissionsHoldIt) {
    auto receiver = NewReceiver("Level_Plankmill");
    IslandResourceReceiver& adapter = IslandResourceReceiver::For(*receiver);
    EXPECT_EQ(&IslandResourceReceiver::For(*receiver), &adapter);
    EXPECT_EQ(adapter.ProductId(), "Level_Plankmill");
    EXPECT_EQ(adapter.IsFull(), receiver->IsFull());
    EXPECT_EQ(adapter.IsLocked(), receiver->IsLocked());

    adapter.SetIsLockedByTutorial(true);
    EXPECT_TRUE(receiver->IsLockedByTutorial());
    int full = 0;
    adapter.Full.Add([&full] { ++full; });
    receiver->Full.Raise();
    EXPECT_EQ(full, 1);

    // Once the adapter is gone the receiver's purchase reaches nobody.
    Engine::Object::Destroy(&adapter);
    StepFrame();
    receiver->Full.Raise();
    EXPECT_EQ(full, 1);
}

}  // namespace
}  // namespace Game::Testing
