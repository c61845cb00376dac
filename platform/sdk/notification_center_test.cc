/*
 * Drives NotificationCenter through its static calls: ids are picked or replaced, entries
 * cancelled, and channels and list read again after a simulated restart of the process. The second
 * test plants a damaged file before the first read and looks for the log entry telling where it
 * went. Order matters inside the tests, since later expectations rest on the state earlier calls
 * left.
 */
#include "platform/sdk/notification_center.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"

namespace Sdk {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    // The fire time is fixed and in UTC, so a reloaded notification can be compared with a newly
    // made one.
    static Notification Make(std::string title) {
        Notification notification;
        notification.Title = std::move(title);
        notification.FireTime = Runtime::DateTime(2024, 5, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
        return notification;
    }

    static std::vector<std::pair<std::int32_t, std::string>> Titles() {
        std::vector<std::pair<std::int32_t, std::string>> titles;
        for (const ScheduledNotification& scheduled : NotificationCenter::Scheduled()) {
            titles.emplace_back(scheduled.Id, scheduled.Notification.Title);
        }
        return titles;
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(NotificationCenterTest, IdsAreChosenOrReplacedAndTheListOutlastsTheProcess) {
    EXPECT_TRUE(NotificationCenter::GetNotificationChannel("default").Id.empty());
    NotificationChannel channel;
    channel.Id = "default";
    channel.Name = "Default";
    NotificationCenter::RegisterNotificationChannel(channel);

    NotificationCenter::SendNotificationWithExplicitId(Make("gems"), "default", 1);
    const std::int32_t chosen = NotificationCenter::SendNotification(Make("patrol"), "default");
    EXPECT_EQ(chosen, 2);  // the first free id after the last one chosen
    // Id 1 is taken, so "gems again" must replace "gems" and not join it.
    NotificationCenter::SendNotificationWithExplicitId(Make("gems again"), "default", 1);
    NotificationCenter::SendNotificationWithExplicitId(Make("pickaxes"), "default", 4000);
    NotificationCenter::CancelNotification(chosen);
    // Nothing was scheduled under 77; cancelling it must leave ids 1 and 4000 alone.
    NotificationCenter::CancelNotification(77);

    // From here on the answers have to come from what was stored, not from memory.
    Runtime::ResetProcessState();
    EXPECT_EQ(NotificationCenter::GetNotificationChannel("default").Name, "Default");
    EXPECT_EQ(Titles(), (std::vector<std::pair<std::int32_t, std::string>>{{1, "gems again"},
                                                                           {4000, "pickaxes"}}));
    EXPECT_EQ(NotificationCenter::Scheduled()[0].Notification.FireTime, Make("").FireTime);
    NotificationCenter::CancelAllNotifications();
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
}

TEST_F(NotificationCenterTest, AnUnreadableFileIsKeptAsideAndTheListStartsEmpty) {
    // Well-formed JSON, but with a number where the channels belong.
    std::ofstream(NotificationCenter::FilePath()) << "{\"Channels\": 3}";
    Runtime::ConsoleCapture console;
    EXPECT_TRUE(NotificationCenter::Channels().empty());
    // back() needs an entry, so an empty log ends the test here.
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_NE(console.Entries().back().message.find("local-notifications.unreadable-"),
              std::string::npos);
}

}  // namespace
}  // namespace Sdk
