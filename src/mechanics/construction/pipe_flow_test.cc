/*
 * Checks where flow effects appear on pipe chains and which damage stage each piece shows. The
 * fixture's constructor gives the factories one construction template, one lava flow and one
 * three-stage damage effect. `Controller` then builds a level from records and leaves its
 * `PipeFlowComponent` in `component`, which the chain tests query by piece id. The remaining test
 * poses a `PipeFlow` directly and needs only the factories and some ground.
 */
#include "mechanics/construction/pipe_flow.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/construction/construction_test_support.h"
#include "mechanics/construction/pipe_damage_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_object.h"

namespace Game {
namespace {

class PipeFlowTest : public Testing::ConstructionTest {
protected:
    PipeFlowTest() {
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        auto factoryObject = Engine::SceneObject::Create("ConstructionFactory");
        auto factory = factoryObject->AddComponent<ConstructionFactory>();
        auto piece = Piece(Record("template", {0, 0, 0}));
        auto unit = piece->SceneObject()->AddComponent<ConstructionUnit>();
        unit->SetConstruction(piece);
        piece->SceneObject()->SetActive(false);
        factory->SetTemplates({unit});

        // A lava flow whose five effects are children named after their roles.
        auto flows =
            Engine::SceneObject::Create("PipeFlowFactory")->AddComponent<PipeFlowFactory>();
        auto flowObject = Engine::SceneObject::Create("LavaFlow");
        flowObject->SetActive(false);
        auto flow = flowObject->AddComponent<PipeFlow>();
        flow->SetType(PipeFlowType::Lava);
        std::vector<Engine::Ref<Engine::ParticleSystem>> effects;
        for (const char* name : {"Up", "Down", "DownWaves", "Side", "SideWaves"}) {
            effects.push_back(Engine::SceneObject::Create(name, flowObject->Transform())
                                  ->AddComponent<Engine::ParticleSystem>());
        }
        // `SetParts` takes its effects by position, so the name list above must keep this order.
        // `Shown` looks the children up by the same names, so a renamed child has to change in
        // both places.
        flow->SetParts(effects[0], effects[1], effects[2], effects[3], effects[4]);
        flows->SetTemplates({flow});

        // The straight pipe's lava damage look: three stages.
        auto damages = Engine::SceneObject::Create("PipeDamageVfxFactory")
                           ->AddComponent<PipeDamageVfxFactory>();
        auto damageObject = Engine::SceneObject::Create("IPipeLavaDamage");
        damageObject->SetActive(false);
        auto damage = damageObject->AddComponent<PipeDamageVfx>();
        damage->SetType({ConstructionType::IPipe, PipeFlowType::Lava});
        std::vector<Engine::Ref<Engine::ParticleSystem>> stages;
        for (const char* name : {"Stage0", "Stage1", "Stage2"}) {
            stages.push_back(Engine::SceneObject::Create(name, damageObject->Transform())
                                 ->AddComponent<Engine::ParticleSystem>());
        }
        damage->SetStages(std::move(stages));
        damages->SetTemplates({damage});
    }

    // Builds the level while its object is inactive, so the records and the colour mapping are set
    // before activation. Red maps to lava, the one type the fixture has flow and damage templates
    // for.
    Engine::Ref<ConstructionController> Controller(std::vector<ConstructionContainer> records) {
        auto object = Engine::SceneObject::Create("ConstructionController");
        object->SetActive(false);
        object->AddComponent<ConstructionLevelData>()->SetInitialConstructions(std::move(records));
        component = object->AddComponent<PipeFlowComponent>();
        component->SetPipeColorFlows({{ConstructionColor::Red, PipeFlowType::Lava}});
        auto controller = object->AddComponent<ConstructionController>();
        object->SetActive(true);
        StepFrame();
        return controller;
    }

    // The names of the flow's shown effects.
    static std::vector<std::string> Shown(const PipeFlow& flow) {
        // Names come out in the order of the list below, so the tests can compare whole vectors.
        std::vector<std::string> names;
        for (const char* name : {"Up", "Down", "DownWaves", "Side", "SideWaves"}) {
            if (flow.Transform().Find(name)->SceneObject()->ActiveSelf()) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    // Null until `Controller` runs, and replaced by each further call.
    Engine::Ref<PipeFlowComponent> component;
};

TEST_F(PipeFlowTest, AnOpenChainPoursAtItsLastPieceAndAFinishedOneDoesNot) {
    using F = ConstructionFunction;
    auto controller = Controller(
        {Record("s", {0, 3, 0}, "", "a", F::Start), Record("a", {0, 3, 2}, "s", ""),
         Record("e", {0, 3, 6}, "", "", F::End), Record("alone", {9, 3, 0}, "", "", F::Start)});
    // A start on its own pours at its output.
    ASSERT_TRUE(component->Flow("alone"));
    // Pieces here reach two units along z, so a start at z 0 has its output at z 2. In the other
    // chain "a" sits at z 2 and its open end is at z 4, where the flow is expected, though it is
    // looked up by the id of the start, "s".
    EXPECT_EQ(component->Flow("alone")->Transform().Position(), Engine::Vector3(9, 3, 2));
    auto flow = component->Flow("s");
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->Type(), PipeFlowType::Lava);
    EXPECT_EQ(flow->Transform().Position(), Engine::Vector3(0, 3, 4));
    // Joining the end stops the flow; taking the joint out pours again at "a".
    auto joint =
        controller->Install(ConstructionType::IPipe, ConstructionColor::Red, {0, 3, 4},
                            Engine::Quaternion::Identity(), "a", controller->TryGetContainer("e"));
    // The joint filled the gap at z 4 between the open end of "a" and the end piece at z 6, so the
    // chain runs unbroken and no flow is left under "s".
    EXPECT_FALSE(component->Flow("s"));
    controller->Uninstall(joint->Id());
    ASSERT_TRUE(component->Flow("s"));
    EXPECT_EQ(component->Flow("s")->Transform().Position(), Engine::Vector3(0, 3, 4));
}

TEST_F(PipeFlowTest, TheOpeningsDirectionChoosesTheEffectsAndTheWavesFollowTheGround) {
    Ground();
    auto flow = PipeFlow::Create(PipeFlowType::Lava, {0, 3, 0}, {0, -1, 0});
    ASSERT_TRUE(flow);
    EXPECT_EQ(Shown(*flow), (std::vector<std::string>{"Down", "DownWaves"}));
    const Engine::Vector3 waves = flow->Transform().Find("DownWaves")->Position();
    // The waves lie near y 0.1 although the opening is at y 3: their height comes from the ground
    // below, not from the flow's own pose.
    EXPECT_NEAR(waves.y, 0.1f, 0.02f);
    // The same flow is posed again, so each step also checks that the effects of the previous
    // direction are switched off.
    flow->SetPose({0, 3, 0}, {0, 1, 0});
    EXPECT_EQ(Shown(*flow), std::vector<std::string>{"Up"});
    flow->SetPose({0, 3, 0}, {0, 0, 1});
    EXPECT_EQ(Shown(*flow), (std::vector<std::string>{"Side", "SideWaves"}));
    // Over the edge of the ground the probe finds nothing: the waves hide until it does.
    flow->SetPose({0, 3, 30}, {0, 0, 1});
    EXPECT_EQ(Shown(*flow), std::vector<std::string>{"Side"});
}

TEST_F(PipeFlowTest, EveryPieceOfAStartedPipeChainShowsItsDamageStage) {
    using F = ConstructionFunction;
    auto controller =
        Controller({Record("s", {0, 3, 0}, "", "a", F::Start), Record("a", {0, 3, 2}, "s", ""),
                    Record("loose", {9, 3, 0}, "", "")});
    // Each starts at its emitter's damage index. A chain without a start shows none.
    for (const char* id : {"s", "a"}) {
        ASSERT_TRUE(component->DamageVfx(id)) << id;
        // The template has stages 0 to 2, so the expected stage is the emitter's index clamped to
        // that range. Both pieces name "s" as their start piece, the start itself included.
        const int index = controller->TryGetConstruction(id)->Emitter()->DamagePartIndex();
        EXPECT_EQ(component->DamageVfx(id)->Stage(), std::clamp(index, 0, 2)) << id;
        EXPECT_EQ(component->DamageVfx(id)->StartPiece(), "s");
    }
    EXPECT_FALSE(component->DamageVfx("loose"));
    // The stage follows the emitter's damage index, clamped to the stages.
    auto effect = component->DamageVfx("a");
    auto emitter = controller->TryGetConstruction("a")->Emitter();
    // Raising the event by hand with index 1 tests the subscription alone, without having to
    // damage the emitter.
    emitter->DamagePartIndexChanged.Raise(*emitter, 1);
    EXPECT_EQ(effect->Stage(), 1);
    // Each pair is an index and the stage expected for it: 1 is in range and stays, 7 is cut to
    // the last stage, 2, and -1 is raised to 0.
    for (const auto& [index, stage] : std::vector<std::pair<int, int>>{{1, 1}, {7, 2}, {-1, 0}}) {
        effect->SetStage(index);
        EXPECT_EQ(effect->Stage(), stage) << index;
        EXPECT_TRUE(
            effect->Transform().Find("Stage" + std::to_string(stage))->SceneObject()->ActiveSelf());
    }
    // A piece that leaves the chain takes its effect along.
    controller->Uninstall("a");
    // Only the removed piece loses its effect; "s" is still a start and keeps its own.
    EXPECT_FALSE(component->DamageVfx("a"));
    EXPECT_TRUE(component->DamageVfx("s"));
}

}  // namespace
}  // namespace Game
