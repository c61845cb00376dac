#include "clans/screens/chat_connection_error.h"

#include <gtest/gtest.h>

#include "clans/clans_manager.h"
#include "hud/hud_test_support.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/date_time.h"
#include "settings/clans_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Clans {
namespace chat_connection_error_test {

struct ChatConnectionErrorFolders {
    Engine::ScopedTestFolders folders;
};

// The chat screen's banner and its connection notice over a clans manager whose chat cannot
// connect (it has no services client), stepped in frames of 0.1 s.
class ChatConnectionErrorTest : protected ChatConnectionErrorFolders,
                                public Testing::EnglishTextsTest {
protected:
    ChatConnectionErrorTest()
        : EnglishTextsTest({{"chat_not_connected_key", "The clan chat is not connected."},
                            {"server_error_key", "The server failed."}}) {
        Engine::Tweens::Install();
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        manager->Init(settings, [] { return Runtime::DateTime(2026, 12, 31, 10, 0, 0); });
        screen = Engine::SceneObject::Create("ClanChatScreen");
        screen->SetActive(false);
        const auto bannerObject =
            Engine::SceneObject::Create("ChatErrorBanner", screen->Transform());
        bannerObject->AddComponent<Engine::UI::UIText>();
        const auto text = bannerObject->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        banner = bannerObject->AddComponent<ScreenErrorNotification>();
        banner->SetErrorMessageText(text);
        notice = Engine::SceneObject::Create("ChatConnectionError", screen->Transform())
                     ->AddComponent<ChatConnectionError>();
        notice->SetErrorNotification(banner);
    }

    void StepSeconds(float seconds) {
        for (float stepped = 0; stepped < seconds - 0.001f; stepped += 0.1f) {
            StepFrame(0.1f);
        }
    }

    std::string BannerText() const {
        const auto text = banner->SceneObject()->GetComponent<Engine::UI::UIText>();
        return banner->IsShown() && text ? text->Text() : std::string();
    }

    ClansSettings settings;
    Engine::Ref<ClansManager> manager;
    Engine::Ref<Engine::SceneObject> screen;
    Engine::Ref<ScreenErrorNotification> banner;
    Engine::Ref<ChatConnectionError> notice;
};

TEST_F(ChatConnectionErrorTest, ADisconnectionShowsTheNoticeAfterItsDelayUntilTheChatConnects) {
    // Registered as the screen opens, it hears the disconnection at once and waits.
    screen->SetActive(true);
    EXPECT_TRUE(notice->IsErrorPending());
    StepSeconds(0.6f);
    EXPECT_FALSE(banner->IsShown());
    // Another disconnected state keeps the wait that runs.
    notice->OnConnectionStatusUpdated(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(notice->IsErrorPending());
    EXPECT_EQ(BannerText(), "The clan chat is not connected.");
    EXPECT_TRUE(banner->IsHalting());
    // It stays, also over other errors, until the chat connects.
    StepSeconds(10);
    banner->ShowErrorWithKey("server_error_key", false);
    EXPECT_EQ(BannerText(), "The clan chat is not connected.");
    notice->OnConnectionStatusUpdated(true);
    StepSeconds(1);
    EXPECT_FALSE(banner->IsShown());
}

TEST_F(ChatConnectionErrorTest, AConnectionWithinTheDelayOrAClosedScreenShowsNothing) {
    notice->SetConnectionErrorDelay(2);
    screen->SetActive(true);
    StepSeconds(1.5f);
    notice->OnConnectionStatusUpdated(true);
    EXPECT_FALSE(notice->IsErrorPending());
    StepSeconds(3);
    EXPECT_FALSE(banner->IsShown());

    // A disconnection, and the screen closes before the delay is out.
    notice->OnConnectionStatusUpdated(false);
    StepSeconds(1);
    screen->SetActive(false);
    EXPECT_FALSE(notice->IsErrorPending());
    StepSeconds(3);
    EXPECT_FALSE(banner->IsShown());
    // Opened again, it hears the disconnection anew.
    screen->SetActive(true);
    EXPECT_TRUE(notice->IsErrorPending());
}

}  // namespace chat_connection_error_test
}  // namespace Game::Clans
