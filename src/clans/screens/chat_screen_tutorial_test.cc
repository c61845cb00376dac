/*
 * Drives the hint through its whole life on a small hand-built scene: shown, tapped away, asked
 * for again, disabled, and opened anew. The fixture installs one fresh save, and each Open adds
 * another tutorial that reads the same save, which stands in for a restart. Frames are stepped by
 * hand because Start and the bubble's fading need them to pass.
 */
#include "clans/screens/chat_screen_tutorial.h"

#include <memory>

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
namespace ChatScreenTutorialTests {

// A chat screen's hint on a fresh save; each Open is a chat screen of its own.
class ChatScreenTutorialTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ChatScreenTutorialTest() {
        // The tweens are needed for the bubble to hide over several frames.
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
    }

    struct Screen {
        Engine::Ref<ChatScreenTutorial> tutorial;
        Engine::Ref<Loomwork::UI::LoomButton> shade;
        Engine::Ref<ClanTutorialMessage> hint;
    };

    Screen Open() {
        const auto root = Engine::SceneObject::Create("ChatTutorial");
        const auto shade = Engine::SceneObject::Create("Shade", root->Transform())
                               ->AddComponent<Loomwork::UI::LoomButton>();
        shade->SceneObject()->SetActive(false);
        const auto bubble = Engine::SceneObject::Create("Hint", root->Transform());
        bubble->SetActive(false);
        bubble->AddComponent<Engine::UI::RectTransform>();
        const auto hint = bubble->AddComponent<ClanTutorialMessage>();
        hint->SetCanvasGroup(bubble->AddComponent<Engine::UI::CanvasGroup>());
        const auto anchor = Engine::SceneObject::Create("Anchor", root->Transform())
                                ->AddComponent<Engine::UI::RectTransform>();
        const auto tutorial = root->AddComponent<ChatScreenTutorial>();
        // The parts are set before the first frame is stepped, since Start runs in that frame and
        // needs the shade to subscribe to its taps.
        tutorial->SetParts({shade, anchor, hint});
        StepFrame(0.02f);
        return {tutorial, shade, hint};
    }

    static bool SavedCompleted() {
        // Reads the current save area and not the component, so it shows what a later screen would
        // find.
        return CurrentSaveArea<CoreSaveArea>()->ChatTutorialCompleted();
    }
};

TEST_F(ChatScreenTutorialTest, TheFirstShowIsSavedAtOnceAndATapHidesTheHintThenTheShade) {
    const Screen first = Open();
    EXPECT_EQ(first.tutorial->State(), ClanTutorialState::NotStarted);
    first.tutorial->TryShow();
    EXPECT_TRUE(first.shade->SceneObject()->ActiveSelf());
    EXPECT_EQ(first.tutorial->ShownHint(), first.hint);
    EXPECT_EQ(first.tutorial->State(), ClanTutorialState::Completed);
    EXPECT_TRUE(SavedCompleted()) << "seen as soon as it shows, before any tap";

    first.shade->OnClick.Raise();
    // After 0.2 s the bubble is still on its way out, so the shade must remain; the six steps of
    // 0.1 s after that bring the total to 0.8 s, enough for both to be gone.
    StepFrame(0.2f);
    EXPECT_TRUE(first.shade->SceneObject()->ActiveSelf()) << "the shade waits for the bubble";
    StepFrames(6, 0.1f);
    EXPECT_FALSE(first.tutorial->ShownHint());
    EXPECT_FALSE(first.shade->SceneObject()->ActiveSelf());

    // The clan changing while the chat shows: only the shade hides.
    first.tutorial->TryShow();
    EXPECT_FALSE(first.shade->SceneObject()->ActiveSelf());
    EXPECT_FALSE(first.tutorial->ShownHint());
}

TEST_F(ChatScreenTutorialTest, AChatOpenedAgainOrADisabledHintOnlyHidesTheShade) {
    const Screen first = Open();
    // TryShow checks for a disabled component before it touches the state or the save, so this
    // call does not use up the one showing and the hint can still appear once enabled again.
    first.tutorial->SetEnabled(false);
    first.tutorial->TryShow();
    EXPECT_FALSE(first.shade->SceneObject()->ActiveSelf());
    EXPECT_FALSE(first.tutorial->ShownHint());
    EXPECT_FALSE(SavedCompleted()) << "a disabled hint was never seen";

    // Left before the tap: the next chat screen, as after a restart, reads the save.
    first.tutorial->SetEnabled(true);
    first.tutorial->TryShow();
    ASSERT_TRUE(SavedCompleted());
    const Screen again = Open();
    EXPECT_EQ(again.tutorial->State(), ClanTutorialState::Completed);
    // Start has already hidden this shade, so it is switched on by hand; otherwise the check below
    // would pass even if TryShow did nothing.
    again.shade->SceneObject()->SetActive(true);
    again.tutorial->TryShow();
    EXPECT_FALSE(again.shade->SceneObject()->ActiveSelf());
    EXPECT_FALSE(again.tutorial->ShownHint());
}

}  // namespace ChatScreenTutorialTests
}  // namespace Game::Clans
