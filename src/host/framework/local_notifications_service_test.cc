/*
 * Runs the service inside a real host and checks the result in the notification center and the
 * console. The fixture's RunHost stands for one start of the game, and a test may call it several
 * times: the center's schedule and channels outlast the restart, which is how the tests see what a
 * new start keeps or cancels. Scheduled() turns the center's list into short texts that can be
 * compared in one step.
 */
#include "host/framework/local_notifications_service.h"

#include <fstream>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/local_notifications_module.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/sdk/notification_center.h"

namespace Loomwork::LocalNotifications {
namespace {

using Sdk::NotificationCenter;

// The members are destroyed in reverse order: first the host, then the scene, and the test folders
// last. The host is a member so that it still lives when a test sends pause messages after RunHost
// has returned.
class LocalNotificationsTest : public ::testing::Test {
protected:
    // One run of the game: a host with the service, configured by `configure`.
    void RunHost(const LocalNotificationsModule::ConfigAction& configure = nullptr) {
        Engine::Testing::SceneTest::Restart();
        auto builder = Halden::AppHost::CreateDefault();
        LocalNotificationsModuleExtensions::AddLocalNotifications(*builder, configure);
        _host = builder->Build();
        // The run must finish within the call, as nothing here waits for it. A failed ASSERT
        // leaves only this helper; the test body goes on.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    static LocalNotificationsService& Service() { return LocalNotificationsService::Instance(); }

    // The tests vary only the id and the title. The fire time is given without a kind, which lets
    // a test see the conversion to UTC.
    static LocalNotification Make(std::optional<std::int32_t> id, std::string title) {
        LocalNotification notification;
        notification.Id = id;
        notification.Title = std::move(title);
        notification.Text = "Come back!";
        notification.FireTime = Runtime::DateTime(2024, 5, 1, 18, 30, 0);
        notification.SmallIconId = "icon_small";
        return notification;
    }

    static std::vector<std::string> Scheduled() {
        std::vector<std::string> titles;
        for (const Sdk::ScheduledNotification& scheduled : NotificationCenter::Scheduled()) {
            // For example "1000 gems on default": id, title, channel.
            titles.push_back(std::to_string(scheduled.Id) + " " + scheduled.Notification.Title
                             + " on " + scheduled.ChannelId);
        }
        return titles;
    }

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
    std::shared_ptr<Halden::IAppHost> _host;
};

// Covers the whole path of a notification: ignored before the run, sent with and without an id,
// replaced, and removed.
TEST_F(LocalNotificationsTest, NotificationsGoOnTheDefaultChannelAndExplicitIdsReplace) {
    LocalNotification early = Make(1000, "gems");
    Service().AddNotification(early);  // before the run: ignored
    RunHost();
    ASSERT_TRUE(Service().IsReady());

    const Sdk::NotificationChannel channel = NotificationCenter::GetNotificationChannel("default");
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, Sdk::Importance::Default);
    EXPECT_EQ(channel.LockScreenVisibility, Sdk::LockScreenVisibility::Private);
    EXPECT_FALSE(channel.CanShowBadge || channel.EnableLights || channel.EnableVibration
                 || channel.CanBypassDnd);
    // The early call was not kept for later: nothing appears once the service is ready.
    EXPECT_TRUE(Scheduled().empty());

    LocalNotification gems = Make(1000, "gems");
    LocalNotification patrol = Make(std::nullopt, "patrol");
    Service().AddNotification(gems);
    Service().AddNotification(patrol);
    ASSERT_TRUE(patrol.Id.has_value());
    patrol.Title = "patrol again";
    Service().AddNotification(patrol);  // the id written back replaces the same notification
    gems.Title = "gems again";
    Service().AddNotification(gems);
    // Four sends leave two entries, because the second send of each id takes the place of the
    // first. Only the new titles remain.
    EXPECT_EQ(Scheduled(),
              (std::vector<std::string>{"1000 gems again on default",
                                        std::to_string(*patrol.Id) + " patrol again on default"}));

    const Sdk::Notification sent = NotificationCenter::Scheduled()[0].Notification;
    // The time was made without a kind, so Utc here comes from the conversion in the Android
    // module.
    EXPECT_EQ(sent.FireTime.Kind(), Runtime::DateTimeKind::Utc);
    EXPECT_TRUE(sent.ShouldAutoCancel);
    EXPECT_EQ(sent.SmallIcon, "icon_small");
    EXPECT_FALSE(sent.Number.has_value());

    // Only the patrol notification is left, under the id the platform chose.
    Service().RemoveNotification(1000);
    EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest,
       TheStartCancelsEarlierNotificationsUnlessToldAndKeepsAChannelThatExists) {
    RunHost();
    LocalNotification gems = Make(1000, "gems");
    Service().AddNotification(gems);
    Sdk::NotificationChannel renamed = NotificationCenter::GetNotificationChannel("default");
    renamed.Name = "Renamed by the player";
    // Registering under the same id overwrites the name. Were the next start to register the
    // channel again, the name would be back to "Default Channel".
    NotificationCenter::RegisterNotificationChannel(renamed);

    // With the removal switched off, the notification of the first run is still scheduled after
    // the second.
    RunHost([](LocalNotificationsServiceConfig& config) {
        config.RemoveAllNotificationsOnStart = false;
    });
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{"1000 gems on default"}));
    EXPECT_EQ(NotificationCenter::GetNotificationChannel("default").Name, "Renamed by the player");

    // No callback this time, so the default applies and the start cancels what the earlier run
    // left.
    RunHost();
    EXPECT_TRUE(Scheduled().empty());
}

// The callbacks are set through the module's configure action, so this also checks that they
// travel from the configuration into the service.
TEST_F(LocalNotificationsTest, PauseAndResumeReachTheirOwnActions) {
    std::vector<std::string> calls;
    RunHost([&calls](LocalNotificationsServiceConfig& config) {
        config.EnterForegroud = [&calls] {
            calls.push_back("foreground");
        };
        config.EnterBackground = [&calls] {
            calls.push_back("background");
        };
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"foreground"}));  // the start plays the return

    // The messages reach the service through the events handler that RunAsync created; each one
    // adds exactly one call.
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"foreground", "background", "foreground"}));
}

TEST_F(LocalNotificationsTest, AFailedRunIsLoggedAndLeavesTheServiceIgnoringCalls) {
    // The platform cannot keep its list: the persistent folder is a file.
    const std::string blocked = Engine::ApplicationPaths::PersistentDataPath() + "/blocked";
    // Creates an empty file; no folder or file can be made beneath such a path.
    std::ofstream(blocked) << "";
    Engine::ApplicationPaths::SetPersistentDataPath(blocked);
    // Capturing starts before the run, so the error logged during it is among the entries.
    Runtime::ConsoleCapture console;
    // The assertion inside RunHost still holds here: the service's failure is logged and the
    // host's run completes successfully.
    RunHost();
    EXPECT_FALSE(Service().IsReady());
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(console.Entries()[0].message.rfind(
                  "Failed to run LocalNotificationsService.\nSystem.IO.IOException: ", 0),
              0u);

    // Nothing is expected of these calls but that they return: the module exists, yet _isReady is
    // false and stops them.
    LocalNotification gems = Make(1000, "gems");
    Service().AddNotification(gems);
    Service().RemoveNotification(1000);
}

}  // namespace
}  // namespace Loomwork::LocalNotifications
