/*
 * Runs the chest from its real prefab file rather than from parts built in code, so the tests also
 * cover how the prefab is wired. The fixture registers the component types, instantiates the file
 * and counts the Opened events; the tests then step frames and watch the outline, the effect and
 * that count.
 */
#include "hud/loot_chest.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "hud/hud_widget_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

// The built-in chest, as the loot screen instantiates it.
class LootChestTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    LootChestTest() {
        // The types are registered before the prefab is instantiated, since its components are
        // created from what the file describes.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        RegisterHudWidgetComponentTypes();
        std::ifstream file(SourceTree::Assets() / "prefabs/LootChest.json");
        std::stringstream text;
        text << file.rdbuf();
        const auto roots = Engine::SceneFile::Parse("LootChest.json", text.str())
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        _root = roots[0];
        _chest = _root->GetComponent<LootChest>();
        // These lookups follow the object names in the prefab, so renaming or moving one of them
        // there breaks the fixture.
        _scene = _root->Transform().Find("Scene")->SceneObject();
        _outline = _root->Transform().Find("Outline")->Find("OutlineImage")->SceneObject();
        _vfx = _scene->Transform()
                   .Find("Holder")
                   ->Find("ChestModel")
                   ->Find("OpenVfx")
                   ->SceneObject()
                   ->GetComponent<Engine::ParticleSystem>();
        // The subscription is kept in a member so that it lasts for the whole test.
        _opened = _chest->Opened.Subscribe([this] { ++_openings; });
    }

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<LootChest> _chest;
    Engine::Ref<Engine::SceneObject> _scene;
    Engine::Ref<Engine::SceneObject> _outline;
    Engine::Ref<Engine::ParticleSystem> _vfx;
    int _openings = 0;
    Runtime::ScopedSubscription _opened;
};

TEST_F(LootChestTest, TheOutlineWaitsForTheScenesTexture) {
    _scene->SetActive(false);  // no texture while the scene is off
    _chest->Initialize();
    // Initialize has already run, yet with no texture to show the outline has to stay hidden.
    StepFrames(2, 0.05f);
    EXPECT_FALSE(_outline->ActiveSelf());
    _scene->SetActive(true);
    StepFrame(0.05f);
    EXPECT_TRUE(_outline->ActiveSelf());
    EXPECT_EQ(_outline->GetComponent<Engine::UI::RawImage>()->Texture(),
              _scene->GetComponent<UI3DScene>()->SceneTexture());
}

TEST_F(LootChestTest, TheClipsEventPlaysTheEffectAndOpensOnceHoweverOftenOpenWasCalled) {
    _chest->Initialize();
    _chest->Open();
    _chest->Open();
    // Four steps reach 0.8 s, just short of the event; the fifth, below, reaches 1.0 s and passes
    // it.
    StepFrames(4, 0.2f);  // the clip's event comes 0.9 s into its opening
    EXPECT_EQ(_openings, 0);
    EXPECT_FALSE(_vfx->IsPlaying());
    StepFrame(0.2f);
    EXPECT_EQ(_openings, 1);
    EXPECT_TRUE(_vfx->IsPlaying());
    // Two more seconds show that the count stays at 1 after the event as well.
    StepFrames(10, 0.2f);
    EXPECT_EQ(_openings, 1);
}

}  // namespace
}  // namespace Game
