/*
 * Checks that entries for the current level reach their renderers, that the last one wins, and
 * that disabling and enabling applies them again.
 */
#include "player/equipment/npc_skin_change_by_level.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "player/equipment/equipment_test_support.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

class NPCSkinChangeByLevelTest : public Testing::EquipmentTest {
protected:
    NPCSkinChangeByLevelTest() { Testing::InstallSettings("{}"); }
};

Engine::Ref<Engine::Mesh> NewMesh() {
    return Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
}

TEST_F(NPCSkinChangeByLevelTest, TheEntriesOfTheCurrentLevelApplyInOrderEachTimeItIsEnabled) {
    // The name is read from a fresh Location, so the test does not depend on what the level is
    // called.
    const std::string level =
        Engine::SceneObject::Create("Level")->AddComponent<Location>()->LevelName();
    auto npc = Engine::SceneObject::Create("Npc");
    // Inactive while it is set up, so that OnEnable first runs with the skins in place.
    npc->SetActive(false);
    auto body = npc->AddComponent<Engine::SkinnedMeshRenderer>();
    auto hat = npc->AddComponent<Engine::SkinnedMeshRenderer>();
    const auto template_ = NewMesh(), winter = NewMesh(), summer = NewMesh(), cap = NewMesh();
    body->SetSharedMesh(template_);
    hat->SetSharedMesh(template_);
    const auto fur = Engine::Material::Create("Fur");
    using Skin = NPCSkinChangeByLevel::SkinByLevel;
    // Two entries compete for the body, one names another level, and the last has no renderer and
    // must be skipped.
    npc->AddComponent<NPCSkinChangeByLevel>()->SetSkins(
        {Skin(level, body, winter, {fur}), Skin(level + "_2", hat, cap, {}),
         Skin(level, body, summer, {}), Skin(level, {}, cap, {})});

    npc->SetActive(true);
    EXPECT_EQ(body->SharedMesh(), summer);  // the later entry for the body wins
    EXPECT_TRUE(body->SharedMaterials().empty());
    EXPECT_EQ(hat->SharedMesh(), template_);  // another level's entry is left out

    // Putting the first mesh back shows that the second enabling does the work again.
    body->SetSharedMesh(template_);
    npc->SetActive(false);
    npc->SetActive(true);
    EXPECT_EQ(body->SharedMesh(), summer);
}

}  // namespace
}  // namespace Game
