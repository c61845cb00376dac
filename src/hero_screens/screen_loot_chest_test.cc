/*
 * Tests the loot chest of the hero screens: how its animation steps drive the animator's triggers,
 * its default timings, how the factory finds a template by id, and how a colour scheme loads by
 * name. The chests are built in code through NewChest, on a fixture that registers the hero
 * screens' component types first. The colour scheme test alone reads from the asset tree, so it
 * sets the data path itself.
 */
#include "hero_screens/screen_loot_chest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/json_codec.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

class ScreenLootChestTest : public Testing::BuildingsTest {
protected:
    ScreenLootChestTest() {
        Start("{}");
        RegisterHeroScreensComponentTypes();
    }

    // Gives the scene object and the chest the same id; the chest's own id is what the factory
    // lookup matches. The animator sits on the same object and is handed over explicitly, so the
    // trigger calls have one to act on.
    Engine::Ref<ScreenLootChest> NewChest(const std::string& id,
                                          Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(id, *parent)
                                        : Engine::SceneObject::Create(id);
        auto chest = object->AddComponent<ScreenLootChest>();
        chest->SetId(id);
        chest->SetAnimator(object->AddComponent<Engine::Animator>());
        return chest;
    }
};

// Each step sets its own trigger and resets the one before; the first resets nothing.
TEST_F(ScreenLootChestTest, EachTriggerResetsThePreviousOne) {
    auto chest = NewChest("wooden");
    const Engine::Ref<Engine::Animator>& animator = chest->ChestAnimator();
    // The animator is asked by hash, so each trigger's name has to be hashed before its state can
    // be read.
    auto set = [](const std::string& name) {
        return Engine::Animator::StringToHash(name);
    };

    struct Step {
        void (ScreenLootChest::*call)();
        const char* trigger;
    };

    // The order matters, since each call must reset the trigger of the entry above it: after
    // SetJump, "Jump" reads true and "PrepareJump" false.
    const std::vector<Step> steps = {
        {&ScreenLootChest::SetPrepareJump, "PrepareJump"},
        {&ScreenLootChest::SetJump, "Jump"},
        {&ScreenLootChest::SetLand, "Land"},
        {&ScreenLootChest::SetIdle, "Idle"},
        {&ScreenLootChest::SetOpen, "Open"},
        {&ScreenLootChest::SetOpenedState, "OpenedState"},
        {&ScreenLootChest::SetHide, "Hide"},
    };
    EXPECT_TRUE(chest->LastState().empty());
    // Points at a string literal from the table, so it stays valid between rounds; null marks the
    // first step, which has no predecessor to check.
    const char* previous = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.trigger);
        (chest.Get()->*step.call)();
        EXPECT_EQ(chest->LastState(), step.trigger);
        EXPECT_TRUE(animator->GetBool(set(step.trigger)));
        if (previous != nullptr) {
            EXPECT_FALSE(animator->GetBool(set(previous))) << "the previous trigger is pending";
        }
        previous = step.trigger;
    }
}

// The test sets none of these values, so it pins the defaults of a chest made in code.
TEST_F(ScreenLootChestTest, DefaultSettingsJumpInOneSecondInOutCubic) {
    const ScreenLootChest::BehaviorSettings& settings = NewChest("wooden")->Settings();
    EXPECT_FLOAT_EQ(settings.JumpSettings().Duration(), 1);
    EXPECT_EQ(settings.JumpSettings().EaseType(), Engine::Ease::InOutCubic);
    EXPECT_FALSE(settings.JumpSettings().UseCustomCurve());
    EXPECT_FLOAT_EQ(settings.PrepareJumpDelay(), 0.85f);
    EXPECT_FLOAT_EQ(settings.ContentFlyDelay(), 0.5f);
    EXPECT_FLOAT_EQ(settings.HideStateDuration(), 0.4f);
    EXPECT_FLOAT_EQ(settings.ScaleMultiplier(), 1);
    EXPECT_FLOAT_EQ(settings.RotationScaleDelay(), 0.15f);
}

TEST_F(ScreenLootChestTest, TheTemplateFactoryFindsAChestByItsId) {
    auto templates = Engine::SceneObject::Create("Templates");
    // The templates hang under an inactive parent, so neither is active in the hierarchy; the
    // lookup must find them all the same.
    templates->SetActive(false);
    auto wooden = NewChest("wooden", &templates->Transform());
    auto golden = NewChest("golden", &templates->Transform());
    auto factory = Engine::SceneObject::Create("Chests")->AddComponent<ScreenLootChestFactory>();
    factory->SetTemplates({wooden, golden});
    // Golden is second in the list, so this also shows that the lookup goes past the first entry.
    EXPECT_EQ(factory->GetTemplate("golden"), golden);
    EXPECT_EQ(factory->GetTemplate("wooden"), wooden);
    // Neither template answers to Empty, and the result is a null reference rather than some
    // default chest.
    EXPECT_FALSE(factory->GetTemplate(ScreenLootChest::Empty));
}

// The shipped scheme loads from its asset through a reference; a name that is a path or names
// no asset resolves to none.
TEST_F(ScreenLootChestTest, AColourSchemeResolvesThroughItsReference) {
    // Resolve reads the scheme from the assets, so the path must be set before it is called.
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    ChestLootScreenColorSchemeReference reference("GoldenChest");
    const auto scheme = ChestLootScreenColorScheme::Resolve(reference);
    ASSERT_TRUE(scheme);
    // After Resolve the reference yields the very object that was returned, and so does Find
    // below.
    EXPECT_EQ(reference.Asset(), scheme);
    EXPECT_TRUE(scheme->HideConnectedChestIcon());
    EXPECT_FLOAT_EQ(scheme->HeaderTextColor().g, 0.91f);
    EXPECT_FLOAT_EQ(scheme->ShadeColor().a, 0.85f);
    EXPECT_EQ(ChestLootScreenColorScheme::Find(reference), scheme);

    // Each name gets a fresh reference, so nothing resolved for an earlier one can answer for it.
    for (const char* name : {"", "../Palette", "Missing"}) {
        SCOPED_TRACE(name);
        ChestLootScreenColorSchemeReference other(name);
        EXPECT_FALSE(ChestLootScreenColorScheme::Resolve(other));
    }
}

}  // namespace
}  // namespace Game
