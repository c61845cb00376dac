/*
 * Checks that the view randomizer keeps one of its child views active, and that the colour picker
 * drives it from an emitter's crop cycle. Two tests call the randomizer directly; the third links
 * a picker to a bed, harvests the bed and lets its revival choose the next index. ScriptedRandom
 * supplies the drawn numbers and records the bounds of each draw, so numbers are queued before the
 * step that draws them.
 */
#include "production/farm_resource_randomizer.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "production/emitters_test_support.h"

namespace Game {
namespace {

class FarmResourceRandomizerTest : public Testing::EmitterTest {
protected:
    FarmResourceRandomizerTest() { InstallEmitterSettings(); }

    // A randomizer with `count` views.
    static Engine::Ref<FarmResourceViewRandomizer> NewViews(int count) {
        auto object = Engine::SceneObject::Create("Views");
        std::vector<Engine::Ref<Engine::SceneObject>> views;
        for (int i = 0; i < count; ++i) {
            views.push_back(
                Engine::SceneObject::Create("View" + std::to_string(i), object->Transform()));
        }
        auto randomizer = object->AddComponent<FarmResourceViewRandomizer>();
        randomizer->SetViews(std::move(views));
        return randomizer;
    }

    // The one active view, -1 for none.
    static int Shown(const FarmResourceViewRandomizer& randomizer) {
        int shown = -1;
        const auto& children = randomizer.Transform();
        for (int i = 0; i < children.ChildCount(); ++i) {
            if (children.GetChild(i).SceneObject()->ActiveSelf()) {
                // A second active child fails here because shown has already left -1, so every use
                // of this helper also checks that the views exclude each other.
                EXPECT_EQ(shown, -1) << "two views shown";
                shown = i;
            }
        }
        return shown;
    }
};

TEST_F(FarmResourceRandomizerTest, AnIndexIsClampedToTheViews) {
    auto randomizer = NewViews(4);
    // With four views the valid indices are 0 to 3: 9 ends at 3, -2 ends at 0 and 2 passes
    // unchanged.
    for (auto [index, shown] : {std::pair{9, 3}, {-2, 0}, {2, 2}}) {
        randomizer->SetColorIndex(index);
        EXPECT_EQ(Shown(*randomizer), shown);
    }
}

TEST_F(FarmResourceRandomizerTest, TheFirstCropShowsTheStartIndexAndLaterOnesARandomVariant) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    auto views = NewViews(5);
    auto hero = NewHero();
    auto bed = NewEmitter({});
    auto object = Engine::SceneObject::Create("Picker");
    // Inactive while it is configured, so that activation finds the emitter, the views and the
    // start flag in place.
    object->SetActive(false);
    auto picker = object->AddComponent<FarmResourceRandomizerColorPicker>();
    picker->Configure(
        {.referenceEmitter = bed, .colorRandomizer = {views}, .initWithStartIdx = true});
    object->SetActive(true);
    EXPECT_EQ(Shown(*views), 3);

    random->Ints({1});
    for (int i = 0; i < 4; ++i) {
        bed->Collect(*hero);
    }
    StepFrames(3, 0.1f);  // the revival starts
    EXPECT_EQ(picker->ColorIndex(), 1);
    EXPECT_EQ(Shown(*views), 1);
    EXPECT_EQ(random->Draws().back(), (Engine::Testing::ScriptedRandom::Draw{true, 0, 5}));

    // A reset draws afresh instead of going back to the start index 3: the queued 4 becomes the
    // shown view.
    random->Ints({4});
    picker->ResetColorState();
    EXPECT_EQ(Shown(*views), 4);
}

TEST_F(FarmResourceRandomizerTest, AViewShownBeforeAnyIndexNeverDrawsTheLast) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Ints({2});
    auto views = NewViews(4);
    views->Purchase();
    EXPECT_EQ(Shown(*views), 2);
    // The upper bound is one less than the four views, unlike the revival draw above, which had 5
    // for five views.
    EXPECT_EQ(random->Draws().back(), (Engine::Testing::ScriptedRandom::Draw{true, 0, 3}));
}

}  // namespace
}  // namespace Game
