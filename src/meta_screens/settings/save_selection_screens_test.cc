/*
 * Tests the save choice through the shipped scenes, plus the ordering of two saves on its own. The
 * fixture sets up the screen world, registers the selection, the warning and the cloud save
 * notice, and starts the kit whose recorded analytics events are read back. Open shows a selection
 * and steps past its animation; presses and further frames then drive it to its end. The answers
 * gather in `_answers` as a list, so that a missing or repeated answer shows as well as a wrong
 * one.
 */
#include "meta_screens/settings/save_selection_screens.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/build_info.h"
#include "meta_screens/settings/cloud_save_alert_screen.h"
#include "meta_screens/settings/screen_scene_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "publisher/quill_kit_test_support.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Runtime::DateTime;

const DateTime kNoon(2027, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);

// `minutes` counts from noon, so Save(3, 90, true) is a cloud save of level 3 from 13:30.
SavePreviewData Save(int level, int minutes, bool cloud) {
    return {level, kNoon.AddMinutes(minutes), cloud};
}

TEST(SaveSelectionCompareTest, AHigherLevelWinsThenTheLaterTimeAndATieFavoursTheCloud) {
    struct Case {
        SavePreviewData local;
        SavePreviewData cloud;
        int expected;
    };

    // The first two pairs give the lower level the newer time, which shows that the level wins
    // over the time. The next two differ only in time, and the last not at all.
    for (const Case& each : std::vector<Case>{{Save(3, 0, false), Save(2, 60, true), -1},
                                              {Save(2, 60, false), Save(3, 0, true), 1},
                                              {Save(2, 10, false), Save(2, 0, true), -1},
                                              {Save(2, 0, false), Save(2, 10, true), 1},
                                              {Save(2, 0, false), Save(2, 0, true), 0}}) {
        EXPECT_EQ(SaveSelectionScreen::CompareSaves(each.local, each.cloud), each.expected)
            << each.local.IslandLevel << " against " << each.cloud.IslandLevel;
    }
}

// The shipped selection, its warning and the cloud save's notice.
class SaveSelectionScreensTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    SaveSelectionScreensTest() {
        Testing::SetUpScreenWorld();
        for (const char* name :
             {SaveSelectionScreen::SceneName, SaveSelectionWarningScreen::SceneName,
              CloudSaveAlertScreen::SceneName}) {
            Testing::AddShippedScreenScene(name);
        }
        QuillKitInternal::Testing::StartQuillKit();
    }

    ~SaveSelectionScreensTest() override {
        // The manager is set through a static function, so it is cleared here to keep this test's
        // manager from reaching the next one.
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
    }

    Engine::Ref<SaveSelectionScreen> Open(const SavePreviewData& local,
                                          const SavePreviewData& cloud) {
        SaveSelectionScreen::Show(SaveSelectionInput{local, cloud, [this](bool isCloud) {
                                                         _answers.push_back(isCloud);
                                                     }});
        // 20 frames of 0.05 s make 1 s, well past the 0.3 s opening, so the returned screen
        // already takes input.
        StepFrames(20, 0.05f);
        return Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>();
    }

    static Engine::Ref<SaveSelectionWarningScreen> Warning() {
        return Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionWarningScreen>();
    }

    // The path must lead to an object with a text component, as no step is checked.
    static std::string Text(const Engine::SceneObject& root, const std::string& path) {
        return root.Transform()
            .Find(path)
            ->SceneObject()
            ->GetComponent<Engine::UI::UIText>()
            ->Text();
    }

    static std::vector<std::string> Tracked(const char* name) {
        std::vector<std::string> texts;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents(name)) {
            // For the selection's events this field holds the JSON text that the screen built.
            texts.push_back(event.extra1);
        }
        return texts;
    }

    std::vector<bool> _answers;
};

TEST_F(SaveSelectionScreensTest, TheLaterSaveIsOnePressAndATieShowsTheCloudSaveAsLater) {
    struct Case {
        SavePreviewData local;
        SavePreviewData cloud;
        bool laterIsCloud;
        const char* laterLevel;
    };

    bool first = true;
    // The first case is a full tie, where the cloud save counts as later. In the second the local
    // level 4 beats level 3 although the cloud save is 90 minutes newer.
    for (const Case& each : {Case{Save(2, 0, false), Save(2, 0, true), true, "2"},
                             Case{Save(4, 0, false), Save(3, 90, true), false, "4"}}) {
        if (!first) {
            Restart();
            Testing::SetUpScreenWorld();
            // Only the selection's scene is registered again, as pressing the later save opens no
            // warning.
            Testing::AddShippedScreenScene(SaveSelectionScreen::SceneName);
            QuillKitInternal::Testing::StartQuillKit();
            // `_answers` belongs to the fixture and outlives Restart, so the last case's answer
            // must be removed.
            _answers.clear();
        }
        first = false;
        const auto screen = Open(each.local, each.cloud);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->LaterSave().IsCloud, each.laterIsCloud);
        EXPECT_TRUE(screen->Interactable());
        const std::string at = "SaveSelectionPanel/LaterSave/LaterSave";
        EXPECT_EQ(Text(*screen->SceneObject(), at + "Level"), each.laterLevel);
        EXPECT_EQ(Text(*screen->SceneObject(), at + "Date"), "01/01/2027");
        // In both cases the later save is from noon UTC. The preview prints local time, so the
        // expected text holds where local time equals UTC.
        EXPECT_EQ(Text(*screen->SceneObject(), at + "Time"), "12:00");

        Testing::PressButton(*screen->SceneObject(), "SaveSelectionPanel/LaterSave");
        StepFrames(20, 0.05f);
        EXPECT_FALSE(Warning()) << "the later save needs no confirmation";
        EXPECT_EQ(_answers, std::vector<bool>{each.laterIsCloud});
        EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>());
    }
}

TEST_F(SaveSelectionScreensTest, TheEarlierSaveAsksTheWarningWhoseDeclineKeepsTheChoiceOpen) {
    // The local save has the higher level, so the cloud save is the earlier one, and accepting the
    // warning must answer true.
    const auto screen = Open(Save(4, 0, false), Save(3, 90, true));
    ASSERT_TRUE(screen);
    EXPECT_EQ(Tracked("cloud_save_selection_shown").size(), 1u);

    // The selection's back button does nothing.
    Loomwork::BackButtonPressedEventArgs back;
    // The handler is called directly, so the test can read the result it leaves in the arguments.
    screen->OnBackButtonPressed(back);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(10, 0.05f);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>());

    // The warning's back button declines.
    Testing::PressButton(*screen->SceneObject(), "SaveSelectionPanel/EarlierSave");
    StepFrames(20, 0.05f);
    ASSERT_TRUE(Warning());
    Loomwork::BackButtonPressedEventArgs warningBack;
    Warning()->OnBackButtonPressed(warningBack);
    StepFrames(20, 0.05f);
    EXPECT_FALSE(Warning());
    EXPECT_TRUE(screen->Interactable());
    EXPECT_TRUE(_answers.empty());
    // The closed event belongs to a finished choice, so a decline must not send it.
    EXPECT_TRUE(Tracked("cloud_save_selection_closed").empty());

    // Accepted, the earlier save, the cloud's, is the answer.
    Testing::PressButton(*screen->SceneObject(), "SaveSelectionPanel/EarlierSave");
    // That press gets through only because the decline cleared the selection's `_warningOpen`.
    StepFrames(20, 0.05f);
    Testing::PressButton(*Warning()->SceneObject(), "SaveWarningPanel/SaveWarningAcceptButton");
    // Two closings run one after the other, first the warning's and then the selection's, each 0.3
    // s long. The 2 s stepped here cover both.
    StepFrames(40, 0.05f);
    EXPECT_EQ(_answers, std::vector<bool>{true});
    const std::vector<std::string> closed = Tracked("cloud_save_selection_closed");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_NE(closed[0].find(R"("selected":"cloud")"), std::string::npos) << closed[0];
    // The test signs in to no account, so the id is written as null and not left out.
    EXPECT_NE(closed[0].find(R"("user_id":null)"), std::string::npos) << closed[0];
}

TEST_F(SaveSelectionScreensTest, ASelectionDestroyedWithoutAChoiceAnswersFalseOnce) {
    const auto screen = Open(Save(2, 0, false), Save(2, 0, true));
    ASSERT_TRUE(screen);
    // Destroying the object skips Close, so the answer can come only from OnDestroy. It is false
    // even though the tie makes the cloud save the later one.
    Engine::Object::Destroy(screen->SceneObject().Get());
    StepFrames(2, 0.05f);
    EXPECT_EQ(_answers, std::vector<bool>{false});

    // A dismissed one answers nothing.
    const auto dismissed = Open(Save(2, 0, false), Save(2, 0, true));
    ASSERT_TRUE(dismissed);
    dismissed->Dismiss();
    // Four frames make 0.2 s, less than the 0.3 s closing animation, so the screen can be gone by
    // now only if Dismiss skips it.
    StepFrames(4, 0.05f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<SaveSelectionScreen>());
    // Still the single answer of the first selection; the dismissed one has added none.
    EXPECT_EQ(_answers, std::vector<bool>{false});
}

TEST_F(SaveSelectionScreensTest, TheCloudSaveNoticeNamesBothVersionsAndItsButtonClosesIt) {
    CloudSaveAlertScreen::Show(CloudSaveAlertInput{"9.9.9"});
    StepFrames(20, 0.05f);
    const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<CloudSaveAlertScreen>();
    ASSERT_TRUE(notice);
    const std::string path = "CloudSaveAlertPanel/CloudSaveAlertMessage";
    const auto message = notice->SceneObject()
                             ->Transform()
                             .Find(path)
                             ->SceneObject()
                             ->GetComponent<Loomwork::Localization::LocalizedTextModule>();
    // The first pattern shows the order of the arguments: {0} is the version passed to Show and
    // {1} is this build's own. The second has an unclosed brace and must appear unchanged.
    for (const auto& [pattern, shown] : std::vector<std::pair<std::string, std::string>>{
             {"{0} / {1}", "9.9.9 / " + Loomwork::BuildInfo::FormatedVersion()},
             {"{0 / {1}", "{0 / {1}"}}) {
        message->SetCustomText(pattern, true);
        EXPECT_EQ(Text(*notice->SceneObject(), path), shown) << pattern;
    }
    Testing::PressButton(*notice->SceneObject(), "CloudSaveAlertPanel/CloudSaveAlertCloseButton");
    StepFrames(20, 0.05f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<CloudSaveAlertScreen>());
}

}  // namespace
}  // namespace Game
