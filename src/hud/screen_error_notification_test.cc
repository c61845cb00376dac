/*
 * Steps frames through the banner's slides and pauses and checks its height, its flags and the
 * seconds until it hides. The default offset of 100 puts the hidden place at y 110. With no text
 * module set, the length of the key decides the pause. The timing tolerance of 0.11 s covers the
 * 0.05 s steps in which SecondsShown measures.
 */
#include "hud/screen_error_notification.h"

#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

using Sunmeadow::Nakama::NakamaOperationStatus;
using Sunmeadow::Nakama::NakamaResultCode;

// A banner resting at y 10 in a development build, its text the key itself.
class ScreenErrorNotificationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ScreenErrorNotificationTest() {
        Engine::Tweens::Install();
        Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
            Loomwork::BuildConfiguration::Development);
        const auto object = Engine::SceneObject::Create("ErrorBanner");
        // Set before the first message, since the banner takes its resting place from it then.
        object->Transform().SetLocalPosition({0, 10, 0});
        banner = object->AddComponent<ScreenErrorNotification>();
        object->SetActive(false);
    }

    float Y() const { return banner->Transform().LocalPosition().y; }

    // Seconds until the banner has hidden itself.
    float SecondsShown() {
        float seconds = 0;
        // The 20 s bound ends the loop for a banner that does not hide by itself, such as a
        // halting one.
        while (banner->IsShown() && seconds < 20) {
            StepFrame(0.05f);
            seconds += 0.05f;
        }
        return seconds;
    }

    Engine::Ref<ScreenErrorNotification> banner;
};

TEST_F(ScreenErrorNotificationTest, OnlyHarmfulStatusesOfDevelopmentBuildsShow) {
    // One status is hidden by its result code, the next by the cancellation it carries as an
    // exception.
    banner->ShowNakamaErrorIfNecessary(
        NakamaOperationStatus(NakamaResultCode::NotFound, "404", ""));
    banner->ShowNakamaErrorIfNecessary(NakamaOperationStatus(
        std::make_exception_ptr(Runtime::OperationCanceledException()), "ListGroups"));
    EXPECT_FALSE(banner->IsShown());
    banner->ShowNakamaErrorIfNecessary(
        NakamaOperationStatus(NakamaResultCode::ServerError, "server_error_key", ""));
    EXPECT_TRUE(banner->IsShown());
    // Lets the message run out, so the release build check starts from a hidden banner.
    SecondsShown();
    Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
        Loomwork::BuildConfiguration::Release);
    banner->ShowNakamaErrorIfNecessary(
        NakamaOperationStatus(NakamaResultCode::ServerError, "server_error_key", ""));
    EXPECT_FALSE(banner->IsShown());
    const NakamaOperationStatus boards(NakamaResultCode::ServerError, "x", "GetLeaderboardRecords");
    EXPECT_TRUE(RegattaScreenErrorNotification::IsExceptionHidden(boards));
    EXPECT_FALSE(ScreenErrorNotification::IsExceptionHidden(boards));
}

TEST_F(ScreenErrorNotificationTest, LongTextsStayLonger) {
    // 69 and 70 characters lie on either side of LongTextLength, giving totals of 3 s and 6 s.
    banner->ShowErrorWithKey(std::string(69, 'a'), false);
    EXPECT_NEAR(Y(), 110, 0.01f) << "it starts from its hidden place";
    EXPECT_NEAR(SecondsShown(), 0.6f + 2 + 0.4f, 0.11f);
    EXPECT_FALSE(banner->SceneObject()->ActiveSelf());
    banner->ShowErrorWithKey(std::string(70, 'a'), false);
    EXPECT_NEAR(SecondsShown(), 0.6f + 5 + 0.4f, 0.11f);
    // The places measured by the first message are reused. Measuring again from the hidden place
    // would have ended at 210.
    EXPECT_NEAR(Y(), 110, 0.01f);
}

TEST_F(ScreenErrorNotificationTest, ALastingMessageBlocksOthersUntilHidden) {
    banner->HideError();
    EXPECT_FALSE(banner->IsShown()) << "hiding a hidden banner does nothing";
    banner->ShowErrorWithKey("chat_not_connected_key", true);
    StepFrame(1);
    EXPECT_NEAR(Y(), 10, 0.01f);
    // Dropped while the first message halts. Had it been accepted, it would have timed out within
    // the 10 s and left the banner hidden.
    banner->ShowErrorWithKey("other_key", false);
    StepFrame(10);
    EXPECT_TRUE(banner->IsShown() && banner->IsHalting());
    banner->HideError();
    // Just the slide-out is left, so 0.4 s and no pause.
    EXPECT_NEAR(SecondsShown(), 0.4f, 0.11f);
    // A second timed message during the first one's pause restarts from the hidden place.
    banner->ShowErrorWithKey("first_key", false);
    // 1.5 s falls in the pause, which lasts from 0.6 s to 2.6 s. The second message must then get
    // its full 3 s; a surviving callback of the first would hide the banner after another 1.5 s.
    StepFrame(1.5f);
    banner->ShowErrorWithKey("second_key", false);
    EXPECT_NEAR(Y(), 110, 0.01f);
    EXPECT_NEAR(SecondsShown(), 3.0f, 0.11f);
}

TEST_F(ScreenErrorNotificationTest, WithoutAnOffsetItShowsInPlace) {
    // With no offset the hidden and shown places coincide, so the slide covers no distance and y
    // stays 10.
    banner->SetErrorMessageOffset(0);
    banner->ShowErrorWithKey("key", false);
    EXPECT_NEAR(Y(), 10, 0.01f);
    StepFrame(1);
    EXPECT_NEAR(Y(), 10, 0.01f);
}

}  // namespace
}  // namespace Game
