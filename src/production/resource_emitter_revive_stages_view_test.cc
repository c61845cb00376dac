/*
 * Checks a row of stage models that follows an emitter's regrowth: which stage a progress value
 * picks, when its model appears, and when the root is shown and hidden. One test feeds progress by
 * hand with no emitter, and the other uses up an emitter and lets it grow back on the test's
 * clock.
 */
#include "production/resource_emitter_revive_stages_view.h"

#include <gtest/gtest.h>

#include "production/emitters_test_support.h"

namespace Game {
namespace {

class ResourceEmitterReviveStagesViewTest : public Testing::EmitterTest {
protected:
    ResourceEmitterReviveStagesViewTest() { InstallEmitterSettings(); }

    // Four stage models under a root, following `emitter`.
    Engine::Ref<ResourceEmitterReviveStagesView> NewView(Engine::Ref<BaseResourceEmitter> emitter) {
        auto object = Engine::SceneObject::Create("Stages");
        // The object stays inactive until SetParts has run, so that OnEnable finds the emitter,
        // root and stages in place.
        object->SetActive(false);
        root = Engine::SceneObject::Create("Root", object->Transform());
        for (int i = 0; i < 4; ++i) {
            stages.push_back(
                Engine::SceneObject::Create("Stage" + std::to_string(i), root->Transform()));
        }
        auto view = object->AddComponent<ResourceEmitterReviveStagesView>();
        view->SetParts(std::move(emitter), root, stages);
        object->SetActive(true);
        return view;
    }

    int Shown() const {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
            if (stages[static_cast<std::size_t>(i)]->ActiveSelf()) {
                shown = i;
            }
        }
        return shown;
    }

    Engine::Ref<Engine::SceneObject> root;
    std::vector<Engine::Ref<Engine::SceneObject>> stages;
};

TEST_F(ResourceEmitterReviveStagesViewTest, TheStageIsTheProgressRoundedHalvesToEven) {
    auto view = NewView(nullptr);
    // With four stages, 0.5 gives 3 x 0.5 = 1.5 and rounds to 2, while 5/6 gives 2.5 and also
    // rounds to 2.
    for (auto [progress, stage] :
         {std::pair{0.5f, 2}, {5.0f / 6, 2}, {0.17f, 1}, {1.0f, 3}, {0.0f, 0}}) {
        SCOPED_TRACE(progress);
        view->UpdateEmitterProgress(progress);
        EXPECT_EQ(view->PrevState(), stage);
    }
    // The new stage appears half-way through the switch.
    view->UpdateEmitterProgress(0.5f);
    EXPECT_EQ(Shown(), 0);
    // Four frames make 0.5 s, just past the third step's end at 0.45 s; eight make 1 s, past the
    // whole 0.9 s.
    StepFrames(4, 0.125f);
    EXPECT_EQ(Shown(), 2);
    StepFrames(4, 0.125f);  // six steps of 0.15 s in all
    EXPECT_EQ(root->Transform().LocalScale(), Engine::Vector3::One());
}

TEST_F(ResourceEmitterReviveStagesViewTest, ShownFromTheReviveStartUntilTheEmitterStandsAgain) {
    auto hero = NewHero();
    auto tree = NewEmitter({});
    NewView(tree);
    EXPECT_FALSE(root->ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        tree->Collect(*hero);
    }
    Advance(0.3f);
    EXPECT_TRUE(root->ActiveSelf());
    Advance(30);
    StepFrames(10, 0.1f);  // the switch to the middle stage
    EXPECT_EQ(Shown(), 2);
    Advance(32);
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace Game
