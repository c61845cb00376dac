/*
 * Checks which template name a look and a product lead to, and that collecting the same blueprint
 * twice records it once and credits no storage. The factory must be added before a product's own
 * template can be found or a pickup created.
 */
#include "level/objects/blueprint_resource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

class BlueprintResourceTest : public WorldObjectsTest {
protected:
    // The blueprint factory with a pickup template per name, each without a motion.
    static void AddBlueprintFactory(const std::vector<std::string>& names) {
        auto templates = Engine::SceneObject::Create("BlueprintTemplates");
        // Children of an inactive object are inactive too, so the templates themselves do not act
        // as pickups.
        templates->SetActive(false);
        std::vector<Engine::Ref<BlueprintResource>> list;
        for (const std::string& name : names) {
            auto object = Engine::SceneObject::Create(name, templates->Transform());
            object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
            object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
            auto blueprint = object->AddComponent<BlueprintResource>();
            // The type is the key the factory finds a template by, so it has to match the name
            // asked for.
            blueprint->SetType(name);
            list.push_back(blueprint);
        }
        Engine::SceneObject::Create("BlueprintFactories")
            ->AddComponent<BlueprintResourceFactory>()
            ->SetTemplates(list);
    }
};

TEST_F(BlueprintResourceTest, TheTemplateFollowsTheLookAndTheProduct) {
    // Event and MineMiniGame have no template here, yet their names are still expected below,
    // because those looks skip the lookup.
    AddBlueprintFactory({"Default", "Quest", "Tower"});
    using Look = BlueprintResource::ResourceType;

    struct Case {
        const char* product;
        Look look;
        const char* expected;
    };

    const std::vector<Case> cases{
        {"Tower", Look::Default, "Tower"},
        {"Shed", Look::Default, "Default"},
        {"Tower", Look::Quest, "Quest"},
        {"Tower", Look::Event, "Event"},
        {"Tower", Look::MineMiniGame, "MineMiniGame"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlueprintResource::TemplateName(c.product, c.look), c.expected) << c.product;
    }
}

TEST_F(BlueprintResourceTest, CollectingRecordsTheBlueprintOnce) {
    AddBlueprintFactory({"Default"});
    auto collector = NewCollector("Player", "PlayerStorage");
    int purchased = 0;
    SaveArea<PurchasesArea>(save)->BlueprintPurchased.Add([&](const std::string&) { ++purchased; });
    for (int i = 0; i < 2; ++i) {
        auto pickup = BlueprintResource::Create("Shed", {0.5f, 0, 0});
        ASSERT_TRUE(pickup);
        // WasCollected() turns true as the flight starts, but the save is written on arrival, 0.2
        // s later. The steps have to cover both.
        StepFrames(4);
        EXPECT_TRUE(pickup->WasCollected());
    }
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductBlueprintPurchased("Shed"));
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourcesTotal("PlayerStorage"), 0)
        << "no storage is credited";
}

}  // namespace
}  // namespace Game
