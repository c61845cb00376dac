/*
 * Checks the id texts and the bookkeeping of dynamic indices against a small level scene. The
 * fixture loads a scene with a Location and the ids' controller, since dynamic ids need the one
 * and proxy ids the other. Spawn plays both ways of getting a dynamic id, restoring a saved text
 * or generating one, and Held looks directly into the controller. The expected texts are written
 * out in full, because they serve as save keys and a change in format must fail here.
 */
#include "world/entity_id.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A level scene "Level" with its root and the dynamic ids' controller.
class EntityIdTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    EntityIdTest() { LoadLevel(); }

    static void LoadLevel() {
        Engine::SceneManager::AddSceneToApplication("Level", [](Engine::Scene scene) {
            Engine::SceneObject::Create("Location", scene)->AddComponent<Location>();
            Engine::SceneObject::Create("Ids", scene)->AddComponent<DynamicEntityIdsController>();
        });
        (void)Engine::SceneManager::LoadSceneAsync("Level");
        // The load is asynchronous; the frame lets it finish, so that the singletons' Instance()
        // is set before a test asks for an id.
        StepFrame();
    }

    // A spawned object with the base id `baseId`, given `savedId` (empty: generate one).
    Engine::Ref<DynamicEntityId> Spawn(const std::string& baseId, const std::string& savedId = "") {
        auto entity =
            Engine::SceneObject::Create(baseId + "Object")->AddComponent<DynamicEntityId>();
        // The qualified call skips the override and sets only the base id. A plain SetId would
        // assign a dynamic id and take an index.
        entity->EntityId::SetId(baseId);  // the authored base id
        entity->SetId(savedId);
        return entity;
    }

    static bool Held(const std::string& key, int index) {
        return DynamicEntityIdsController::Instance()->IsHeld(key, index);
    }
};

TEST_F(EntityIdTest, DynamicIdsTakeTheLowestFreeIndexOfTheirKey) {
    struct Case {
        const char* name;
        std::vector<std::string> saved;  // restored first, in order
        std::vector<int> reset;          // indices of `saved` reset afterwards
        const char* base;
        const char* generated;
    };

    const Case cases[] = {
        {"a new key starts at 0", {}, {}, "Boar", "Boar_0"},
        {"after 0, 1 and 2", {"Boar_0", "Boar_1", "Boar_2"}, {}, "Boar", "Boar_3"},
        {"a gap is filled first", {"Boar_0", "Boar_2"}, {}, "Boar", "Boar_1"},
        {"a reset index is reused", {"Boar_0", "Boar_1"}, {0}, "Boar", "Boar_0"},
        {"the key is the base id, not the saved text", {"Wolf_7"}, {}, "Wolf", "Wolf_0"},
        {"an index two objects hold stays held after one reset",
         {"Boar_0", "Boar_0"},
         {0},
         "Boar",
         "Boar_1"},
        {"an empty base id uses GeneratedId", {}, {}, "", "GeneratedId_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The restart discards the level with its controller, so no index held by the previous
        // case carries over, and the level has to be loaded again.
        LoadLevel();
        // Keeps the restored entities in the order of `saved`, so that `reset` can pick them by
        // position. In the case with Boar_0 twice, position 0 is the first of two holders, and the
        // count drops from 2 to 1.
        std::vector<Engine::Ref<DynamicEntityId>> restored;
        for (const std::string& saved : c.saved) {
            restored.push_back(Spawn(c.base, saved));
        }
        for (int index : c.reset) {
            restored[static_cast<std::size_t>(index)]->ResetId();
        }
        // Spawned last, when the restored ids and resets have settled which index is free. In the
        // Wolf case only 7 is held under "Wolf", so the search from 0 succeeds at once.
        EXPECT_EQ(Spawn(c.base)->Id(), c.generated);
    }
}

TEST_F(EntityIdTest, TheLifeOfADynamicId) {
    auto first = Spawn("");
    auto second = Spawn("");
    EXPECT_EQ(first->Id(), "GeneratedId_0");
    EXPECT_EQ(second->Id(), "GeneratedId_1");
    EXPECT_EQ(second->Index(), 1);

    first->ResetId();  // the id stays, the index is free
    EXPECT_EQ(first->Id(), "GeneratedId_0");
    EXPECT_TRUE(first->IsValid());
    EXPECT_FALSE(Held("GeneratedId", 0));
    first->ResetId();  // nothing held: nothing happens
    // Index 1 is still held by `second`, so the new object fills the gap at 0 and now shares its
    // text with `first`, which kept its id after the reset.
    EXPECT_EQ(Spawn("")->Id(), "GeneratedId_0");

    auto wolf = Engine::SceneObject::Create("Wolf")->AddComponent<DynamicEntityId>();
    // A base id or none at all doesn't make it valid; only an assigned dynamic id does.
    EXPECT_FALSE(wolf->IsValid());
    std::vector<std::string> changes;
    wolf->IdChanged.Add([&](EntityId&, const std::string& previous, const std::string& id) {
        changes.push_back(previous + " -> " + id);
    });
    wolf->EntityId::SetId("Wolf");
    wolf->SetId("Wolf_4");
    // Assigning the same id releases index 4 and takes it again, so the count stays at 1 and the
    // move to Wolf_5 frees it completely. The event is still raised.
    wolf->SetId("Wolf_4");
    wolf->SetId("Wolf_5");  // lets go of 4
    // The second entry starts empty, not with "Wolf", because the override reports the previous
    // dynamic id, and there was none yet.
    EXPECT_THAT(changes,
                ElementsAre(" -> Wolf", " -> Wolf_4", "Wolf_4 -> Wolf_4", "Wolf_4 -> Wolf_5"));
    EXPECT_FALSE(Held("Wolf", 4));
    EXPECT_TRUE(Held("Wolf", 5));
    EXPECT_EQ(wolf->BaseID(), "Wolf");
}

TEST_F(EntityIdTest, ASavedIdWithoutAnIndexIsKeptAndHoldsNone) {
    // The four texts fail at different points: no separator, a tail that is no number, an empty
    // tail, and a number too large for an int.
    for (const char* saved : {"Wolf", "Wolf_x", "Wolf_", "Wolf_99999999999"}) {
        SCOPED_TRACE(saved);
        Runtime::ConsoleCapture console;
        auto entity = Engine::SceneObject::Create("Wolf")->AddComponent<DynamicEntityId>();
        entity->EntityId::SetId("Wolf");
        int changes = 0;
        // Attached after the base id is set, so just the one SetId under test is counted.
        entity->IdChanged.Add(
            [&](EntityId&, const std::string&, const std::string&) { ++changes; });
        entity->SetId(saved);
        EXPECT_EQ(entity->Id(), saved);
        EXPECT_TRUE(entity->IsValid());
        EXPECT_EQ(changes, 1);
        // An ASSERT, because the lines below read entry 0 and must not run on an empty list.
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
        EXPECT_EQ(console.Entries()[0].message, std::string("The entity id '") + saved
                                                    + "' of 'Wolf' has no index; it holds none.");
        entity->ResetId();  // holds nothing, frees nothing
    }
    // The four entities above used the key "Wolf" without registering an index, so 0 is still
    // free.
    EXPECT_EQ(Spawn("Wolf")->Id(), "Wolf_0");
}

TEST_F(EntityIdTest, PlainStaticAndProxyTexts) {
    auto storage = Engine::SceneObject::Create("Storage")->AddComponent<EntityId>();
    storage->SetId("Storage");
    EXPECT_EQ(storage->ChangeId("Storage", 2), "Storage-2");
    EXPECT_EQ(storage->Id(), "Storage-2");

    auto shelf = Engine::SceneObject::Create("Shelf")->AddComponent<StaticEntityId>();
    shelf->EntityId::SetId("Storage");
    EXPECT_TRUE(shelf->TrySerializeStaticId());
    shelf->SetStaticId("a1");
    EXPECT_FALSE(shelf->TrySerializeStaticId());
    // The static id had to be set before this first read, which fixes the text.
    EXPECT_EQ(shelf->Id(), "Storage-Level-a1");

    auto tree = Engine::SceneObject::Create("Tree")->AddComponent<EntityId>();
    tree->SetId("Tree_3");
    auto crate = Engine::SceneObject::Create("Crate")->AddComponent<ProxyEntityId>();
    crate->EntityId::SetId("Crate");
    crate->SetReference(tree);
    // A position at the origin counts as not set yet.
    EXPECT_TRUE(crate->TrySerializePosition());
    crate->SetPositionId({12, 0.4f, -3.6f});
    EXPECT_FALSE(crate->TrySerializePosition());
    // The underscore inside "Tree_3" survives, since only dots and commas are removed.
    EXPECT_EQ(crate->Id(), "Crate_Tree_3_Level_(120 04 -36)");
    tree->SetId("Tree_4");
    EXPECT_EQ(crate->Id(), "Crate_Tree_3_Level_(120 04 -36)");  // computed once

    struct Case {
        Engine::Vector3 position;
        const char* text;
    };

    // Binary floats decide the close calls: -0.05f lies slightly beyond -0.05 and rounds to -0.1,
    // while 1.05f is 1.0499... and gives 1.0, and 0.95f is 0.9499... and gives 0.9.
    const Case cases[] = {
        // Rounded on the float's exact value, halves to even: 0.25 gives 0.2, 0.35f (0.3499...)
        // gives 0.3, 0.15f (0.1500...) gives 0.2.
        {{0.25f, 0.35f, 0.15f}, "a_b_c_(02 03 02)"},
        {{-0.05f, 0.05f, 1.05f}, "a_b_c_(-01 01 10)"},
        {{-0.0f, -0.04f, 0}, "a_b_c_(-00 -00 00)"},  // negative zero keeps its sign
        {{1234.5f, -7, 0.95f}, "a_b_c_(12345 -70 09)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProxyEntityId::Compose("a", "b", "c", c.position), c.text);
    }
    // Dots and commas disappear from the ids and the level name as well, not just from the
    // coordinates.
    EXPECT_EQ(ProxyEntityId::Compose("a.b", "c,d", "Lev.el", {1, 2, 3}), "ab_cd_Level_(10 20 30)");
}

}  // namespace
}  // namespace Game
