/*
 * Feeds the same operation statuses to the clans banner and the chat banner and compares what each
 * shows. The fixture puts both in one scene, and the test runs its cases under the development and
 * then the release configuration. In release neither banner is expected to show, whatever the
 * status.
 */
#include "clans/screens/clan_screen_error_notifications.h"

#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/exception.h"

namespace Game::Clans {
namespace ClanScreenErrorNotificationsTests {

using Sunmeadow::Nakama::NakamaOperationStatus;
using Sunmeadow::Nakama::NakamaResultCode;

// The two clan screens' banners side by side.
class ClanScreenErrorNotificationsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ClanScreenErrorNotificationsTest() {
        Engine::Tweens::Install();
        clans = Engine::SceneObject::Create("ClansBanner")
                    ->AddComponent<ClansScreenErrorNotification>();
        chat =
            Engine::SceneObject::Create("ChatBanner")->AddComponent<ChatScreenErrorNotification>();
    }

    Engine::Ref<ClansScreenErrorNotification> clans;
    Engine::Ref<ChatScreenErrorNotification> chat;
};

TEST_F(ClanScreenErrorNotificationsTest,
       ASocketFailureShowsInTheClansScreenOnlyAndReleaseShowsNone) {
    struct Case {
        std::string name;
        NakamaOperationStatus status;
        bool clansShows;
        bool chatShows;
    };

    // The rows separate the rules: a not-found result and a cancellation are hidden by both
    // banners, a server error by neither, and the socket exception is the one row where the two
    // columns differ.
    const std::vector<Case> cases{
        {"not found", NakamaOperationStatus(NakamaResultCode::NotFound, "404", "ListGroups"), false,
         false},
        {"cancelled",
         NakamaOperationStatus(std::make_exception_ptr(Runtime::OperationCanceledException()),
                               "ListGroups"),
         false, false},
        {"socket",
         NakamaOperationStatus(
             std::make_exception_ptr(::Nakama::WebSocketException("The socket is not connected.")),
             "WriteChatMessage"),
         true, false},
        {"server error",
         NakamaOperationStatus(NakamaResultCode::ServerError, "server_error_key", "ListGroups"),
         true, true},
    };
    for (const auto configuration :
         {Loomwork::BuildConfiguration::Development, Loomwork::BuildConfiguration::Release}) {
        Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(configuration);
        // Folded into both expectations below, so the table needs just its development answers.
        const bool development = configuration == Loomwork::BuildConfiguration::Development;
        for (const Case& c : cases) {
            clans->ShowNakamaErrorIfNecessary(c.status);
            chat->ShowNakamaErrorIfNecessary(c.status);
            EXPECT_EQ(clans->IsShown(), development && c.clansShows) << c.name;
            EXPECT_EQ(chat->IsShown(), development && c.chatShows) << c.name;
            clans->HideError();
            chat->HideError();
            // A second of frame time passes after the hiding before the next case reads IsShown on
            // the same two banners.
            StepFrame(1.0f);
        }
    }
    // Index 2 is the socket row, so inserting a case ahead of it changes what is asked here. The
    // configuration is still Release at this point, yet the base rule answers false: the silence
    // in release does not come from IsExceptionHidden.
    EXPECT_TRUE(ChatScreenErrorNotification::IsExceptionHidden(cases[2].status));
    EXPECT_FALSE(ScreenErrorNotification::IsExceptionHidden(cases[2].status));
}

}  // namespace ClanScreenErrorNotificationsTests
}  // namespace Game::Clans
