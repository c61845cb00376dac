/*
 * Plays the guide with simulated frames and raised shade clicks, against a new save behind a
 * recording provider. The fixture builds the whole tree under an inactive root, so Start waits
 * until Begin activates it, and a test can prepare the save in between. Steps announced by the
 * guide are collected in a list, which shows how often and in what order it moved on. The frame
 * times are chosen around the bubbles' default half second of animation.
 */
#include "clans/screens/clan_screen_tutorial.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace {

// A clans screen's guide: the shade, the two bubbles and their anchors, on a fresh save.
class ClanScreenTutorialTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ClanScreenTutorialTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        root = Engine::SceneObject::Create("ClanTutorial");
        root->SetActive(false);
        shade = Engine::SceneObject::Create("Shade", root->Transform())
                    ->AddComponent<Loomwork::UI::LoomButton>();
        shade->SceneObject()->SetActive(false);
        create = Bubble("CreateHint");
        find = Bubble("FindHint");
        const auto createPlace = Engine::SceneObject::Create("CreatePlace", root->Transform())
                                     ->AddComponent<Engine::UI::RectTransform>();
        const auto findPlace = Engine::SceneObject::Create("FindPlace", root->Transform())
                                   ->AddComponent<Engine::UI::RectTransform>();
        // A place away from the origin makes it visible that the bubble follows its anchor; with
        // the default offset of 0 its y must come out as 700 exactly.
        findPlace->SetAnchoredPosition({300, 700});
        tutorial = root->AddComponent<ClanScreenTutorial>();
        tutorial->SetParts({shade, create, find, createPlace, findPlace});
        steps = std::make_shared<std::vector<int>>();
        // The handler holds its own shared pointer to the list and so does not depend on the
        // fixture member.
        _stepped = tutorial->InternalStateChanged.Subscribe(
            [steps = steps](int step) { steps->push_back(step); });
    }

    Engine::Ref<ClanTutorialMessage> Bubble(const char* name) {
        const auto object = Engine::SceneObject::Create(name, root->Transform());
        // Inactive before its components are added, so the bubbles start out hidden.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const auto bubble = object->AddComponent<ClanTutorialMessage>();
        bubble->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        return bubble;
    }

    void Begin() {
        root->SetActive(true);
        StepFrame(0.02f);
    }

    static bool SavedCompleted() {
        return CurrentSaveArea<CoreSaveArea>()->ClanScreenTutorialCompleted();
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Loomwork::UI::LoomButton> shade;
    Engine::Ref<ClanTutorialMessage> create;
    Engine::Ref<ClanTutorialMessage> find;
    Engine::Ref<ClanScreenTutorial> tutorial;
    std::shared_ptr<std::vector<int>> steps;

private:
    Runtime::ScopedSubscription _stepped;
};

TEST_F(ClanScreenTutorialTest, TwoTapsWalkFromTheCreateHintToTheFindHintAndEndTheGuideForGood) {
    Begin();
    EXPECT_TRUE(shade->SceneObject()->ActiveSelf());
    EXPECT_EQ(tutorial->ShownHint(), create);
    EXPECT_EQ(tutorial->State(), ClanTutorialState::NotStarted);

    // A second tap while the create hint hides hides it again: the guide steps on once.
    shade->OnClick.Raise();
    // 0.4 is short of the 0.5 the pop-out takes, so the second tap lands while the first hiding
    // runs.
    StepFrame(0.4f);
    shade->OnClick.Raise();
    // 0.6 after the first tap its hiding would be over, but the second one has had 0.2 of its 0.5.
    StepFrame(0.2f);
    EXPECT_TRUE(steps->empty()) << "the hiding started again";
    // Another 0.3 brings the second hiding to its 0.5.
    StepFrames(3, 0.1f);
    EXPECT_EQ(*steps, std::vector<int>{1});
    EXPECT_EQ(tutorial->ShownHint(), find);
    StepFrame(0.6f);
    EXPECT_EQ(find->SceneObject()->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y,
              700);

    shade->OnClick.Raise();
    // 0.6 in small frames covers the find bubble's pop-out.
    StepFrames(6, 0.1f);
    EXPECT_EQ(*steps, (std::vector<int>{1, 2}));
    EXPECT_FALSE(shade->SceneObject()->ActiveSelf());
    EXPECT_FALSE(tutorial->ShownHint());
    EXPECT_EQ(tutorial->State(), ClanTutorialState::Completed);
    EXPECT_TRUE(SavedCompleted());

    // Raises the event itself, so the tap reaches the guide although the shade is inactive; at
    // step 2 no branch takes it.
    shade->OnClick.Raise();
    StepFrames(6, 0.1f);
    EXPECT_EQ(*steps, (std::vector<int>{1, 2})) << "a finished guide takes no more taps";
}

TEST_F(ClanScreenTutorialTest, AGuideDoneInTheSaveDoesNotShow) {
    // Has to come before Begin, since Start reads the flag once.
    CurrentSaveArea<CoreSaveArea>()->SetClanScreenTutorialCompleted(true);
    Begin();
    EXPECT_FALSE(shade->SceneObject()->ActiveSelf());
    EXPECT_FALSE(tutorial->ShownHint());
    EXPECT_EQ(tutorial->State(), ClanTutorialState::Completed);
}

}  // namespace
}  // namespace Game::Clans
