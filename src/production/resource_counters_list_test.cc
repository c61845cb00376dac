/*
 * Builds a counter list from scene JSON and checks that Init makes one new counter per requested
 * item, in order.
 */
#include "production/resource_counters_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/production_component_types.h"

namespace Game {
namespace {

class ResourceCountersListTest : public ::testing::Test, public Engine::Testing::SceneTest {};

// A screen's list named in scene data copies its counter template once per item.
TEST_F(ResourceCountersListTest, AListFromSceneDataCopiesItsCounterForEachItem) {
    // Both registrations come before the scene is instantiated, which needs the types that the
    // JSON names.
    Engine::UI::RegisterComponentTypes();
    RegisterProductionComponentTypes();
    // `_source` 4 refers to the component with id 4, the counter on the inactive object, not to an
    // object.
    const auto roots = Engine::SceneFile::Parse("Counters.json", R"({"objects": [
            {"id": 1, "name": "Counters", "components": [{"id": 2,
                "type": "Game.ResourceCountersList", "fields": {"_source": 4}}]},
            {"id": 3, "name": "Counter", "active": false,
             "components": [{"id": 4, "type": "Game.ResourceCounter"}]}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto list = roots[0]->GetComponent<ResourceCountersList>();
    ASSERT_TRUE(list);
    std::vector<int> filled;
    list->Init(3, [&filled](ResourceCounter&, int index, bool isNew) {
        // A reused counter would be recorded as -1, so {0, 1, 2} proves that all three are new.
        filled.push_back(isNew ? index : -1);
    });
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->Count(), 3);
}

}  // namespace
}  // namespace Game
