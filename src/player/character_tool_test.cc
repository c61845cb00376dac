/*
 * Drives CharacterToolController and its tools through selection, action times, walking animation,
 * trails, gold boosts and overheating. Each test builds tools with AddTool under an inactive
 * character and then calls Start, which hands the collected list to the controller and activates
 * the character. Tools, their materials and the boost service therefore have to be in place before
 * Start. After that a test selects tools, raises boost events or steps frames, and reads the
 * result back from the scene objects.
 */
#include "player/character_tool.h"

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/shader.h"
#include "player/character_weapon.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// HasActive answers from the `active` list, while the offer events are raised by the test itself.
// Raising an event does not edit the list, so a test can tell a reaction to an event from a fresh
// query.
class FakeBoosts final : public IToolBoostOffers {
public:
    std::vector<UpgradeType> active;

    bool HasActive(UpgradeType type) const override {
        return std::find(active.begin(), active.end(), type) != active.end();
    }
};

class CharacterToolTest : public Testing::PlayerTest {
protected:
    // The character is switched off before the controller is added, so the controller does not
    // start working until Start has given it its parts.
    CharacterToolTest() {
        character = Engine::SceneObject::Create("Character");
        character->SetActive(false);
        controller = character->AddComponent<CharacterToolController>();
    }

    // Tools become children of the character and are recorded in the order of the calls. That
    // order matters, because of several tools serving one action the last one wins the selection.
    Engine::Ref<CharacterTool> AddTool(const std::string& name, CharacterAction action,
                                       std::vector<CharacterAction> additional = {}) {
        auto tool = Engine::SceneObject::Create(name, character->Transform())
                        ->AddComponent<CharacterTool>();
        tool->SetActions(action, std::move(additional));
        tools.push_back(tool);
        return tool;
    }

    // Reads each tool object's own active flag and lists names in the order of AddTool, so
    // ElementsAre can compare both content and order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& tool : tools) {
            if (tool->SceneObject()->ActiveSelf()) {
                shown.push_back(tool->SceneObject()->Name());
            }
        }
        return shown;
    }

    std::string SelectedName() const {
        return controller->Selected() != nullptr ? controller->Selected()->SceneObject()->Name()
                                                 : "none";
    }

    // The parts go in before the activation, because activating makes the controller select its
    // first tool from them. Call this after the last AddTool.
    void Start(Engine::Ref<CharacterAnimator> animator = {},
               Engine::Ref<PlayerCharacter> hero = {}) {
        controller->SetParts(tools, std::move(animator), {}, std::move(hero));
        character->SetActive(true);
    }

    Engine::Ref<Engine::SceneObject> character;
    Engine::Ref<CharacterToolController> controller;
    std::vector<Engine::Ref<CharacterTool>> tools;
};

// Showing and selecting are separate: every tool that serves the action is shown, but one is
// selected. SwordShadow comes after Sword and is shown with it, yet its DontSelect flag leaves
// Sword selected. Bow serves UseKatana as an additional action, so it appears beside Katana, which
// is later in the list and wins.
TEST_F(CharacterToolTest, TheLastServingToolIsSelectedUnlessItMayNotBe) {
    AddTool("Axe", CharacterAction::UseAxe);
    AddTool("Sword", CharacterAction::UseSword);
    AddTool("SwordShadow", CharacterAction::UseSword)->SetDontSelect(true);
    AddTool("Bow", CharacterAction::UseBow, {CharacterAction::UseKatana});
    AddTool("Katana", CharacterAction::UseKatana);
    Start();
    // A new controller selects the axe.
    EXPECT_EQ(SelectedName(), "Axe");
    EXPECT_THAT(Shown(), ElementsAre("Axe"));

    struct Case {
        CharacterAction action;
        std::vector<std::string> shown;
        const char* selected;
    };

    // The cases share one controller and run in order, so each also checks that the previous tools
    // are hidden. UseBow, for example, must hide the Katana shown just before it. No tool serves
    // UseShovel, which leaves nothing shown and nothing selected.
    for (const Case& c : {Case{CharacterAction::UseSword, {"Sword", "SwordShadow"}, "Sword"},
                          Case{CharacterAction::UseKatana, {"Bow", "Katana"}, "Katana"},
                          Case{CharacterAction::UseBow, {"Bow"}, "Bow"},
                          Case{CharacterAction::UseShovel, {}, "none"}}) {
        SCOPED_TRACE(Runtime::EnumName(c.action));
        controller->SelectTool(c.action);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(SelectedName(), c.selected);
    }

    controller->SelectTool(CharacterAction::UseBow);
    controller->RemoveTool();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(SelectedName(), "none");
    controller->SelectDefaultTool();
    EXPECT_EQ(SelectedName(), "Axe");
    EXPECT_TRUE(controller->IsToolActive(CharacterAction::UseAxe));
}

TEST_F(CharacterToolTest, EachSelectionAndPuttingTheHeldToolAwayAreHeard) {
    AddTool("Axe", CharacterAction::UseAxe);
    AddTool("VacuumCleaner", CharacterAction::UseVacuumCleaner);
    Start();
    std::vector<std::string> heard;
    // Subscribing after Start keeps the selection made on activation out of the list. The six
    // calls below give four entries, because the second None and the second RemoveTool find empty
    // hands and raise nothing.
    auto subscription = controller->OnNewToolSelected.Subscribe([&heard](CharacterTool* tool) {
        heard.push_back(tool != nullptr ? tool->SceneObject()->Name() : "none");
    });

    controller->SelectTool(CharacterAction::UseVacuumCleaner);
    controller->SelectTool(CharacterAction::None);
    // Nothing held: nothing is put away.
    controller->SelectTool(CharacterAction::None);
    controller->SelectTool(CharacterAction::UseAxe);
    controller->RemoveTool();
    controller->RemoveTool();
    EXPECT_THAT(heard, ElementsAre("VacuumCleaner", "none", "Axe", "none"));
    EXPECT_EQ(SelectedName(), "none");
}

TEST_F(CharacterToolTest, ActionTimesComeFromTheToolsOwnActionOnly) {
    auto sword = AddTool("Sword", CharacterAction::UseSword, {CharacterAction::UseKatana});
    sword->SetCharacterActionTime(0.8f);
    auto attack = character->AddComponent<PlayerCharacterAttack>();
    // This tool is given no action time, which provides the zero raw time for the last
    // expectation.
    auto quick = AddTool("Quick", CharacterAction::UseHammer);
    quick->SetCharacterAttack(attack);
    Start();
    controller->SetToolActionTimeMultiplier(CharacterAction::UseSword, 0.5f);
    // The tool's 0.8 s times the multiplier 0.5 gives 0.4 s. UseKatana is just an additional
    // action of the same sword, so it reports 0, as does UseShovel, which has no tool.
    EXPECT_FLOAT_EQ(controller->GetActionTime(CharacterAction::UseSword), 0.4f);
    EXPECT_EQ(controller->GetActionTime(CharacterAction::UseKatana), 0);
    EXPECT_EQ(controller->GetActionTime(CharacterAction::UseShovel), 0);
    // The attack divides by the tool's raw time: 0 becomes the smallest positive float.
    controller->SelectTool(CharacterAction::UseHammer);
    EXPECT_EQ(attack->ToolStartActionTime, std::numeric_limits<float>::denorm_min());
}

TEST_F(CharacterToolTest, TheToolsWalkingStatePlaysOnlyWhenItChangesAndTheHeroIsOnFoot) {
    auto hero = NewInactiveHero();
    auto walking = AddTool("Sack", CharacterAction::UseBow);
    walking->SetCharacterWalkingState(CharacterAction::Walking);
    AddTool("Axe", CharacterAction::UseAxe);
    auto animator = hero->Animator();
    hero->SceneObject()->SetActive(true);
    Start(animator, hero);
    const int walk = Engine::Animator::StringToHash("CharacterAction_Walking");
    // Counts over all the triggers fired so far, so the expectations compare running totals: 0
    // after the axe, 1 after the sack.
    auto fired = [&] {
        const auto& triggers = animator->GetAnimator()->FiredTriggers();
        return std::count(triggers.begin(), triggers.end(), walk);
    };
    controller->SelectTool(CharacterAction::UseAxe);
    EXPECT_EQ(fired(), 0);
    controller->SelectTool(CharacterAction::UseBow);
    EXPECT_EQ(fired(), 1);
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    // Taken after the hero's state has changed, so a trigger fired by that change itself does not
    // count against the selection that follows.
    const auto before = fired();
    controller->SelectTool(CharacterAction::UseBow);
    EXPECT_EQ(fired(), before);
}

TEST_F(CharacterToolTest, TrailsShowForOneSecondAfterASelection) {
    auto sword = AddTool("Sword", CharacterAction::UseSword);
    auto trail = sword->SceneObject()->AddComponent<Engine::TrailRenderer>();
    // Off at first, so that finding it enabled later proves the selection did it.
    trail->SetEnabled(false);
    sword->TrailRenderers().push_back(trail);
    Start();
    controller->SelectTool(CharacterAction::UseSword);
    EXPECT_TRUE(trail->Enabled());
    // Three steps of 0.3 s reach 0.9 s, just inside the second. Two more reach 1.5 s, past its
    // end.
    StepFrames(3, 0.3f);
    EXPECT_TRUE(trail->Enabled());
    StepFrames(2, 0.3f);
    EXPECT_FALSE(trail->Enabled());
}

TEST_F(CharacterToolTest, ABoostOfTheToolsTypeMakesItGoldUntilItExpires) {
    FakeBoosts boosts;
    // The boost is active before Start, so the axe has to turn gold from the HasActive query, with
    // no event raised yet.
    boosts.active = {UpgradeType::PlayerPower};
    services->toolBoosts = &boosts;
    auto axe = AddTool("Axe", CharacterAction::UseAxe);
    auto mesh = axe->SceneObject()->AddComponent<Engine::MeshRenderer>();
    auto wood = Engine::Material::Create("Wood");
    auto handle = Engine::Material::Create("Handle");
    mesh->SetSharedMaterials({handle, wood});
    auto plain = Engine::SceneObject::Create("Plain", axe->Transform())
                     ->AddComponent<Engine::MeshRenderer>();
    // Slot 1 of the mesh holds the wood that gold replaces, while the handle in slot 0 must stay
    // untouched. The plain renderer is hidden for as long as the tool is gold.
    axe->SetGold(true, UpgradeType::PlayerPower, mesh, 1, wood, plain);
    Start();
    ASSERT_EQ(mesh->SharedMaterials()[1]->Name(), "Gold");
    EXPECT_EQ(mesh->SharedMaterials()[0], handle);
    EXPECT_FALSE(plain->Enabled());

    // An expiry of another type must be ignored, even though the tool itself is an axe.
    boosts.OfferExpired.Raise(UpgradeType::Axe);
    EXPECT_EQ(mesh->SharedMaterials()[1]->Name(), "Gold");
    // The fake's list still contains PlayerPower here, so the return to wood comes from the event
    // and not from asking HasActive again.
    boosts.OfferExpired.Raise(UpgradeType::PlayerPower);
    EXPECT_EQ(mesh->SharedMaterials()[1], wood);
    EXPECT_TRUE(plain->Enabled());
    boosts.OfferCreated.Raise(UpgradeType::PlayerPower, 60);
    EXPECT_EQ(mesh->SharedMaterials()[1]->Name(), "Gold");

    // A disabled tool hears no more offers.
    axe->SetEnabled(false);
    boosts.OfferExpired.Raise(UpgradeType::PlayerPower);
    // The missed expiry leaves the gold from the last created offer in place, which also shows
    // that disabling does not restore the wood.
    EXPECT_EQ(mesh->SharedMaterials()[1]->Name(), "Gold");
}

TEST_F(CharacterToolTest, HeatOverheatsAtOneAndStaysUntilCooledToZero) {
    auto drill = AddTool("Drill", CharacterAction::UseAxe);
    auto renderer = drill->SceneObject()->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({Engine::Material::Create("Heat")});
    drill->SetOverheat(true, renderer);
    Start();
    const float cooling = GameSettings::Get().ToolCoolingTime();
    ASSERT_EQ(drill->CoolingTime(), cooling);
    // The steps below are fractions of the cooling time, so a zero would make them empty.
    ASSERT_GT(cooling, 0);
    const int lerp = Engine::Shader::PropertyToID("_LerpValue");

    drill->SetOverheating(0.99f);
    EXPECT_FALSE(drill->Overheated());
    // A value far above the range is clamped to 1, and reaching 1 is what sets the overheated
    // state; 0.99 did not.
    drill->SetOverheating(7);
    EXPECT_EQ(drill->Overheating(), 1);
    EXPECT_TRUE(drill->Overheated());
    // Half the cooling time: half cool, still overheated.
    StepFrames(10, cooling / 20);
    EXPECT_NEAR(drill->Overheating(), 0.5f, 1e-4f);
    EXPECT_TRUE(drill->Overheated());
    // The material's blend value follows the heat, so it is 0.5 at half heat as well.
    EXPECT_NEAR(renderer->SharedMaterial()->GetFloat(lerp), 0.5f, 1e-4f);
    // With the ten steps before, this makes 21 twentieths of the cooling time. The extra step
    // absorbs rounding, and the exact 0 below shows that the heat is clamped there.
    StepFrames(11, cooling / 20);
    EXPECT_EQ(drill->Overheating(), 0);
    EXPECT_FALSE(drill->Overheated());
}

}  // namespace
}  // namespace Game
